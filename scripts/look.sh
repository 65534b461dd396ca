#!/bin/bash
# Records how the program looks: computes 103 / 10 / 100 in a private X session (Xvfb and
# openbox) and saves the window's client area as window.png and the icon it gives the window
# manager as icon.txt (xprop's _NET_WM_ICON); at SCALE 2, window-2x.png and icon-2x.txt. Two
# folders made from two builds compare with
#   compare -metric AE A/window.png B/window.png null:   (0: not a pixel differs)
#   cmp A/icon.txt B/icon.txt
# and side by side, control by control, with scripts/look-crops.sh. docs/look/ holds the
# window's pictures as the program now draws them, the baseline a change is compared with, and
# the crops of the last change to how the window draws.
# Usage: look.sh KORVANE OUTPUT_DIR [SCALE]   (a whole QT_SCALE_FACTOR, 1 unless told)
set -euo pipefail
korvane=$1
out=$2
scale=${3:-1}
picture=window.png icon=icon.txt
[ "$scale" = 1 ] || picture=window-${scale}x.png icon=icon-${scale}x.txt
mkdir -p "$out"
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/realwindow/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale

# The pointer stays in a corner, away from the window, so that no control shows hover.
xdotool mousemove 0 0
start_program || exit 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
# The focus stays on 计算, so no text cursor blinks in the picture.
calculate 103 10 100
# The picture once both results are painted and nothing moves any more.
shoot_until "$window" "$out/$picture" results_shown "$scale" ||
    { echo "the results did not show" >&2; exit 1; }
settled_shot "$window" "$out/$picture"
# Every size as numbers (width, height, then ARGB pixels), not xprop's picture of it.
xprop -len 16777216 -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON >"$out/$icon"
close_program
echo "$out/$picture: $(identify -format '%wx%h, %k colours' "$out/$picture")"
echo "$out/$icon: sizes $(tr -d ' ' <"$out/$icon" | cut -d= -f2 | tr , '\n' |
    awk 'n == 0 { w = $1; getline; h = $1; printf "%dx%d ", w, h; n = w * h; next } { n-- }')"
