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
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop.sh"
run() { w "$@"; }

# Waits for the window; the bound only guards against a hang (wine's first start is slow).
start_korvane() {
    (cd "$deploy" && exec bash "$here/wine.sh" "$prefix" ./korvane.exe) &
    pid=$!
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name '^Korvane$' 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "not ok - the window did not appear"; exit 1; }
    run "$winquery" describe | tr -d '\r' >"$work/window"
    origin=$(sed -n 's/^origin=//p' "$work/window")
}
property() { sed -n "s/^$1=//p" "$work/window"; }

# Sets status to the program's exit status, or "running" if it has not ended in 30 s.
wait_for_exit() {
    status=running
    for _ in $(seq 300); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            return
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
}

# A click at a point of the client area, in pixels from its top left.
click_at() { # x y
    xdotool mousemove "$((${origin%,*} + $1))" "$((${origin#*,} + $2))" click 1
    sleep 0.3
}
# The text of the box at (x, y), through the clipboard. Copies again until it reads the text
# expected, as wine takes the clipboard over asynchronously; the bound only guards a hang.
copy_box_at() { # x y expected
    local text="(clipboard empty)"
    click_at "$1" "$2"
    for _ in $(seq 50); do
        xdotool key ctrl+a ctrl+c
        sleep 0.2
        text=$(xclip -o -selection clipboard 2>/dev/null) || text="(clipboard empty)"
        [ "$text" = "$3" ] && break
    done
    echo "$text"
}

start_korvane
# The focus starts in CT; a click there first gives the window the keyboard, as wine
# leaves activation to clicks when no window manager hands it over.
click_at 200 20
xdotool type --delay 30 103
xdotool key Tab
xdotool type --delay 30 10
xdotool key Tab
xdotool type --delay 30 100
click_at 292 176 # 计算: Command1 at (264, 160), 57 x 33 pixels
check "F shows the frequency" "$(copy_box_at 200 172 "14.64 KHZ")" "14.64 KHZ"
check "T shows the dead time" "$(copy_box_at 200 220 "1.3 μs")" "1.3 μs"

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

click_at 1 1 # away from the boxes, so that no caret shows in the picture
shot korvane-window-wine

click_at 292 224 # 结束: Command2 at (264, 208), 57 x 33 pixels
wait_for_exit
check "结束 ends the program with status 0" "$status" 0

start_korvane
run "$winquery" close
wait_for_exit
check "the close box ends the program with status 0" "$status" 0

checks_done
