#!/bin/bash
# Types a CT the way people write 4700 pF into the real window in an X session, clicks 计算 and
# reads the balloon that points at CT: its text through the accessibility bus, as a screen
# reader hears it, and its place and picture on the screen; then that typing ends it, and that
# a plain code shows none.
# Usage: balloon.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
here=$(dirname "$0")
. "$here/program.sh"
xsession_bus
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Whether the first line of a box's description, as a screen reader hears it, begins so.
description_begins() { # box, text
    local description
    description=$(accessible description "$1")
    [ "${description:0:${#2}}" = "$2" ]
}

warning='⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7'

start_program
wait_until_active
type_values 4700 10 100
click_control Command1 # 计算
if wait_for 200 popup_shown; then
    passed "a balloon shows after 计算"
else
    failed "a balloon shows after 计算"
fi
check "the balloon says how CT was read and how to write 4700 pF" "$(accessible tooltip)" "$warning"
check_that "CT's description begins with the same line" description_begins CT "$warning"$'\n'

# Under CT, reaching its middle, with text drawn on the screen.
if [ -n "${popup:-}" ]; then
    read -r ct_left ct_top ct_width ct_height < <(control CT)
    read -r x y w h < <(geometry_of "$popup")
    area="${w}x${h}+${x}+${y}"
    middle=$((${origin%,*} + ct_left + ct_width / 2))
    check "the balloon's top is CT's bottom ($area)" "$y" "$((${origin#*,} + ct_top + ct_height))"
    check_that "the balloon reaches under CT's middle ($area)" test "$x" -le "$middle" -a "$((x + w))" -gt "$middle"
    settled_shot root "$out/korvane-balloon.png"
    dark=$(ink_count "$out/korvane-balloon.png" "$x" "$y" "$w" "$h" 'intensity < 0.5')
    check_that "the balloon shows text ($dark dark pixels)" test "${dark:-0}" -gt 100
    # It stays while nothing is typed or clicked: the picture settled with it.
    check_that "the balloon stays while nothing happens" popup_shown
fi

# A key ends it; the results are what they always were.
xdotool key shift
if wait_for 200 no_popup; then passed "a key ends the balloon"; else failed "a key ends the balloon"; fi
click_control F
check "F shows its result as always" "$(copy_focused_box)" "3115. KHZ"

# A plain code: once the click's hints are there, no balloon and nothing heard.
click_control CT
xdotool key ctrl+a
xdotool type --delay 20 472
click_control Command1
if wait_for 200 description_begins CT "读作 4.7 nF"; then
    passed "the click on 472 gives CT its hint"
else
    failed "the click on 472 gives CT its hint"
fi
check_that "no balloon for 472" no_popup
check "nothing is heard as a balloon for 472" "$(accessible tooltip)" ""

close_program
checks_done
