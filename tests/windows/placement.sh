#!/bin/bash
# Where the two windows go on a 1600×900 screen at 100 % and 150 %, with the fonts that wine
# gives: F8 in the calculator opens the design window, and both must then lie wholly on the
# screen, frames included, the design window over neither of the calculator's buttons (计算,
# 结束). The frames are Windows's own (winquery), not what Qt believes of them.
# Usage: placement.sh DEPLOY_DIR CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
deploy=$(cd "$1" && pwd)
clean=$(realpath "$2")
winquery=$3
shots=$4
xsession_screen=1600x900
. "$(dirname "$0")/desktop.sh"

# A window's frame as winquery lists it, "left top right bottom" (right and bottom outside it).
frame_of() { # caption
    screen | awk -F'\t' -v caption="$1" '$1 == "window" && $3 == caption { gsub(",", " ", $4); print $4; exit }'
}
# Clicks the middle of a control of the calculator, at the scale.
click_scaled() { # name
    local l t wd ht
    read -r l t wd ht < <(control "$1")
    read -r l t wd ht < <(scaled_area "$scale" "$l" "$t" "$wd" "$ht")
    xdotool mousemove $((${origin%,*} + l + wd / 2)) $((${origin#*,} + t + ht / 2)) click 1
}
design_shown() { [ -n "$(frame_of 按目标选元件)" ]; }
# Holds when the frame "l t r b" lies within the screen.
on_screen() { # l t r b
    (($1 >= 0 && $2 >= 0 && $3 <= 1600 && $4 <= 900))
}
# Holds when the frame "l t r b" and the button's area on the screen do not meet.
misses() { # l t r b, button
    local bl bt bw bh
    read -r bl bt bw bh < <(control "$5")
    read -r bl bt bw bh < <(scaled_area "$scale" "$bl" "$bt" "$bw" "$bh")
    bl=$((${origin%,*} + bl))
    bt=$((${origin#*,} + bt))
    (($3 <= bl || $1 >= bl + bw || $4 <= bt || $2 >= bt + bh))
}

for percent in 100 150; do
    scale=$(awk -v p="$percent" 'BEGIN { print p / 100 }')
    w reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * percent / 100)) /f \
        >/dev/null 2>&1
    settle # so that the next start reads the scale
    start_program bash -c 'cd "$1" && exec bash "$2" "$3" ./korvane.exe' _ \
        "$deploy" "$desktop_here/wine.sh" "$prefix" || exit 1
    origin=$(w "$winquery" describe | tr -d '\r' | sed -n 's/^origin=//p')
    click_scaled CT
    xdotool key F8
    check_that "F8 opens the design window at $percent %" wait_for 1200 design_shown
    # The calculator's client area after F8, which may have moved it.
    origin=$(w "$winquery" describe | tr -d '\r' | sed -n 's/^origin=//p')
    read -r cl ct cr cb < <(frame_of Korvane)
    read -r dl dt dr db < <(frame_of 按目标选元件)
    shot "placement-$percent"
    check_that "the calculator lies on the screen at $percent % ($cl,$ct to $cr,$cb)" \
        on_screen "$cl" "$ct" "$cr" "$cb"
    check_that "the design window lies on the screen at $percent % ($dl,$dt to $dr,$db)" \
        on_screen "$dl" "$dt" "$dr" "$db"
    for button in Command1 Command2; do
        check_that "the design window leaves $button uncovered at $percent %" \
            misses "$dl" "$dt" "$dr" "$db" "$button"
    done
    w "$winquery" close >/dev/null
    wait_for_exit
done

checks_done
