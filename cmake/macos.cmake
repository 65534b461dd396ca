# The macOS application bundle of a program target: its icon, names and version.
function(korvane_macos_bundle target)
    target_sources(${target} PRIVATE ${KORVANE_ICNS})
    set_source_files_properties(${KORVANE_ICNS} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME Korvane
        MACOSX_BUNDLE_BUNDLE_NAME Korvane
        MACOSX_BUNDLE_GUI_IDENTIFIER ${KORVANE_APP_ID}
        MACOSX_BUNDLE_BUNDLE_VERSION ${KORVANE_VERSION_TEXT}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${KORVANE_VERSION_TEXT}
        MACOSX_BUNDLE_ICON_FILE korvane.icns
        MACOSX_BUNDLE_COPYRIGHT "Korvane developers")
endfunction()
