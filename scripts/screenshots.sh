#!/bin/bash
# The README's pictures: the design window with the target 100 kHz, 0.5 μs and its best row put
# into the calculator, and the calculator showing that row's results; taken in a private X
# session (Xvfb and openbox) on a screen of 1366x768 pixels, as OUTPUT_DIR/design-window.png
# and OUTPUT_DIR/korvane-window.png.
# Usage: screenshots.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
mkdir -p "$out"
root=$(cd "$(dirname "$0")/.." && pwd)
xsession_screen=1366x768
. "$root/tests/realwindow/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# The pointer stays in a corner, away from the windows, so that no control shows hover.
xdotool mousemove 0 0
start_program || exit 1
form=$window
wait_until_active
xdotool key F8
wait_for 200 design_shown || { echo "the design window did not show" >&2; exit 1; }
window=$design
wait_until_active
xdotool type --delay 20 100k
xdotool key Tab Tab
xdotool type --delay 20 500n
# Into the list, where no text cursor blinks, and its best row into the calculator.
xdotool key Tab Tab Tab Tab Tab Tab Tab Return
results_shown() { # png
    has_ink 1 $(control F) "$result_ink" "$1" && has_ink 1 $(control T) "$result_ink" "$1"
}
shoot_until "$form" "$out/korvane-window.png" results_shown ||
    { echo "the results did not show" >&2; exit 1; }
for shot in "$form korvane-window" "$design design-window"; do
    read -r id name <<<"$shot"
    settled_shot "$id" "$out/$name.png"
    # No time stamps or other chunks: the same picture gives the same file.
    convert "$out/$name.png" -strip -define png:compression-level=9 "$out/$name.png"
    echo "$out/$name.png: $(identify -format '%wx%h' "$out/$name.png"), $(stat -c %s "$out/$name.png") bytes"
done
window=$form
close_program
