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
. "$root/tests/realwindow/xsession.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$xsession_dir"

# The pointer stays in a corner, away from the window, so that no control shows hover.
xdotool mousemove 0 0
"$korvane" &
pid=$!
window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Korvane$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.3
xdotool type --delay 20 103
xdotool key Tab
xdotool type --delay 20 10
xdotool key Tab
xdotool type --delay 20 100
# RD -> F -> T -> Command1, pressed with the space bar; the focus stays on the button, so no
# text cursor blinks in the picture.
xdotool key Tab Tab Tab space
sleep 0.5
import -window "$window" "$out/window.png"
# Every size as numbers (width, height, then ARGB pixels), not xprop's picture of it.
xprop -len 16777216 -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON >"$out/icon.txt"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "$out/window.png: $(identify -format '%wx%h, %k colours' "$out/window.png")"
echo "$out/icon.txt: sizes $(tr -d ' ' <"$out/icon.txt" | cut -d= -f2 | tr , '\n' |
    awk 'n == 0 { w = $1; getline; h = $1; printf "%dx%d ", w, h; n = w * h; next } { n-- }')"
