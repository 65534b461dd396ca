# The desktop build: the program with Qt 6 Widgets, its tests, the site and the benchmarks.
option(KORVANE_BUILD_BENCH "Build the benchmarks" OFF)

add_subdirectory(calc)

find_package(Qt6 6.2 REQUIRED COMPONENTS Widgets OPTIONAL_COMPONENTS Test)
qt_standard_project_setup()
include(${CMAKE_CURRENT_LIST_DIR}/rpath.cmake)

add_subdirectory(window)
add_subdirectory(app)
add_subdirectory(resources)

qt_add_executable(korvane main.cpp)
# The window first: the libraries that only app/ needs (xcb, fontconfig) then come after Qt's
# on the link line, and so in the loader's search for each symbol of Qt's, which takes the
# libraries in that order (a start costs 0.4 M instructions more the other way round).
target_link_libraries(korvane PRIVATE korvane_window korvane_app korvane_options)
target_compile_definitions(korvane PRIVATE KORVANE_APP_ID="${KORVANE_APP_ID}")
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
