#!/bin/bash
# Calculates in a real X session, then rests the mouse on the boxes F and CT and takes a
# screenshot of each hint as it shows.
# Usage: tooltip.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
here=$(dirname "$0")
. "$here/xsession.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$xsession_dir"

. "$here/checks.sh"

start_korvane
wait_until_active
geometry=$(xwininfo -id "$window") # the client area's top left, inside the frame
X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")

# The visible windows of the program: the form, and a tooltip while one shows.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Rests the mouse on the box at (left, top) of size (width, height) in pixels, until the hint
# shows (a bound far above the tooltip's delay), then takes the screen.
hover() { # name, left, top, width, height
    xdotool mousemove "$((X + 5))" "$((Y + 300))" # off the boxes, so the hint shows anew
    sleep 0.3
    xdotool mousemove "$((X + $2 + $4 / 2))" "$((Y + $3 + $5 / 2))"
    shown=no
    for _ in $(seq 100); do
        if [ "$(windows)" -gt 1 ]; then
            shown=yes
            break
        fi
        sleep 0.1
    done
    check "the hint of $1 shows" "$shown" yes
    sleep 0.3 # the tooltip fades in
    import -window root "$out/korvane-tooltip-$1.png" || echo "note: no screenshot"
}

hover CT 144 0 113 41
xdotool type --delay 20 4n7
xdotool key Tab
xdotool type --delay 20 4k7
xdotool key Tab
xdotool type --delay 20 470R
# 计算: the button Command1 at (264, 160) with size 57 x 33 pixels.
xdotool mousemove "$((X + 292))" "$((Y + 176))" click 1
sleep 0.3
hover F 144 152 113 41
hover RD 144 96 113 41
hover T 144 200 113 41
xdotool mousemove "$((X + 200))" "$((Y + 172))" click 1 # into F, to read the result
check "F shows the frequency" "$(copy_focused_box)" "56.58 KHZ"

wmctrl -c Korvane
wait_for_exit
checks_done
