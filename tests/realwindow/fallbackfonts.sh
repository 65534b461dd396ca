#!/bin/bash
# The calculator where the desktop offers none of the window's faces, only DejaVu and one CJK
# font a distribution may have in their place (WenQuanYi Micro Hei): every label's caption is
# whole, clear of the box it names and of its own edge. Skipped where that font is missing.
# Usage: fallbackfonts.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
here=$(dirname "$0")
cjk=/usr/share/fonts/truetype/wqy
[ -d "$cjk" ] || { echo "SKIP: no $cjk (fonts-wqy-microhei)"; exit 77; }
. "$here/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
export FONTCONFIG_FILE="$xsession_dir/fonts.conf"
cat >"$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>$cjk</dir>
  <cachedir>$xsession_dir/fontconfig</cachedir>
</fontconfig>
CONF
check "the session's fonts are DejaVu and WenQuanYi alone" \
    "$(fc-list : family | grep -vc -e DejaVu -e WenQuanYi || true)" 0

start_program
wait_until_active
shot="$out/korvane-fallback-fonts.png"
settled_shot "$window" "$shot" || true
# A label's ink from its left to where its room ends: the box it names, or its own right edge
# (the window's, for Label6). A caption cut at that edge, or touching the box, has ink in the
# room's last two pixel columns.
for name in Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8; do
    read -r l t w h < <(control "$name")
    case $name in
    Label1 | Label2 | Label3 | Label4 | Label5) read -r box _ < <(control "$(
        case $name in Label1) echo CT ;; Label2) echo RT ;; Label3) echo RD ;; Label4) echo F ;; Label5) echo T ;; esac)")
        room=$((box - l)) ;;
    *) room=$(( w < 331 - l ? w : 331 - l )) ;;
    esac
    bounds=$(ink_bounds "$shot" "$l" "$t" "$room" "$h" "$not_lavender")
    ink_right=$(awk -v b="$bounds" 'BEGIN { split(b, p, /[x+]/); print p[1] + p[3] }')
    check_that "$name is whole and clear of its neighbour (ink ${bounds}, room $room)" \
        test "$ink_right" -le "$((room - 2))" -a "$ink_right" -gt 10
done
close_program
checks_done
