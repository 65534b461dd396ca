# The version, the names and the install folders that everything takes from here.
# The version shown to people: major and two-digit minor, "1.00". Everything takes it from here.
string(LENGTH "${PROJECT_VERSION_MINOR}" minor_length)
if(minor_length LESS 2)
    set(KORVANE_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(KORVANE_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
set(KORVANE_APP_ID "org.korvane.Korvane")
# The product's name where Windows shows one: the program's version information, the installer
# and the signature.
set(KORVANE_PRODUCT_NAME "Korvane SG3525A 振荡计算器")
set(KORVANE_PRODUCT_NAME_ENGLISH "Korvane SG3525A oscillator calculator")
set(KORVANE_RELEASE_DATE "2026-12-22")
# Who makes Korvane, for --version, the version information and the packages.
set(KORVANE_COMPANY "Korvane developers")
string(SUBSTRING "${KORVANE_RELEASE_DATE}" 0 4 korvane_year)
set(KORVANE_COPYRIGHT "Copyright © ${korvane_year} ${KORVANE_COMPANY}")
include(GNUInstallDirs)
set(KORVANE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvane)
# On Windows the program and its DLLs share one folder, as Windows finds DLLs beside the program.
if(WIN32)
    set(KORVANE_BINDIR .)
else()
    set(KORVANE_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()
