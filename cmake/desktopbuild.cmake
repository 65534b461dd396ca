# The desktop build: the program with Qt 6 Widgets, its tests, the site and the benchmarks.
option(KORVANE_BUILD_BENCH "Build the benchmarks" OFF)

# What the window's library exports is its one entry: the rest binds within it, at no cost to
# its loading.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_subdirectory(calc)

find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets OPTIONAL_COMPONENTS Test)
qt_standard_project_setup()
include(${CMAKE_CURRENT_LIST_DIR}/rpath.cmake)

add_subdirectory(window)
add_subdirectory(app)
add_subdirectory(resources)

# The program itself is the command line, with QtCore alone, so that a command loads no window
# library. On Linux the window is a library of its own that the program loads when it has no
# command line to answer: korvane-window.so beside the program in the build folder, and
# installed under lib/korvane, found from the program's own folder. Elsewhere the window is
# linked into the program (on Windows a window program, which a console companion may stand
# beside).
qt_add_executable(korvane main.cpp)
target_link_libraries(korvane PRIVATE korvane_cli korvane_options)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(KORVANE_WINDOW_LIBDIR ${CMAKE_INSTALL_LIBDIR}/korvane)
    add_library(korvane_window_library MODULE app/windowlibrary.cpp)
    # The window first: the libraries that only app/ needs (xcb, fontconfig) then come after
    # Qt's on the link line, and so in the loader's search for each symbol of Qt's, which takes
    # the libraries in that order (a start costs 0.4 M instructions more the other way round).
    target_link_libraries(korvane_window_library PRIVATE korvane_window korvane_app korvane_options)
    set_target_properties(korvane_window_library PROPERTIES
        PREFIX "" OUTPUT_NAME korvane-window LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    file(RELATIVE_PATH korvane_window_from_bin ${CMAKE_INSTALL_PREFIX}/${KORVANE_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${KORVANE_WINDOW_LIBDIR}/korvane-window.so)
    target_sources(korvane PRIVATE app/windowload_unix.cpp)
    target_compile_definitions(korvane PRIVATE
        KORVANE_WINDOW_LIBRARY_NAME="korvane-window.so"
        KORVANE_WINDOW_LIBRARY_INSTALLED="${korvane_window_from_bin}")
    target_link_libraries(korvane PRIVATE ${CMAKE_DL_LIBS})
    add_dependencies(korvane korvane_window_library)
    install(TARGETS korvane_window_library LIBRARY DESTINATION ${KORVANE_WINDOW_LIBDIR})
else()
    target_sources(korvane PRIVATE app/windowlinked.cpp)
    target_link_libraries(korvane PRIVATE korvane_window korvane_app)
endif()
# A window program: no console on Windows, an application bundle on macOS.
set_target_properties(korvane PROPERTIES WIN32_EXECUTABLE ON MACOSX_BUNDLE ON)
if(WIN32)
    target_sources(korvane PRIVATE ${KORVANE_RC})
elseif(APPLE)
    include(${CMAKE_CURRENT_LIST_DIR}/macos.cmake)
    korvane_macos_bundle(korvane)
endif()
install(TARGETS korvane RUNTIME DESTINATION ${KORVANE_BINDIR} BUNDLE DESTINATION .)

include(resources/package/packaging.cmake)

enable_testing()
add_subdirectory(tests)
add_subdirectory(web)

if(KORVANE_BUILD_BENCH)
    add_subdirectory(bench)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/checkoptions.cmake)
