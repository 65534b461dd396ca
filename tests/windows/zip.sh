#!/bin/bash
# The portable zip ("绿色版"): one folder holding the deploy folder's files with the licence
# and the notices; unpacked, in a copy of the run's clean wine prefix, into a folder whose
# path has Chinese characters and spaces, the program runs from there, computes, and writes
# nothing: not to the registry and not beside itself.
# Usage: zip.sh ZIP DEPLOY_DIR CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
zip=$(realpath "$1")
deploy=$(cd "$2" && pwd)
clean=$(realpath "$3")
winquery=$4
shots=$5
. "$(dirname "$0")/desktop.sh"

top=$(basename "$zip" .zip)
check "the zip is named korvane-<version>-win64.zip" "$top" korvane-1.00-win64
python3 "$(dirname "$0")/winfiles.py" zip-list "$zip" >"$work/zipped"
check "one folder, $top, holding the deploy folder's files" \
    "$(listing "$deploy" | sed "s| \./| $top/|" | sort -k2 | diff - <(sort -k2 "$work/zipped") || true)" ""
check "with the licence and the notices" \
    "$(grep -c -e " $top/LICENSE.txt$" -e " $top/THIRD-PARTY-NOTICES.txt$" "$work/zipped")" 2

place="$desktop_dir/绿色 软件/Korvane 计算器"
mkdir -p "$place"
python3 "$(dirname "$0")/winfiles.py" unzip "$zip" "$place"
folder="$place/$top"

# The registry as wine keeps it, without the times it stamps on keys and without the devices
# (display, sound, input) that wine describes anew each time it starts.
registry() {
    cat "$prefix"/*.reg | grep -v '^#time=' | sed 's/^\(\[.*\]\) [0-9]*$/\1/' |
        awk '/^\[/ { device = /^\[System\\\\CurrentControlSet\\\\(Control\\\\Class|Enum)\\\\/ } !device'
}
files() { (cd "$place" && find . -printf '%s %p\n' | sort -k2); }
# Wine writes its own font associations when a program first draws text; a first program
# that is not Korvane makes them, so that what follows is Korvane's alone.
w "$winquery" windows >/dev/null
settle
registry >"$work/registry"
files >"$work/files"

w_start "$folder/korvane.exe"
korvane=$started
wait_for 1200 korvane_shown || true
check "Korvane runs from $(basename "$(dirname "$place")")/$(basename "$place")" "$(korvane_windows)" 1
w "$winquery" describe | tr -d '\r' >"$work/window"
origin=$(sed -n 's/^origin=//p' "$work/window")
check "its window as designed" "$(sed -n 's/^client=//p' "$work/window")" 331x254
# A calculation, typed and clicked as a person would.
click_control CT
type_values 103 10 100
click_control Command1
click_control F
check "it computes: F shows 14.64 KHZ" "$(copy_focused_box)" "14.64 KHZ"
xdotool mousemove "$((${origin%,*} + 1))" "$((${origin#*,} + 1))" click 1 # no caret in the picture
shot zip-chinese-path
w "$winquery" close >/dev/null
wait "$korvane" || true
settle
check "nothing written to the registry" "$(registry | diff "$work/registry" - || true)" ""
check "nothing written beside the program" "$(files | diff "$work/files" - || true)" ""

checks_done
