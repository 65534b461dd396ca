#!/bin/bash
# Runs the built program in a real X session and uses it as a person would: types with the
# keyboard, clicks with the mouse, copies results to the clipboard.
# Usage: realwindow.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
. "$(dirname "$0")/program.sh"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

# Whether the whole window, frame included, stands at the centre of the screen's available
# area (_NET_WORKAREA) within 2 pixels. Prints "yes" or what it found.
frame_centred() {
    local geometry extents area l r t b x y w h
    read -r x y w h < <(geometry_of "$window")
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

start_program
wait_until_active
check "the window is active as soon as it shows" "$active" yes
xdotool type --delay 20 47 # no click: the keyboard must already be in CT
check "CT takes the keyboard at start" "$(copy_focused_box)" 47
check "the window, frame included, is centred" "$(frame_centred)" yes
check "the window shows in its place at once" "$(place "$window")" "$origin"
calculate 103 10 100 # 103 over the selected 47
# The program takes the keys in order: the results are there before the focus moves back.
xdotool key shift+Tab shift+Tab # back to F
check "F shows the frequency" "$(copy_focused_box)" "14.64 KHZ"
xdotool key Tab
check "T shows the dead time" "$(copy_focused_box)" "1.3 μs"

read -r _ _ width height < <(geometry_of "$window")
check "client area" "${width}x${height}" "331x254"
properties=$(xprop -id "$window")
check "utility window" "$(grep -c '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY' <<<"$properties")" 1
check "skips the taskbar" "$(grep '_NET_WM_STATE(ATOM)' <<<"$properties" | grep -c SKIP_TASKBAR)" 1
check "not resizable" "$(grep -c -e 'minimum size: 331 by 254' -e 'maximum size: 331 by 254' <<<"$properties")" 2
check "no minimise or maximise function" \
    "$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -c -e MAXIMIZE -e RESIZE || true)" 0

import -window root "$out/korvane-window.png" || echo "note: no screenshot"

click_control Command2 # 结束
wait_for_exit
check "结束 ends the program with status 0" "$status" 0

start_program
close_program
check "the close box ends the program with status 0" "$status" 0

# On a screen of twice the density everything is twice as large.
QT_SCALE_FACTOR=2 start_program
read -r _ _ width height < <(geometry_of "$window")
check "client area at scale 2" "${width}x${height}" "662x508"
check "the window, frame included, is centred at scale 2" "$(frame_centred)" yes
import -window "$window" "$out/korvane-window-scale2.png" || echo "note: no screenshot"
close_program

# A result wider than F at its own size is drawn whole at every scale: its red ink stays clear
# of the edges F clips its text to (one pixel inside the frame, 113 x 41 pixels at 144,152).
for scale in 1 1.25 1.5 2; do
    QT_SCALE_FACTOR=$scale start_program
    wait_until_active
    calculate 47 10 100
    shot="$out/korvane-long-result-scale$scale.png"
    read -r bl bt bw bh < <(scaled_area "$scale" $(control F))
    # Until the window has painted the result.
    shoot_until "$window" "$shot" has_ink 1 "$bl" "$bt" "$bw" "$bh" "$result_ink" || true
    bounds=$(ink_bounds "$shot" "$bl" "$bt" "$bw" "$bh" "$result_ink")
    inside=$(awk -v s="$scale" -v b="$bounds" 'BEGIN {
        split(b, p, /[x+]/); left = p[3] / s; right = (p[3] + p[1]) / s
        print (p[1] > 20 * s && left >= 3 && right <= 110) ? "yes" : "no (" left " to " right ")" }')
    check "F draws the whole long result at scale $scale" "$inside" yes
    xdotool key shift+Tab shift+Tab
    check "F holds the whole long result at scale $scale" "$(copy_focused_box)" "3.115E-04 KHZ"
    close_program
done
cp "$out/korvane-long-result-scale1.png" "$out/korvane-long-result.png"

# Under a dark desktop palette (qt6ct's "darker" scheme) the labels on the lavender stay dark.
theme=$(mktemp -d "$xsession_dir/theme.XXXXXX")
mkdir -p "$theme/qt6ct"
printf '%s\n' '[Appearance]' 'color_scheme_path=/usr/share/qt6ct/colors/darker.conf' \
    'custom_palette=true' 'style=Fusion' >"$theme/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME=$theme QT_QPA_PLATFORMTHEME=qt6ct start_program
dark="$out/korvane-window-dark.png"
# The theme took: the inside of CT is dark, but for its cursor (waiting for the first paint).
dark_ink='r < 0.35 && g < 0.35 && b < 0.35'
shoot_until "$window" "$dark" has_ink 1801 150 10 100 20 "$dark_ink" || true
darkened=$(ink_count "$dark" 150 10 100 20 "$dark_ink")
check "the dark theme darkens the boxes ($darkened of 2000 pixels)" "$([ "$darkened" -gt 1800 ] && echo yes)" yes
for name in Label6 Label7 Label8; do
    read -r l t w h < <(control "$name")
    light=$(ink_count "$dark" "$l" "$t" "$w" "$h" 'r > 0.85 && g > 0.85 && b > 0.85')
    inked=$(ink_count "$dark" "$l" "$t" "$w" "$h" 'r < 0.3 && g < 0.3 && b < 0.45')
    check "$name is dark on the lavender under a dark theme (light $light, dark $inked)" \
        "$([ "$light" -eq 0 ] && [ "$inked" -gt 20 ] && echo yes || echo no)" yes
done
close_program

# At a fractional scale the frame, in device pixels, does not divide evenly.
QT_SCALE_FACTOR=1.5 start_program
check "the window, frame included, is centred at scale 1.5" "$(frame_centred)" yes
close_program

# Every label is drawn whole at every scale: the ink in each label's place spans, in the
# window's own pixels, what it spans at scale 1. A scale below 1 is drawn at 1, since Qt
# paints only part of such a window.
labels="Label1 Label2 Label3 Label4 Label5 Label6 Label7 Label8"
label_place() { # name: "left top width height" at scale 1 (the table, in pixels)
    case $1 in
    Label1) echo 8 8 121 41 ;; Label2) echo 8 56 135 41 ;; Label3) echo 8 104 135 41 ;; # clear of RT, RD
    Label4) echo 8 160 129 41 ;; Label5) echo 8 208 121 41 ;; *) control "$1" ;;
    esac
}
declare -A span_at_one
for scale in 1 0.5 2 3; do
    QT_SCALE_FACTOR=$scale start_program
    wait_until_active
    shot="$out/korvane-labels-scale$scale.png"
    settled_shot "$window" "$shot" || true
    got=$(identify -format '%w' "$shot" | awk '{printf "%g", $1 / 331}')
    cut=""
    for name in $labels; do
        read -r l t w h < <(scaled_area "$got" $(label_place "$name"))
        span=$(ink_bounds "$shot" "$l" "$t" "$w" "$h" "$not_lavender" |
            awk -v s="$got" '{ split($0, p, /[x+]/); printf "%.1f %.1f", p[1] / s, p[2] / s }')
        [ "$scale" = 1 ] && span_at_one[$name]=$span
        cut+=$(awk -v a="$span" -v b="${span_at_one[$name]}" -v n="$name" 'BEGIN {
            split(a, x, " "); split(b, y, " ")
            if (x[1] < 0.85 * y[1] || x[1] > 1.15 * y[1] + 2 || x[2] < 0.85 * y[2] || x[2] > 1.15 * y[2] + 2)
                printf "%s %s (at 1: %s) ", n, a, b }')
    done
    check "every label is whole at scale $scale (drawn at $got)" "${cut:-yes}" yes
    close_program
done

# The window destroyed by another program ends the program, as its close box would; so does
# the loss of its X connection (xdotool windowkill closes the client's connection).
start_program
xdotool windowclose "$window"
wait_for_exit
check "the window destroyed from outside ends the program" "$status" 0
start_program
xdotool windowkill "$window"
wait_for_exit
check "the X connection killed ends the program" "$([ "$status" != running ] && echo yes)" yes

checks_done
