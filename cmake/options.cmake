# The language, and korvane_options: how the project's own targets are compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

option(KORVANE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# How the project's own targets are compiled and linked: each of them links korvane_options,
# so that nothing built from elsewhere (GoogleTest from its source) gets these flags.
add_library(korvane_options INTERFACE)
set(korvane_executable $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
# What the linker writes code into: a program, or a library loaded by one.
set(korvane_linked $<IN_LIST:$<TARGET_PROPERTY:TYPE>,EXECUTABLE;MODULE_LIBRARY>)
# Compile options for C++ only: the Windows resource compiler takes none of them.
function(korvane_compile_options)
    target_compile_options(korvane_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${ARGN}>")
endfunction()

# Results must follow the written order of IEEE double operations: no fused multiply-add.
# The sources are UTF-8 (the Chinese texts are literals), which MSVC must be told.
if(MSVC)
    korvane_compile_options(/W4 /fp:precise /utf-8)
else()
    korvane_compile_options(-Wall -Wextra -Wpedantic -ffp-contract=off)
endif()

if(KORVANE_SANITIZE)
    korvane_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
    target_link_options(korvane_options INTERFACE -fsanitize=address,undefined)
endif()
