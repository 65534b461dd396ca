#!/bin/bash
# The design window wholly on a screen of the size given, frame included: under openbox, with
# a title bar taller than the room the window leaves for one before its frame is known; or as
# a Wayland client of weston, which draws no frame of its own (Qt draws it) and places a window
# where it fits, its screen that size (inside a larger X screen, which frames weston's window).
# The calculator opens it by F8.
# Usage: placement.sh KORVANE OUTPUT_DIR WIDTHxHEIGHT openbox|weston
#        (weston: exits 77, skipped, where weston is not installed)
set -euo pipefail
korvane=$1
out=$2
screen=$3
desktop=$4
[ "$desktop" = openbox ] || command -v weston >/dev/null || { echo "weston is not installed: skipped"; exit 77; }
width=${screen%x*} height=${screen#*x}
here=$(dirname "$0")
xsession_openbox_config="$here/tall-titles.xml"
xsession_screen=$screen
[ "$desktop" = openbox ] || xsession_screen="$((width + 200))x$((height + 200))"
. "$here/program.sh"
export LC_ALL=C.UTF-8
size=${screen/x/-}

if [ "$desktop" = openbox ]; then
    QT_QPA_PLATFORM=xcb start_program
    wait_until_active
    form=$window
    xdotool key F8
    wait_for 200 design_shown || true
    check "the design window shows on ${screen}" "$([ -n "$design" ] && echo yes)" yes
    placed() { [ "$(on_screen "$design")" = yes ] && [ "$(on_screen "$form")" = yes ]; }
    wait_for 200 placed || true
    check "under openbox the design window lies on the screen" "$(on_screen "$design")" yes
    check "under openbox the calculator lies on the screen" "$(on_screen "$form")" yes
    import -window root "$out/placement-openbox-$size.png" 2>/dev/null || true
    close_program
    checks_done
    exit
fi

# weston at that size, with nothing on its screen but the program.
background=0x103050
# An -fx test: a pixel that is not weston's background.
not_background='abs(r - 16/255) > 0.02 || abs(g - 48/255) > 0.02 || abs(b - 80/255) > 0.02'
export XDG_RUNTIME_DIR="$xsession_dir/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="korvane-placement-$$"
printf '%s\n' '[core]' 'idle-time=0' '[shell]' "background-color=0xff${background#0x}" \
    'panel-position=none' 'locking=false' >"$xsession_dir/weston.ini"
weston --backend=x11-backend.so --use-pixman --socket="$socket" \
    --width="$width" --height="$height" \
    --config="$xsession_dir/weston.ini" >"$xsession_dir/weston.log" 2>&1 &
xsession_track $!
weston_ready() {
    compositor=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$xsession_dir/weston.log")
    [ -n "$compositor" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ]
}
wait_for 600 weston_ready ||
    { echo "not ok - weston did not start"; cat "$xsession_dir/weston.log"; exit 1; }
xdotool windowactivate --sync "$compositor" 2>/dev/null || true
xdotool mousemove --window "$compositor" 2 2
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$korvane" \
    >"$xsession_dir/korvane.log" 2>&1 &
pid=$!
shot="$xsession_dir/weston.png"
# How many pixels of weston's screen the program's windows take.
taken() { ink_count "$1" 0 0 "$width" "$height" "$not_background"; }
# The calculator alone takes some 90,000 pixels; with the design window several times more.
calculator_shown() { [ "$(taken "$1")" -gt 50000 ]; }
both_shown() { [ "$(taken "$1")" -gt 300000 ]; }
shoot_until "$compositor" "$shot" calculator_shown || failed "the calculator shows on weston"
xdotool key F8
shoot_until "$compositor" "$shot" both_shown || failed "the design window shows on weston"
settled_shot "$compositor" "$shot" || true
cp "$shot" "$out/placement-weston-$size.png"
# weston places a window that fits short of the screen's right and bottom edges; a window too
# large for the screen runs off them.
check "on weston nothing runs off the right edge" \
    "$(ink_count "$shot" "$((width - 1))" 0 1 "$height" "$not_background")" 0
check "on weston nothing runs off the bottom edge" \
    "$(ink_count "$shot" 0 "$((height - 1))" "$width" 1 "$not_background")" 0
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
checks_done
