#!/bin/bash
# Installs the Windows installer silently into a fresh wine prefix, checks what it put where,
# uninstalls it silently and checks that nothing is left. Success is read from the files and
# the registry, never from an exit status: an installer that exits 0 may have done nothing.
# Usage: installer.sh INSTALLER DEPLOY_DIR WINEPREFIX
set -euo pipefail
installer=$(realpath "$1")
deploy=$(cd "$2" && pwd)
prefix=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
run() { bash "$here/wine.sh" "$prefix" "$@"; }
settle() { WINEPREFIX="$prefix" wineserver -w; } # until every program in the prefix has ended

. "$(dirname "$0")/../checks.sh"
# The prefix's files and registry keys, leaving out what wine itself rewrites as it runs.
snapshot() {
    (cd "$prefix/drive_c" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune \
        -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
    grep -h '^\[' "$prefix"/*.reg | sed 's/ [0-9]*$//' | sort
}
# Names and sizes: stripping stamps the time into each PE header, so the bytes differ.
listing() { (cd "$1" && find . -type f -printf '%s %p\n' | sort -k2); }

# The installer itself: 64-bit, since a 32-bit one does not install under a 64-bit-only wine,
# and carrying the program's icon rather than NSIS's own.
icon_sizes() { wrestool -l -t 3 "$1" | sed -n 's/.*size=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' '; }
check "64-bit installer" "$(x86_64-w64-mingw32-objdump -f "$installer" | grep -c 'file format pei-x86-64')" 1
check "the installer carries the program's icon" "$(icon_sizes "$installer")" \
    "$(icon_sizes "$deploy/korvane.exe")"

rm -rf "$prefix"
run wineboot --init >/dev/null 2>&1 || true
settle
snapshot >"$work/before"

run "$installer" /S || echo "note: the installer exited with status $?"
settle
target="$prefix/drive_c/Program Files/Korvane"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvane"
check "installed into Program Files" "$(test -d "$target" && echo yes)" yes
listing "$deploy" >"$work/deployed"
(listing "$target" | grep -v ' \./Uninstall\.exe$' || true) >"$work/installed"
check "the installed files are the deploy folder's" \
    "$(diff "$work/deployed" "$work/installed" >/dev/null && echo same || diff "$work/deployed" "$work/installed")" same
check "Qt's Chinese texts installed, found through qt.conf" \
    "$(test -s "$target/translations/qtbase_zh_CN.qm" && grep -c '^Translations = translations' "$target/qt.conf")" 1
check "uninstaller installed" "$(test -s "$target/Uninstall.exe" && echo yes)" yes
check "Start-menu entry in Chinese" "$(test -s "$menu/Korvane 振荡器计算器.lnk" && echo yes)" yes
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Korvane'
check "listed among installed programs" \
    "$(grep -c "^\[$uninstall_key\]" "$prefix/system.reg" || true)" 1

run "C:\\Program Files\\Korvane\\Uninstall.exe" /S || echo "note: the uninstaller exited with status $?"
settle
check "the program folder is gone" "$(test -e "$target" && echo left || echo gone)" gone
check "the Start-menu folder is gone" "$(test -e "$menu" && echo left || echo gone)" gone
snapshot >"$work/after"
check "nothing else is left in the prefix" "$(diff "$work/before" "$work/after" || true)" ""

checks_done
