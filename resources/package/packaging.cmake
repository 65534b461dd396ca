# The packages CPack makes: the Debian package (`make package`) and, for Windows, the NSIS
# installer (`make windows`), both into build/.
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${KORVANE_VERSION_TEXT})
set(CPACK_PACKAGE_VENDOR "${KORVANE_COMPANY}")
set(CPACK_PACKAGE_CONTACT "Korvane developers <developers@korvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "oscillator calculator for the SG3525A PWM controller")
set(CPACK_STRIP_FILES ON)
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows.cmake)
    include(CPack)
    return()
elseif(APPLE)
    # A disk image holding Korvane.app.
    set(CPACK_GENERATOR DragNDrop)
    set(CPACK_PACKAGE_FILE_NAME "Korvane-${KORVANE_VERSION_TEXT}")
    include(CPack)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME "korvane_${KORVANE_VERSION_TEXT}_${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_PACKAGE_VERSION ${KORVANE_VERSION_TEXT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-arphic-ukai")
# Qt's Wayland plugin, without which a Wayland-only session cannot open the window, and Qt's
# own translations for the text boxes' menus; X11-only systems need neither.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvane.org/")
set(CPACK_PACKAGE_DESCRIPTION "Korvane computes the oscillator frequency and the dead time of an
SG3525A pulse-width-modulation controller from its timing capacitor (as a
capacitor code such as 103, or a value such as 4n7), its timing resistor in
kilo-ohms and its discharge resistor in ohms, and warns of values most likely
mistyped. Its design window works the other way round: from the frequency and
the dead time wanted it lists standard E-series parts, best first, with the
spread their tolerances allow and the waveforms, and puts the chosen row into
the calculator. The same answers come on the command line (korvane --calc,
korvane --design). Simplified Chinese texts; usable by keyboard alone and with
a screen reader.")
include(CPack)
