# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads compilers, which
# C++ threads need). Used both for building Qt for Windows and for building the program with it:
# pass -DKORVANE_QT_WINDOWS=<Qt prefix> for the latter.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_AR ${mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${mingw}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${mingw}-objdump CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
# The Qt built for Windows, and the host's own Qt for moc, rcc and uic.
if(KORVANE_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${KORVANE_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${KORVANE_QT_WINDOWS})
    set(QT_HOST_PATH /usr CACHE PATH "")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# try_compile projects see the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVANE_QT_WINDOWS)

