# The hardening flags of each toolchain, on korvane_options.
# A hardened program, in each toolchain's own terms: position-independent with address-space
# randomisation, no executable stack or data, stack protector, checked libc calls in
# optimised builds, and on ELF read-only relocations bound at start.
set(korvane_fortify $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
if(MSVC)
    korvane_compile_options(/guard:cf)
    target_link_options(korvane_options INTERFACE /guard:cf /DYNAMICBASE /NXCOMPAT)
elseif(MINGW)
    # MinGW's stack protector and checked calls live in libssp, linked by the same flag.
    korvane_compile_options(-fstack-protector-strong ${korvane_fortify})
    target_link_options(korvane_options INTERFACE -fstack-protector-strong -Wl,--dynamicbase
                        -Wl,--nxcompat -Wl,--high-entropy-va)
elseif(APPLE)
    # ld64 makes position-independent programs with a non-executable stack by default.
    korvane_compile_options(-fstack-protector-strong ${korvane_fortify})
else()
    # The recorded switches let tests/hardening.sh read the flags back from the program.
    korvane_compile_options(-fstack-protector-strong -frecord-gcc-switches ${korvane_fortify})
    target_link_options(korvane_options INTERFACE -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
    # Link-time optimisation generates the code at the link: it takes the protector there too,
    # and records that command line.
    target_link_options(korvane_options INTERFACE
                        $<${korvane_linked}:-fstack-protector-strong>
                        $<${korvane_linked}:-frecord-gcc-switches>)
    # Position-independent code, the executables' too (-fPIC, linked as PIE), as Qt built with
    # reduced relocations asks: with -fPIE the compiler may reach Qt's data through copy
    # relocations, which Qt's own code never sees. Qt's -fPIC reaches the compile lines of
    # what links Qt anyway; the link line needs it for link-time optimisation, whose code is
    # generated there.
    korvane_compile_options(-fPIC)
    target_link_options(korvane_options INTERFACE $<${korvane_linked}:-fPIC>
                                                  $<${korvane_executable}:-pie>)
endif()
