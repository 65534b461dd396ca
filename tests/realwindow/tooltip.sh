#!/bin/bash
# Calculates in a real X session, then rests the mouse on the boxes CT, F, RD and T and reads
# each hint as it shows: its text through the accessibility bus, as a screen reader hears it,
# and its picture in a screenshot against the window's picture without it.
# Usage: tooltip.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
here=$(dirname "$0")
. "$here/program.sh"
xsession_bus
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The geometry "WIDTHxHEIGHT+X+Y" of a window on the screen.
geometry() { # window
    local x y w h
    read -r x y w h < <(geometry_of "$1") && echo "${w}x${h}+${x}+${y}"
}

# Rests the mouse on a box until its hint shows and checks what the hint says and that the
# screen shows it.
hover() { # box, expected text
    local before="$xsession_dir/before.png" shot="$out/korvane-tooltip-$1.png"
    local try text description area=""
    # What the hint says and where it lies are read, and its picture taken, while it shows. A
    # hint hides by itself after some seconds, which on a busy machine can pass before all is
    # read: then it is shown again. Qt shows a box's hint that timed out again only once the
    # pointer has rested on another box, so it rests on another box's first.
    for try in 1 2 3; do
        if [ "$try" -gt 1 ]; then
            xdotool mousemove $(control_point "$([ "$1" = CT ] && echo RT || echo CT)")
            wait_for 200 popup_shown || true
        fi
        xdotool mousemove "$((${origin%,*} + 5))" "$((${origin#*,} + 300))" # off the boxes
        wait_for 200 no_popup || true
        settled_shot root "$before"
        xdotool mousemove $(control_point "$1")
        if ! wait_for 200 popup_shown; then
            failed "the hint of $1 shows"
            return
        fi
        text=$(accessible tooltip) && description=$(accessible description "$1") &&
            area=$(geometry "$popup") && settled_shot root "$shot" && popup_shown && break
        area=""
    done
    if [ -z "$area" ]; then
        failed "the hint of $1 stays shown while it is read (tried $try times)"
        return
    fi
    passed "the hint of $1 shows"

    local said=${text//$'\n'/ | } # on one line
    # A screen reader hears the hint first in the box's description, then what the box is for.
    check_that "the hint of $1 reads as the box's description begins ('${description//$'\n'/ | }')" \
        test -n "$text" -a "${description:0:${#text}}" = "$text"
    check_that "the hint of $1 tells $2 ('$said')" grep -qF -- "$2" <<<"$text"

    # Where X puts the tooltip, the screenshot shows a picture that was not there before, on
    # the screen and with text in it.
    local w h x y changed dark
    IFS=x+ read -r w h x y <<<"$area"
    check_that "the hint of $1 lies on the screen ($area)" \
        test "$x" -ge 0 -a "$y" -ge 0 -a "$((x + w))" -le 1024 -a "$((y + h))" -le 768
    changed=$(compare -metric AE "$before[$area]" "$shot[$area]" null: 2>&1) || true
    check_that "the hint of $1 is drawn over what was there ($changed of $((w * h)) pixels differ)" \
        test "${changed%% *}" -gt $((w * h / 2))
    dark=$(ink_count "$shot" "$x" "$y" "$w" "$h" 'intensity < 0.5')
    check_that "the hint of $1 shows text ($dark dark pixels)" test "${dark:-0}" -gt 50
}

start_program
wait_until_active
hover CT "如 103 = 10 nF"
type_values 4n7 4k7 470R
click_control Command1 # 计算
hover F "56.5867 kHz"
hover RD "读作 470 Ω"
hover T "死区时间 2.8717 μs"
click_control F # into F, to read the result
check "F shows the frequency" "$(copy_focused_box)" "56.58 KHZ"

close_program
checks_done
