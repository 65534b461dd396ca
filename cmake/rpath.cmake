# Where the installed and the built program look for shared libraries.
# The load path; after qt_standard_project_setup(), which adds to the install RPATH. The
# program links no shared library of its own, so it needs a RUNPATH only for libraries outside
# the system's folders (a Qt of its own under /opt, say), in the build tree and installed
# alike: nothing for Qt under /usr. Qt's $ORIGIN:$ORIGIN/../lib would also make CMake pad the
# build tree's RUNPATH with ':' to that length so that installing can rewrite it in place;
# each empty entry makes the loader search the current folder.
if(UNIX AND NOT APPLE)
    set(CMAKE_INSTALL_RPATH "")
    set(CMAKE_INSTALL_RPATH_USE_LINK_PATH ON)
    set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
endif()
