#!/bin/bash
# The README's pictures: the design window with the target 100 kHz, 0.5 μs and its best row put
# into the calculator, and the calculator showing that row's results; taken in a private X
# session (Xvfb and openbox) on a screen of 1366x768 pixels, as OUTPUT_DIR/design-window.png
# and OUTPUT_DIR/korvane-window.png. Then the design window asked for at least 400 ns at
# 100 kHz, at scale 1 and 2, as OUTPUT_DIR/design-window-signoff.png and
# design-window-signoff-scale2.png.
# Usage: screenshots.sh KORVANE OUTPUT_DIR [SIGN-OFF SCALE, for the second pictures alone]
set -euo pipefail
korvane=$1
out=$2
signoff=${3:-}
mkdir -p "$out"
root=$(cd "$(dirname "$0")/.." && pwd)
xsession_screen="$((1366 * ${signoff:-1}))x$((768 * ${signoff:-1}))"
. "$root/tests/realwindow/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_SCALE_FACTOR=${signoff:-1}

# A picture without time stamps or other chunks, so that the same picture gives the same file.
keep() { # png
    convert "$1" -strip -define png:compression-level=9 "$1"
    echo "$1: $(identify -format '%wx%h' "$1"), $(stat -c %s "$1") bytes"
}

# The calculator and its design window with 100 kHz and the dead time given typed in. The
# pointer stays in a corner, away from the windows, so that no control shows hover.
open_design() { # dead time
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
    xdotool type --delay 20 "$1"
}

if [ -n "$signoff" ]; then
    # 至少: the dead time's mode chosen with the keyboard, the list ranked by the floor.
    open_design 400n
    xdotool key Tab Down
    # Into the list, past the formula, the bound and the parts' boxes.
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    name=design-window-signoff$([ "$signoff" = 2 ] && echo -scale2 || true)
    settled_shot "$design" "$out/$name.png"
    keep "$out/$name.png"
    window=$form
    close_program
    exit 0
fi

open_design 500n
# Into the list, where no text cursor blinks, past the dead time's mode, the formula, the
# deviation and the parts' boxes, and its best row into the calculator.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
results_shown() { # png
    has_ink 1 $(control F) "$result_ink" "$1" && has_ink 1 $(control T) "$result_ink" "$1"
}
shoot_until "$form" "$out/korvane-window.png" results_shown ||
    { echo "the results did not show" >&2; exit 1; }
for shot in "$form korvane-window" "$design design-window"; do
    read -r id name <<<"$shot"
    settled_shot "$id" "$out/$name.png"
    keep "$out/$name.png"
done
window=$form
close_program
for scale in 1 2; do
    bash "$0" "$korvane" "$out" "$scale"
done

