#!/bin/bash
# Runs the deployed Windows program under wine, in a copy of the run's clean wine prefix in a
# private X session, and uses it as a person would: types with the keyboard, clicks with the
# mouse, copies results to the clipboard. What the X side cannot tell (the client area, the
# frame's boxes) winquery asks Windows.
# Usage: window.sh DEPLOY_DIR CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
deploy=$(cd "$1" && pwd)
clean=$(realpath "$2")
winquery=$3
shots=$4
. "$(dirname "$0")/desktop.sh"

# Starts the program from its folder and waits for its window (wine's first start is slow);
# the client area's place on the screen is Windows's own.
start_korvane() {
    start_program bash -c 'cd "$1" && exec bash "$2" "$3" ./korvane.exe' _ \
        "$deploy" "$desktop_here/wine.sh" "$prefix" || exit 1
    w "$winquery" describe | tr -d '\r' >"$work/window"
    origin=$(sed -n 's/^origin=//p' "$work/window")
}
property() { sed -n "s/^$1=//p" "$work/window"; }

start_korvane
# The focus starts in CT; a click there first gives the window the keyboard, as wine
# leaves activation to clicks when no window manager hands it over.
click_control CT
type_values 103 10 100
click_control Command1
click_control F
check "F shows the frequency" "$(copy_focused_box)" "14.64 KHZ"
click_control T
check "T shows the dead time" "$(copy_focused_box)" "1.3 μs"

check "client area" "$(property client)" 331x254
check "caption" "$(property caption)" yes
check "close box" "$(property closebox)" yes
check "no minimise box" "$(property minimizebox)" no
check "no maximise box" "$(property maximizebox)" no
check "no sizing border" "$(property sizingborder)" no
check "tool window, kept off the taskbar" "$(property toolwindow),$(property appwindow)" yes,no
read -r left top right bottom < <(property frame | tr ',' ' ')
read -r width height < <(property screen | tr 'x' ' ')
centred=no
if (( (left + right - width) / 2 <= 8 && (width - left - right) / 2 <= 8 &&
      (top + bottom - height) / 2 <= 30 && (height - top - bottom) / 2 <= 30 )); then
    centred=yes
fi
check "window centred (frame $left,$top to $right,$bottom)" "$centred" yes

xdotool mousemove "$((${origin%,*} + 1))" "$((${origin#*,} + 1))" click 1 # no caret in the picture
shot korvane-window-wine

click_control Command2
wait_for_exit
check "结束 ends the program with status 0" "$status" 0

start_korvane
w "$winquery" close >/dev/null
wait_for_exit
check "the close box ends the program with status 0" "$status" 0

# "korvane" typed at a prompt with no options: cmd finds korvane.com, which opens the window
# and ends at once, not waiting for it, so that the prompt is back while the window stays.
(cd "$deploy" && w cmd /c korvane) &
typed=$!
back_and_shown() { korvane_shown && ! kill -0 "$typed" 2>/dev/null; }
check_that "korvane at a prompt opens the window, and the prompt comes back while it stays" \
    wait_for 1200 back_and_shown
w "$winquery" close >/dev/null
settle

# A German user's decimal comma: the C library's locale, which the calculation reads its
# separator from, is the one the user has.
KORVANE_WINE_LOCALE=de_DE.UTF-8 start_korvane
click_control CT
type_values 103 10 100
click_control Command1
click_control F
check "a German user's result has a decimal comma" "$(copy_focused_box)" "14,64 KHZ"
w "$winquery" close >/dev/null
wait_for_exit

checks_done
