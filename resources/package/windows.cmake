# The Windows program's folder and its installer. Installing puts beside korvane.exe what
# windeployqt would: the Qt DLLs, the platform, style and icon plugins and the compiler's
# run-time DLLs; CPack's NSIS generator makes the installer from the same install rules.

# Qt's own DLLs and the plugins the window needs, from Qt's imported targets.
set(korvane_qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
set(korvane_qt_plugins platforms=Qt6::QWindowsIntegrationPlugin
                       styles=Qt6::QWindowsVistaStylePlugin imageformats=Qt6::QICOPlugin)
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

# Qt's own texts in the user's language (the .qm files are the same on every platform, so a
# cross build takes the host's), found through a qt.conf beside the program.
find_path(KORVANE_QT_TRANSLATIONS qtbase_zh_CN.qm
    PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
    NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(KORVANE_QT_TRANSLATIONS)
    install(DIRECTORY ${KORVANE_QT_TRANSLATIONS}/ DESTINATION ${KORVANE_BINDIR}/translations
            FILES_MATCHING PATTERN "qtbase_*.qm")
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
    include(InstallRequiredSystemLibraries)
endif()

# The installer: build/korvane-1.00-win64.exe, 64-bit, into Program Files, with a Start-menu
# entry and an uninstaller. Debian's makensis builds 32-bit stubs unless told otherwise, and a
# 32-bit installer does not install under a 64-bit-only wine; the wrapper asks for amd64.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME "korvane-${KORVANE_VERSION_TEXT}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Korvane)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Korvane)
set(CPACK_NSIS_DISPLAY_NAME "Korvane ${KORVANE_VERSION_TEXT}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${KORVANE_BINDIR})
set(CPACK_PACKAGE_EXECUTABLES korvane "Korvane 振荡器计算器")
set(CPACK_NSIS_INSTALLED_ICON_NAME korvane.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/korvane.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/korvane.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's uninstaller removes the program's registry key but leaves the vendor's key above it.
# (Single quotes, as CPack's own configuration step eats double quotes and backslashes.)
set(korvane_vendor_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX '${korvane_vendor_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${korvane_vendor_key}'")
if(NOT CMAKE_HOST_WIN32)
    set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/scripts/windows/makensis.sh)
endif()
