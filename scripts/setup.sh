#!/bin/sh
# Installs, from Debian's packages, whatever this machine lacks to build, test and package
# Korvane. Quick when everything is there: it only asks dpkg.
# Usage: setup.sh [windows|web]    (windows: also what building and testing for Windows needs;
#                                    web: also what the web page and its tests need)
set -eu

packages="
cmake g++ make pkg-config locales
qt6-base-dev qt6-wayland qt6-translations-l10n libxcb1-dev libfontconfig-dev libgtest-dev
libbenchmark-dev libx11-dev
fonts-arphic-uming fonts-arphic-ukai fontconfig fonts-wqy-microhei fonts-dejavu-core
xvfb xauth openbox xdotool xclip wmctrl x11-utils x11-apps xfonts-base imagemagick weston
qt6ct
desktop-file-utils appstream binutils-mingw-w64-x86-64 lintian dpkg-dev file
clang libclang-rt-14-dev clang-tidy clang-format
dbus-daemon valgrind at-spi2-core python3-dbus python3-pyatspi
"
# The Windows build: the cross compilers, the host Qt tools and Qt's source for building Qt
# for Windows, NSIS for the installer, osslsigncode for signing, and wine, icoutils and
# openssl for its tests (with the X libraries wine's display driver loads, which it only
# recommends).
if [ "${1:-}" = windows ]; then
    packages="$packages
g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build dpkg-dev xz-utils nsis osslsigncode
wine wine64 icoutils openssl
libxcomposite1 libxcursor1 libxfixes3 libxi6 libxinerama1 libxrandr2 libxrender1 libxxf86vm1
"
fi

# The web page: Debian's Emscripten, and Chromium, Firefox ESR, node and poppler's PDF tools for its
# tests; npm where the node
# at hand has none (a node from outside Debian brings its own).
if [ "${1:-}" = web ]; then
    packages="$packages
emscripten chromium firefox-esr nodejs brotli poppler-utils"
    command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing from Debian:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
    # shellcheck disable=SC2086 # the list is meant to split into words
    $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends $missing
fi

# The web tests' npm packages as web/package-lock.json pins them, installed again when it
# changes; never a browser of a package's own (the tests drive Debian's Chromium).
if [ "${1:-}" = web ]; then
    web=$(cd "$(dirname "$0")/../web" && pwd)
    if ! cmp -s "$web/package-lock.json" "$web/node_modules/.korvane-lock" 2>/dev/null; then
        echo "Installing from npm: the web tests' packages (web/package-lock.json)"
        (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts)
        cp "$web/package-lock.json" "$web/node_modules/.korvane-lock"
    fi
fi
