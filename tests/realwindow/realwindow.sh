#!/bin/bash
# Runs the built program in a real X session and uses it as a person would: types with the
# keyboard, clicks with the mouse, copies results to the clipboard.
# Usage: realwindow.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
here=$(dirname "$0")
. "$here/xsession.sh"
. "$here/checks.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$xsession_dir"

# Whether the whole window, frame included, stands at the centre of the screen's available
# area (_NET_WORKAREA) within 2 pixels. Prints "yes" or what it found.
frame_centred() {
    local geometry extents area l r t b x y w h
    geometry=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
    w=$(awk '/Width:/ {print $2}' <<<"$geometry")
    h=$(awk '/Height:/ {print $2}' <<<"$geometry")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || { echo "no _NET_FRAME_EXTENTS"; return; }
    IFS=, read -r l r t b <<<"$extents"
    area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ' ')
    local ax ay aw ah
    IFS=, read -r ax ay aw ah _ <<<"$area"
    # Twice the centres, to stay in whole numbers.
    local dx=$(( 2 * (x - l) + (w + l + r) - (2 * ax + aw) ))
    local dy=$(( 2 * (y - t) + (h + t + b) - (2 * ay + ah) ))
    if (( dx <= 4 && dx >= -4 && dy <= 4 && dy >= -4 )); then
        echo yes
    else
        echo "frame $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t)) in area ${aw}x${ah} at $ax,$ay"
    fi
}

start_korvane
wait_until_active
check "the window is active as soon as it shows" "$active" yes
xdotool type --delay 20 47 # no click: the keyboard must already be in CT
check "CT takes the keyboard at start" "$(copy_focused_box)" 47
check "the window, frame included, is centred" "$(frame_centred)" yes
check "the window shows in its place at once" "$(place "$window")" "$first_place"
xdotool type --delay 20 103 # over the selected 47
xdotool key Tab
xdotool type --delay 20 10
xdotool key Tab
xdotool type --delay 20 100
xdotool key Tab Tab Tab space # RD -> F -> T -> Command1, pressed with the space bar
sleep 0.2
xdotool key shift+Tab shift+Tab # back to F
check "F shows the frequency" "$(copy_focused_box)" "14.64 KHZ"
xdotool key Tab
check "T shows the dead time" "$(copy_focused_box)" "1.3 μs"

geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
check "client area" "${width}x${height}" "331x254"
properties=$(xprop -id "$window")
check "utility window" "$(grep -c '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY' <<<"$properties")" 1
check "skips the taskbar" "$(grep '_NET_WM_STATE(ATOM)' <<<"$properties" | grep -c SKIP_TASKBAR)" 1
check "not resizable" "$(grep -c -e 'minimum size: 331 by 254' -e 'maximum size: 331 by 254' <<<"$properties")" 2
check "no minimise or maximise function" \
    "$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -c -e MAXIMIZE -e RESIZE || true)" 0

import -window root "$out/korvane-window.png" || echo "note: no screenshot"

# 结束: the button Command2 at (264, 208) with size 57 x 33 pixels.
xdotool mousemove "$((left + 292))" "$((top + 224))" click 1
wait_for_exit
check "结束 ends the program with status 0" "$status" 0

start_korvane
wmctrl -c Korvane
wait_for_exit
check "the close box ends the program with status 0" "$status" 0

# On a screen of twice the density everything is twice as large.
QT_SCALE_FACTOR=2 start_korvane
scaled=$(xwininfo -id "$window")
check "client area at scale 2" \
    "$(awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}' <<<"$scaled")" "662x508"
check "the window, frame included, is centred at scale 2" "$(frame_centred)" yes
import -window "$window" "$out/korvane-window-scale2.png" || echo "note: no screenshot"
wmctrl -c Korvane
wait_for_exit

# At a fractional scale the frame, in device pixels, does not divide evenly.
QT_SCALE_FACTOR=1.5 start_korvane
check "the window, frame included, is centred at scale 1.5" "$(frame_centred)" yes
wmctrl -c Korvane
wait_for_exit

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
