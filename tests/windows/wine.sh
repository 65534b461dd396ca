#!/bin/bash
# Runs a Windows program under wine in a wine prefix of its own, never ~/.wine. The prefix is
# made on first use, 64-bit, with Debian's arphic fonts so that Chinese text has glyphs.
# Usage: wine.sh WINEPREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX=$(realpath -m "$1")
shift
export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and wine would ask to download them. No
# winemenubuilder: shortcuts made in the prefix must not become entries in the user's own
# desktop menu and file associations.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
wine=$(command -v wine)

if [ ! -f "$WINEPREFIX/korvane-ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 8>"$WINEPREFIX.lock"
    flock 8
    if [ ! -f "$WINEPREFIX/korvane-ready" ]; then
        # On a busy two-core machine a first wine start once ended within a tenth of a second,
        # leaving no prefix, while two other prefixes were being made beside it. So prefixes
        # side by side are made one at a time, a start that made nothing is tried again, and
        # wine's messages are kept beside the prefix, so that one that cannot be made says why.
        exec 6>"$(dirname "$WINEPREFIX")/wineboot.lock"
        flock 6
        log=$WINEPREFIX.log
        : >"$log"
        for try in 1 2 3; do
            rm -rf "$WINEPREFIX"
            echo "wineboot, try $try" >>"$log"
            if "$wine" wineboot --init >>"$log" 2>&1 && wineserver -w &&
                test -d "$WINEPREFIX/drive_c/windows"; then
                break
            fi
            wineserver -k 2>/dev/null || true
            [ "$try" -lt 3 ] || { cat "$log" >&2; exit 1; }
        done
        exec 6>&-
        # wine links the user's Desktop, Documents and the like to the home folder; in a
        # prefix of the tests they are folders of the prefix, so that nothing lands at home.
        for link in "$WINEPREFIX"/drive_c/users/*/*; do
            if [ -L "$link" ]; then
                rm "$link"
                mkdir "$link"
            fi
        done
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
# glibc must know that locale too, as wine takes from it the Linux side's character set for
# file names and command lines: it is made once, into KORVANE_WINE_LOCALES (or beside the
# prefix), since Debian ships none but C.
if [ -n "${KORVANE_WINE_LOCALE:-}" ]; then
    locales=${KORVANE_WINE_LOCALES:-$(dirname "$WINEPREFIX")/locales}
    if [ ! -d "$locales/$KORVANE_WINE_LOCALE" ]; then
        mkdir -p "$locales"
        exec 7>"$locales.lock"
        flock 7
        [ -d "$locales/$KORVANE_WINE_LOCALE" ] ||
            localedef -i "${KORVANE_WINE_LOCALE%%.*}" -f UTF-8 "$locales/$KORVANE_WINE_LOCALE" ||
            [ -d "$locales/$KORVANE_WINE_LOCALE" ]
        exec 7>&-
    fi
    exec env LOCPATH="$locales" LC_ALL="$KORVANE_WINE_LOCALE" "$wine" "$@"
fi
exec "$wine" "$@"
