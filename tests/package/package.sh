#!/bin/bash
# Installs into a temporary DESTDIR, builds the Debian package and compiles the Windows
# resource script, and checks what each holds.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=org.korvane.Korvane

. "$(dirname "$0")/../checks.sh"
contains() { grep -qF -- "$2" "$1"; }

# The installed tree
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
share="$work/root/usr/share"
check_quietly "desktop entry is valid" desktop-file-validate "$share/applications/$app.desktop"
check_quietly "AppStream metadata is valid" appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"
check_quietly "metainfo tells of the design window" contains "$share/metainfo/$app.metainfo.xml" '“按目标选元件”窗口'
check_quietly "metainfo names release 1.00" contains "$share/metainfo/$app.metainfo.xml" 'release version="1.00"'
check_quietly "desktop entry names the icon" contains "$share/applications/$app.desktop" "Icon=$app"
for size in 16 22 24 32 48 64 128 256; do
    check_quietly "icon ${size}x${size}" test -s "$share/icons/hicolor/${size}x${size}/apps/$app.png"
done
check_quietly "scalable icon" test -s "$share/icons/hicolor/scalable/apps/$app.svg"
check_quietly "program" test -x "$work/root/usr/bin/korvane"
# The installed program finds the window's library from its own folder: with no display it
# gets as far as the window's own word on that.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/korvane" 2>"$work/nodisplay" || status=$?
check "installed program: the window's library loaded, no display said" \
    "$status|$(grep -c '没有可用的显示' "$work/nodisplay")" "1|1"

# The Debian package
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/korvane_1.00_*.deb)
dpkg-deb --info "$deb" >"$work/info"
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
check_quietly "package version 1.00" contains "$work/info" "Version: 1.00"
check_quietly "package depends on Qt" contains "$work/info" "libqt6widgets6"
check_quietly "package description tells of the design window" contains "$work/info" "Its design window works the other way round"
check_quietly "package depends on the fonts" contains "$work/info" "fonts-arphic-uming, fonts-arphic-ukai"
check_quietly "package recommends Wayland and Qt's translations" \
    contains "$work/info" "Recommends: qt6-wayland, qt6-translations-l10n"
for file in usr/bin/korvane usr/lib/korvane/korvane-window.so "usr/share/applications/$app.desktop" "usr/share/metainfo/$app.metainfo.xml" \
    "usr/share/icons/hicolor/48x48/apps/$app.png" "usr/share/icons/hicolor/scalable/apps/$app.svg" \
    usr/share/doc/korvane/copyright usr/share/doc/korvane/changelog.gz usr/share/man/man1/korvane.1.gz; do
    check_quietly "package holds $file" contains "$work/contents" "./$file"
done
check_quietly "lintian finds no errors" lintian --fail-on error "$deb"
check_quietly "copyright: machine-readable, Korvane under MIT" \
    grep -qzP 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n(.|\n)*Files: \*\n[^\n]*\nLicense: MIT\n' \
    "$work/root/usr/share/doc/korvane/copyright"
check_quietly "copyright: Qt's LGPL-3.0 named for the Windows build" \
    contains "$work/root/usr/share/doc/korvane/copyright" "licensed under LGPL-3.0-only"
check_quietly "metainfo: project licence MIT" contains "$share/metainfo/$app.metainfo.xml" '<project_license>MIT</project_license>'

# The Windows resource
x86_64-w64-mingw32-windres --preprocessor=cpp "$build/resources/korvane.rc" -O res -o "$work/korvane.res"
x86_64-w64-mingw32-windres -J res -i "$work/korvane.res" -O rc >"$work/korvane.rc"
check_quietly "file version 1.0.0.0" contains "$work/korvane.rc" "FILEVERSION 1, 0, 0, 0"
check_quietly "product version 1.0.0.0" contains "$work/korvane.rc" "PRODUCTVERSION 1, 0, 0, 0"
check_quietly "version texts 1.00" contains "$work/korvane.rc" 'VALUE "ProductVersion", "1.00"'
check_quietly "strings in Chinese (PRC)" contains "$work/korvane.rc" 'BLOCK "080404b0"'
check_quietly "translation 0x804" contains "$work/korvane.rc" 'VALUE "Translation", 0x804, 1200'
check_quietly "internal name Korvane" contains "$work/korvane.rc" 'VALUE "InternalName", "Korvane"'
check_quietly "application icon" contains "$work/korvane.rc" "RT_GROUP_ICON"

checks_done
