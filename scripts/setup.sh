#!/bin/sh
# Installs, from Debian's packages, whatever this machine lacks to build, test and package
# Korvane. Quick when everything is there: it only asks dpkg.
set -eu

packages="
cmake g++ make pkg-config locales
qt6-base-dev libxcb1-dev libfontconfig-dev libgtest-dev libbenchmark-dev libx11-dev
fonts-arphic-uming fonts-arphic-ukai fontconfig
xvfb xauth openbox xdotool xclip wmctrl x11-utils x11-apps xfonts-base imagemagick
desktop-file-utils appstream binutils-mingw-w64-x86-64 lintian dpkg-dev file
clang libclang-rt-14-dev clang-tidy clang-format
dbus-daemon valgrind
"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing from Debian:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086 # the list is meant to split into words
$sudo apt-get install -y -q --no-install-recommends $missing
