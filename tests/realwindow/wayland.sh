#!/bin/bash
# Runs the built program as a Wayland client of weston and uses it through weston's window as
# a person would: types with the keyboard, presses 计算, reads the results off the screen and
# closes the window with its close box. weston runs with its X11 backend inside a private X
# server; the same program drawn on X11 gives the reference picture of the results.
# Usage: wayland.sh KORVANE OUTPUT_DIR (exits 77, skipped, where weston is not installed)
set -euo pipefail
command -v weston >/dev/null || { echo "weston is not installed: skipped"; exit 77; }
korvane=$1
out=$2
. "$(dirname "$0")/program.sh"
export LC_ALL=C.UTF-8
lavender='rgb(192,192,255)'

# The client area's place in a screenshot, as WIDTHxHEIGHT+X+Y: the bounds of the window's
# background colour, which touches all four edges of the client area and nothing else has.
client_area() {
    python3 "$(dirname "$0")/screen.py" colour "$1" "$lavender" 2>/dev/null
}

# The reference: the program on X11, with the pointer off the window so that nothing hovers.
# After the calculation the results are copied from F and T, and the focus goes back to 计算.
xdotool mousemove 0 0
QT_QPA_PLATFORM=xcb start_program
wait_until_active
calculate 472 10 100
xdotool key shift+Tab shift+Tab
check "on X11, F shows the frequency" "$(copy_focused_box)" "31.15 KHZ"
xdotool key Tab
check "on X11, T shows the dead time" "$(copy_focused_box)" "611 ns"
xdotool key Tab
reference="$xsession_dir/reference.png"
settled_shot "$window" "$reference"
close_program

# weston in the X session, on a socket of its own, with nothing on its screen but the program.
export XDG_RUNTIME_DIR="$xsession_dir/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="korvane-test-$$"
cat >"$xsession_dir/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff103050
panel-position=none
locking=false
EOF
weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=800 --height=600 \
    --config="$xsession_dir/weston.ini" >"$xsession_dir/weston.log" 2>&1 &
xsession_track $!
# Sets compositor to weston's X window, once weston serves its socket.
weston_ready() {
    compositor=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$xsession_dir/weston.log")
    [ -n "$compositor" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ]
}
wait_for 600 weston_ready ||
    { echo "not ok - weston did not start"; cat "$xsession_dir/weston.log"; exit 1; }
xdotool windowactivate --sync "$compositor" 2>/dev/null || true
# The pointer in weston's bottom right corner, away from where weston puts new windows.
xdotool mousemove --window "$compositor" 795 595

# Starts the program with no X display, so that it does everything through Wayland, and waits
# for its window; sets pid and origin, the client area's top left on weston's screen.
shot="$xsession_dir/shot.png"
client_area_shown() { # png
    area=$(client_area "$1") && [ "${area%%+*}" = 331x254 ]
}
start_on_wayland() {
    env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$korvane" \
        >"$xsession_dir/korvane.log" 2>&1 &
    pid=$!
    area=""
    shoot_until "$compositor" "$shot" client_area_shown || true
    check "the window shows on Wayland with its client area" "${area%%+*}" 331x254
    [ "${area%%+*}" = 331x254 ] || { cat "$xsession_dir/korvane.log"; exit 1; }
    local x y
    IFS=+ read -r _ x y <<<"$area"
    origin="$x,$y"
}

# Clicks at a point of weston's screen once weston has drawn its pointer there, so that the
# program has seen the pointer come in before the button goes down.
pointer_drawn() { # region
    import -window "$compositor" -crop "$1" +repage "$xsession_dir/after.png" &&
        [ "$(compare -metric AE "$xsession_dir/before.png" "$xsession_dir/after.png" null: 2>&1)" != 0 ]
}
click_on_weston() { # x, y
    local region="20x20+$1+$2"
    import -window "$compositor" -crop "$region" +repage "$xsession_dir/before.png" || true
    xdotool mousemove --window "$compositor" "$1" "$2"
    wait_for 200 pointer_drawn "$region" || true
    xdotool click 1
}

start_on_wayland

# No click first: weston gives the new window the keyboard, and the program its focus to CT.
calculate 472 10 100
xdotool key shift+Tab shift+Tab ctrl+a ctrl+c Tab ctrl+a ctrl+c Tab # as on X11
# The results are read off the screen: the client area must come to match the reference.
client_matches() { # png
    convert "$1" -crop "331x254+${origin/,/+}" +repage "$xsession_dir/client.png" 2>/dev/null &&
        differing=$(compare -metric AE "$reference" "$xsession_dir/client.png" null: 2>&1) &&
        [ "$differing" = 0 ]
}
same=no
differing="(no picture)"
shoot_until "$compositor" "$shot" client_matches && same=yes
cp "$shot" "$out/korvane-wayland.png"
check "on Wayland the results show as on X11 (pixels differing: $differing)" "$same" yes
if [ "$same" != yes ]; then
    cp "$xsession_dir/client.png" "$out/korvane-wayland-client.png" || true
    cp "$reference" "$out/korvane-wayland-reference.png"
fi

# Qt draws the frame on Wayland: its close box sits 14 pixels left of the client area's right
# edge, in the middle of the title bar above it.
click_on_weston "$((${origin%,*} + 331 - 14))" "$((${origin#*,} - 15))"
wait_for_exit
check "the close box ends the program with status 0" "$status" 0

start_on_wayland
click_on_weston $(control_point Command2) # 结束
wait_for_exit
check "结束 ends the program with status 0" "$status" 0

checks_done
