#!/bin/bash
# Records how the program looks: computes 103 / 10 / 100 in a private X session (Xvfb and
# openbox) and saves the window's client area as window.png and the icon it gives the window
# manager as icon.txt (xprop's _NET_WM_ICON). Two folders made from two builds compare with
#   compare -metric AE A/window.png B/window.png null:   (0: not a pixel differs)
#   cmp A/icon.txt B/icon.txt
# Usage: look.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
mkdir -p "$out"
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/realwindow/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# The pointer stays in a corner, away from the window, so that no control shows hover.
xdotool mousemove 0 0
start_program || exit 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
# The focus stays on 计算, so no text cursor blinks in the picture.
calculate 103 10 100
# The picture once both results are painted and nothing moves any more.
results_shown() { # png
    has_ink 1 $(control F) "$result_ink" "$1" && has_ink 1 $(control T) "$result_ink" "$1"
}
shoot_until "$window" "$out/window.png" results_shown ||
    { echo "the results did not show" >&2; exit 1; }
settled_shot "$window" "$out/window.png"
# Every size as numbers (width, height, then ARGB pixels), not xprop's picture of it.
xprop -len 16777216 -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON >"$out/icon.txt"
close_program
echo "$out/window.png: $(identify -format '%wx%h, %k colours' "$out/window.png")"
echo "$out/icon.txt: sizes $(tr -d ' ' <"$out/icon.txt" | cut -d= -f2 | tr , '\n' |
    awk 'n == 0 { w = $1; getline; h = $1; printf "%dx%d ", w, h; n = w * h; next } { n-- }')"
