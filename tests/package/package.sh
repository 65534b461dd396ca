#!/bin/bash
# Installs into a temporary DESTDIR, builds the Debian package and compiles the Windows
# resource script, and checks what each holds.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=org.korvane.Korvane

passes=0
failures=0
check() { # description, command...
    local what=$1
    shift
    if "$@" >"$work/out" 2>&1; then
        echo "ok - $what"
        passes=$((passes + 1))
    else
        echo "not ok - $what"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    fi
}
contains() { grep -qF -- "$2" "$1"; }

# The installed tree
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
share="$work/root/usr/share"
check "desktop entry is valid" desktop-file-validate "$share/applications/$app.desktop"
check "AppStream metadata is valid" appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"
check "metainfo names release 1.00" contains "$share/metainfo/$app.metainfo.xml" 'release version="1.00"'
check "desktop entry names the icon" contains "$share/applications/$app.desktop" "Icon=$app"
for size in 16 22 24 32 48 64 128 256; do
    check "icon ${size}x${size}" test -s "$share/icons/hicolor/${size}x${size}/apps/$app.png"
done
check "scalable icon" test -s "$share/icons/hicolor/scalable/apps/$app.svg"
check "program" test -x "$work/root/usr/bin/korvane"

# The Debian package
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/korvane_1.00_*.deb)
dpkg-deb --info "$deb" >"$work/info"
dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
check "package version 1.00" contains "$work/info" "Version: 1.00"
check "package depends on Qt" contains "$work/info" "libqt6widgets6"
check "package depends on the fonts" contains "$work/info" "fonts-arphic-uming, fonts-arphic-ukai"
check "package recommends Wayland and Qt's translations" \
    contains "$work/info" "Recommends: qt6-wayland, qt6-translations-l10n"
for file in usr/bin/korvane "usr/share/applications/$app.desktop" "usr/share/metainfo/$app.metainfo.xml" \
    "usr/share/icons/hicolor/48x48/apps/$app.png" "usr/share/icons/hicolor/scalable/apps/$app.svg" \
    usr/share/doc/korvane/copyright usr/share/doc/korvane/changelog.gz usr/share/man/man1/korvane.1.gz; do
    check "package holds $file" contains "$work/contents" "./$file"
done
check "lintian finds no errors" lintian --fail-on error "$deb"
check "copyright: machine-readable, Korvane under MIT" \
    grep -qzP 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n(.|\n)*Files: \*\n[^\n]*\nLicense: MIT\n' \
    "$work/root/usr/share/doc/korvane/copyright"
check "copyright: Qt's LGPL-3.0 named for the Windows build" \
    contains "$work/root/usr/share/doc/korvane/copyright" "licensed under LGPL-3.0-only"
check "metainfo: project licence MIT" contains "$share/metainfo/$app.metainfo.xml" '<project_license>MIT</project_license>'

# The Windows resource
x86_64-w64-mingw32-windres --preprocessor=cpp "$build/resources/korvane.rc" -O res -o "$work/korvane.res"
x86_64-w64-mingw32-windres -J res -i "$work/korvane.res" -O rc >"$work/korvane.rc"
check "file version 1.0.0.0" contains "$work/korvane.rc" "FILEVERSION 1, 0, 0, 0"
check "product version 1.0.0.0" contains "$work/korvane.rc" "PRODUCTVERSION 1, 0, 0, 0"
check "version texts 1.00" contains "$work/korvane.rc" 'VALUE "ProductVersion", "1.00"'
check "strings in Chinese (PRC)" contains "$work/korvane.rc" 'BLOCK "080404b0"'
check "translation 0x804" contains "$work/korvane.rc" 'VALUE "Translation", 0x804, 1200'
check "internal name Korvane" contains "$work/korvane.rc" 'VALUE "InternalName", "Korvane"'
check "application icon" contains "$work/korvane.rc" "RT_GROUP_ICON"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
