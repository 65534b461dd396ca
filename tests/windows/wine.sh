#!/bin/bash
# Runs a Windows program under wine in a wine prefix of its own, never ~/.wine. The prefix is
# made on first use, 64-bit, with Debian's arphic fonts so that Chinese text has glyphs.
# Usage: wine.sh WINEPREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$(realpath -m "$1")
shift
export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and wine would ask to download them.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
wine=$(command -v wine)

if [ ! -f "$WINEPREFIX/korvane-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 8>"$WINEPREFIX.lock"
    flock 8
    if [ ! -f "$WINEPREFIX/korvane-ready" ]; then
        rm -rf "$WINEPREFIX"
        "$wine" wineboot --init >/dev/null 2>&1
        wineserver -w
        fonts=$WINEPREFIX/drive_c/windows/Fonts
        mkdir -p "$fonts"
        for face in /usr/share/fonts/truetype/arphic/*.tt[cf]; do
            [ -f "$face" ] && cp "$face" "$fonts/"
        done
        touch "$WINEPREFIX/korvane-ready"
    fi
    exec 8>&-
fi
# The Windows user locale follows LC_ALL; KORVANE_WINE_LOCALE sets it for the program alone.
if [ -n "${KORVANE_WINE_LOCALE:-}" ]; then
    exec env LC_ALL="$KORVANE_WINE_LOCALE" "$wine" "$@"
fi
exec "$wine" "$@"
