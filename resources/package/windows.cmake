# The Windows program's folder, its installer and its portable zip. Installing puts beside
# korvane.exe what the program loads and nothing else: the Qt DLLs, the platform and style
# plugins, Qt's Chinese and English texts and the compiler's run-time DLLs, with LICENSE.txt
# and THIRD-PARTY-NOTICES.txt; CPack makes the installer (NSIS, from the project's own
# template in nsis/) and the zip from the same install rules.

# Qt's own DLLs and the plugins the window loads, from Qt's imported targets.
set(korvane_qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
set(korvane_qt_plugins platforms=Qt6::QWindowsIntegrationPlugin
                       styles=Qt6::QWindowsVistaStylePlugin)
set(korvane_deployed)
foreach(target ${korvane_qt_dlls})
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${KORVANE_BINDIR})
    list(APPEND korvane_deployed $<TARGET_FILE_NAME:${target}>)
endforeach()
foreach(entry ${korvane_qt_plugins})
    string(REPLACE "=" ";" entry ${entry})
    list(GET entry 0 folder)
    list(GET entry 1 target)
    if(TARGET ${target})
        install(FILES $<TARGET_FILE:${target}> DESTINATION ${KORVANE_BINDIR}/${folder})
        list(APPEND korvane_deployed ${folder}/$<TARGET_FILE_NAME:${target}>)
    endif()
endforeach()

# Qt's own texts (the text boxes' menus) in Chinese, which the program speaks under every
# locale: the .qm file is the same on every platform, so a cross build takes the host's. Found
# through a qt.conf beside the program.
find_path(KORVANE_QT_TRANSLATIONS qtbase_zh_CN.qm
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
    NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(KORVANE_QT_TRANSLATIONS)
    install(FILES ${KORVANE_QT_TRANSLATIONS}/qtbase_zh_CN.qm DESTINATION ${KORVANE_BINDIR}/translations)
    file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
    install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION ${KORVANE_BINDIR})
endif()

if(MINGW)
    # The run-time DLLs of the compiler that built the program, found where it finds them.
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
            install(FILES ${path} DESTINATION ${KORVANE_BINDIR})
            list(APPEND korvane_deployed ${dll})
        endif()
    endforeach()
    # CPACK_STRIP_FILES strips only the program, not files installed as they are.
    if(CMAKE_STRIP)
        foreach(file ${korvane_deployed})
            install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KORVANE_BINDIR}/${file}\")")
        endforeach()
    endif()
else()
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${KORVANE_BINDIR})
    include(InstallRequiredSystemLibraries)
endif()

# Signing, by scripts/windows/sign.sh, which signs when SIGN_PKCS12 names a certificate in
# the environment of `cmake --install` and cpack and otherwise leaves the file as it is: the
# program and its console companion here, after stripping; the installer and its uninstaller
# as makensis writes them.
if(CMAKE_HOST_UNIX)
    set(korvane_sign sh "${PROJECT_SOURCE_DIR}/scripts/windows/sign.sh")
    foreach(program korvane.exe korvane.com)
        install(CODE "execute_process(COMMAND ${korvane_sign}
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KORVANE_BINDIR}/${program}\"
            \"${KORVANE_PRODUCT_NAME}\"
            COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
    set(CPACK_KORVANE_SIGN_SCRIPT "${PROJECT_SOURCE_DIR}/scripts/windows/sign.sh")
endif()
set(CPACK_KORVANE_PRODUCT_NAME "${KORVANE_PRODUCT_NAME}")
set(CPACK_KORVANE_PRODUCT_NAME_ENGLISH "${KORVANE_PRODUCT_NAME_ENGLISH}")

# The licence and the notices of every library deployed, written after everything else is
# installed: a file that no notice covers stops the install (resources/windows/notices/).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${KORVANE_BINDIR} RENAME LICENSE.txt)
get_filename_component(korvane_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpfullversion
                OUTPUT_VARIABLE korvane_gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "-posix$" "" korvane_gcc_version "${korvane_gcc_version}")
# Where Qt's source is: for the Qt that scripts/windows/qt.sh builds, the Debian source
# package it was built from.
set(korvane_qt_source "the source of Qt ${Qt6_VERSION}")
if(CMAKE_HOST_UNIX)
    execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/windows/qt.sh --prefix
                    OUTPUT_VARIABLE korvane_qt_sh_prefix OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    get_filename_component(korvane_qt_sh_prefix "${korvane_qt_sh_prefix}" ABSOLUTE)
    if(korvane_qt_sh_prefix STREQUAL korvane_qt_prefix)
        execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/windows/qt.sh --source
                        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(source)
            set(korvane_qt_source "Debian's source package ${source}")
        endif()
    endif()
endif()
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\"
    -DFOLDER=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KORVANE_BINDIR}
    -DNOTICES=${PROJECT_SOURCE_DIR}/resources/windows/notices
    -DQT_PREFIX=${korvane_qt_prefix}
    -DQT_VERSION=${Qt6_VERSION}
    \"-DQT_SOURCE=${korvane_qt_source}\"
    -DGCC_VERSION=${korvane_gcc_version}
    -DVERSION=${KORVANE_VERSION_TEXT}
    -P ${PROJECT_SOURCE_DIR}/resources/windows/notices.cmake
    COMMAND_ERROR_IS_FATAL ANY)")

# The installer, build/korvane-1.00-win64.exe, from the project's own NSIS template, and the
# portable zip, build/korvane-1.00-win64.zip. Debian's makensis builds 32-bit stubs unless
# told otherwise, and a 32-bit installer does not install under a 64-bit-only wine; the
# wrapper asks for amd64.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_PACKAGE_FILE_NAME "korvane-${KORVANE_VERSION_TEXT}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Korvane)
set(CPACK_KORVANE_VERSION_NUMBERS ${PROJECT_VERSION})
set(CPACK_KORVANE_COPYRIGHT "${KORVANE_COPYRIGHT}")
set(CPACK_KORVANE_HOMEPAGE "https://korvane.org/")
set(CPACK_KORVANE_ICON ${PROJECT_SOURCE_DIR}/resources/korvane.ico)
set(CPACK_KORVANE_HEADER_BITMAP ${PROJECT_SOURCE_DIR}/resources/windows/header.bmp)
set(CPACK_KORVANE_WIZARD_BITMAP ${PROJECT_SOURCE_DIR}/resources/windows/wizard.bmp)
# The mutex that a running Korvane holds (app/CMakeLists.txt); another user's copy counts
# too. (Backslashes doubled, as CPack writes its settings into a CMake script unescaped.)
string(REPLACE "\\" "\\\\" CPACK_KORVANE_RUNNING_MUTEX "${KORVANE_RUNNING_MUTEX}")
if(NOT CMAKE_HOST_WIN32)
    set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/scripts/windows/makensis.sh)
endif()
