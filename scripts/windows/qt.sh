#!/bin/sh
# Builds Qt for 64-bit Windows (Core, Gui, Widgets) from Debian's own qt6-base source with the
# mingw-w64 cross compilers, once, into ${XDG_CACHE_HOME:-~/.cache}/korvane/qt6-mingw-<version>.
# A prefix counts as built only with its stamp file, so an interrupted build starts again.
# Usage: qt.sh            build unless built, then print the prefix (alone on stdout)
#        qt.sh --prefix   only print the prefix (built or not)
#        qt.sh --check    exit 0 if the prefix is built
#        qt.sh --source   print the Debian source package the prefix is built from
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/korvane
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null | sed 's/[+~-].*//')
[ -n "$version" ] || version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/[+~-].*//')
[ -n "$version" ] || { echo "qt.sh: no Qt 6 tools installed (scripts/setup.sh windows)" >&2; exit 1; }
prefix=$cache/qt6-mingw-$version
stamp=$prefix/korvane-built

# The source package: recorded when the prefix is built; for a prefix built before that,
# the one that qt6-base-dev comes from, which is what the build fetched.
source_version() {
    dpkg-query -W -f='${source:Package} ${source:Version}' qt6-base-dev 2>/dev/null
}
case ${1:-} in
--prefix) echo "$prefix"; exit 0 ;;
--check) [ -f "$stamp" ]; exit ;;
--source)
    if [ -f "$prefix/korvane-source" ]; then cat "$prefix/korvane-source"; else source_version; echo; fi
    exit 0 ;;
esac
[ -f "$stamp" ] && { echo "$prefix"; exit 0; }

mkdir -p "$cache"
# One build at a time, also across work trees sharing the cache.
exec 9>"$cache/qt6-mingw.lock"
flock 9
[ -f "$stamp" ] && { echo "$prefix"; exit 0; }

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

# apt-get source needs a deb-src entry: the machine's own Debian entries, as source.
if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
    sources=/etc/apt/sources.list.d/debian.sources
    [ -f "$sources" ] || { echo "qt.sh: no $sources to copy a deb-src entry from" >&2; exit 1; }
    awk '
        /^[ \t]*$/ { if (n) print ""; n = 0; next }
        /^(URIs|Suites|Components|Signed-By):/ {
            if (!n) print "Types: deb-src"
            print; n = 1
        }
        END { if (n) print "" }' "$sources" >"$cache/korvane-src.sources"
    $sudo cp "$cache/korvane-src.sources" /etc/apt/sources.list.d/korvane-src.sources
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -q >&2
fi

src=$cache/src
mkdir -p "$src"
tree=$(find "$src" -maxdepth 1 -type d -name "qt6-base-$version*" | head -1)
if [ -z "$tree" ] || [ ! -f "$tree/korvane-unpacked" ]; then
    rm -rf "$src"
    mkdir -p "$src"
    (cd "$src" && apt-get source -q "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" ||
        apt-get source -q qt6-base) >&2
    tree=$(find "$src" -maxdepth 1 -type d -name "qt6-base-$version*" | head -1)
    [ -n "$tree" ] || { echo "qt.sh: no qt6-base-$version source unpacked in $src" >&2; exit 1; }
    touch "$tree/korvane-unpacked"
fi

jobs=${JOBS:-$(nproc)}
build=$cache/qt6-mingw-$version-build
rm -rf "$build" "$prefix"
log=$cache/qt6-mingw-$version.log
start=$(date +%s)
# The final prefix from the start: the installed CMake files and target_qt.conf hold it.
cmake -G Ninja -S "$tree" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_directwrite3=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    >"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
configured=$(date +%s)
cmake --build "$build" --parallel "$jobs" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
built=$(date +%s)
cmake --install "$build" >>"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
echo "configure $((configured - start)) s, build $((built - configured)) s on $jobs jobs ($(nproc) cores)" |
    tee "$prefix/korvane-build-time" >&2
source_version >"$prefix/korvane-source"
echo >>"$prefix/korvane-source"
rm -rf "$build" "$src"
touch "$stamp"
echo "$prefix"
