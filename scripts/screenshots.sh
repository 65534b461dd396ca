#!/bin/bash
# The README's pictures: the design window with the target 100 kHz, 0.5 μs and its best row put
# into the calculator, and the calculator showing that row's results; taken in a private X
# session (Xvfb and openbox) on a screen of 1366x768 pixels at the scale given (1 unless told;
# at 2 the screen has twice the pixels each way), each window checked to lie under no other
# before and after its picture. At scale 1 OUTPUT_DIR/design-window.png and
# OUTPUT_DIR/korvane-window.png; at scale 2 OUTPUT_DIR/design-window-scale2.png. Then the design
# window asked for at least 400 ns at 100 kHz, as OUTPUT_DIR/design-window-signoff.png (at scale
# 2 design-window-signoff-scale2.png).
# Usage: screenshots.sh KORVANE OUTPUT_DIR [SCALE]
set -euo pipefail
korvane=$1
out=$2
scale=${3:-1}
mkdir -p "$out"
root=$(cd "$(dirname "$0")/.." && pwd)
xsession_screen="$((1366 * scale))x$((768 * scale))"
. "$root/tests/realwindow/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale
# What the pictures' names add for their scale.
suffix=""
[ "$scale" = 1 ] || suffix=-scale$scale

# The windows over a window of the program, the window manager's and its popups, one a line.
covering() { # window
    python3 "$root/tests/realwindow/screen.py" covering "$1" \
        $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
}
unobscured() { [ -z "$(covering "$1")" ]; }

# A window's picture; fails where something lies over it before or after the picture is taken.
shoot() { # window, file name
    local id=$1 png="$out/$2.png"
    if ! wait_for 200 unobscured "$id"; then
        echo "$2: window $id lies under $(covering "$id" | tr '\n' ' ')" >&2
        return 1
    fi
    settled_shot "$id" "$png"
    unobscured "$id" || { echo "$2: a window came over it while it was taken" >&2; return 1; }
    # No time stamps or other chunks: the same picture gives the same file.
    convert "$png" -strip -define png:compression-level=9 "$png"
    echo "$png: $(identify -format '%wx%h' "$png"), $(stat -c %s "$png") bytes"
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

open_design 500n
# Into the list, where no text cursor blinks, past the dead time's mode, the formula, the
# deviation and the parts' boxes, and its best row into the calculator.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
if [ "$scale" = 1 ]; then
    shoot_until "$form" "$xsession_dir/results.png" results_shown "$scale" ||
        { echo "the results did not show" >&2; exit 1; }
    shoot "$design" design-window
    # The design window stays over the calculator, whose window it belongs to: it goes to the
    # screen's left edge and the calculator to the right, where no text cursor blinks in it.
    xdotool windowmove "$design" 0 y
    xdotool windowmove "$form" "$((1366 - 40 - $(geometry_of "$form" | cut -d' ' -f3)))" y
    shoot "$form" korvane-window
else
    shoot "$design" "design-window$suffix"
fi
window=$form
close_program

# 至少: the dead time's mode chosen with the keyboard, the list ranked by the floor; then into
# the list, past the formula, the bound and the parts' boxes.
open_design 400n
xdotool key Tab Down Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
shoot "$design" "design-window-signoff$suffix"
window=$form
close_program
