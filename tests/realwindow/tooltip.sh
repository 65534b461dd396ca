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

failures=0
check() { # description, actual, expected
    if [ "$2" = "$3" ]; then
        echo "ok - $1"
    else
        echo "not ok - $1: got '$2', expected '$3'"
        failures=$((failures + 1))
    fi
}

"$korvane" &
pid=$!
window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Korvane$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || { echo "not ok - the window did not appear"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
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
xdotool key ctrl+a ctrl+c
sleep 0.2
check "F shows the frequency" "$(xclip -o -selection clipboard 2>/dev/null)" "56.58 KHZ"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$failures" -eq 0 ]
