#!/bin/bash
# The design window in a real X session as a person uses it, on a screen of 1366x768 pixels at
# the scale given (at scale 2 the screen has twice the pixels each way, so the same room):
# at scale 1 opens it through the calculator's menu, types a target, clicks a row and
# 代入计算器, and reads the row's F and T back from the calculator through the clipboard;
# Escape closes the design window alone, F8 opens it again and no second one. At scale 2 the keyboard
# does it all. Both save a screenshot of the window as OUTPUT_DIR/design-window-scaleN.png
# and check that the window, frame included, lies on the screen.
# Usage: design.sh KORVANE OUTPUT_DIR SCALE
set -euo pipefail
korvane=$1
out=$2
scale=$3
here=$(dirname "$0")
xsession_screen="$((1366 * scale))x$((768 * scale))"
. "$here/program.sh"
. "$here/../fields.sh"
xsession_bus
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_SCALE_FACTOR=$scale

accessible() { /usr/bin/python3 "$here/accessible.py" "$pid" "$@"; }

design_hidden() { ! design_shown; }
design_count() { design_windows | wc -l; }
# Sets menu to the program's visible window other than the calculator, its popup menu.
menu_shown() {
    menu=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$form" | head -1) || true
    [ -n "$menu" ]
}

# Sets at to the screen place "x y width height" of a control the accessibility bus shows.
shows() { # role, name
    at=$(accessible place "$1" "$2")
    [ -n "$at" ]
}
# Clicks the middle of a control found through the accessibility bus, once it shows.
click_accessible() { # role, name
    if ! wait_for 200 shows "$1" "$2"; then
        failed "$1 “$2” shows"
        return 1
    fi
    local x y w h
    read -r x y w h <<<"$at"
    xdotool mousemove "$((x + w / 2))" "$((y + h / 2))" click 1
}

# What the command line lists for the target, row by row: CT RT RD F T, tab-separated.
expected=$("$korvane" --design --frequency 100k --dead-time 500n | fields CT RT/kΩ RD/Ω F T)
row() { sed -n "$1p" <<<"$expected" | cut -f"$2"; } # row, field

start_program
wait_until_active
form=$window

if [ "$scale" = 1 ]; then
    # The menu of the window's background, to the right of the buttons; its one item.
    xdotool mousemove "$((${origin%,*} + 325))" "$((${origin#*,} + 250))" click 3
    if wait_for 200 menu_shown; then
        read -r mx my mw mh < <(geometry_of "$menu")
        xdotool mousemove "$((mx + mw / 2))" "$((my + mh / 2))" click 1
    else
        failed "the calculator's menu shows"
    fi
else
    xdotool key F8
fi
wait_for 200 design_shown || true
check "the design window shows" "$([ -n "$design" ] && echo yes)" yes
wait_for 200 design_active || true
check "the design window takes the keyboard" "$(design_active && echo yes)" yes
# The keyboard starts in the frequency; the dead time comes after the frequency's choice.
xdotool type --delay 20 100k
xdotool key Tab Tab
xdotool type --delay 20 500n

if [ "$scale" = 1 ]; then
    # The second row, by its frequency, which no other row shows.
    click_accessible "tree item" "F $(row 2 4)" || true
    click_accessible "push button" "代入计算器" || true
    chosen=2
else
    xdotool key Return # 代入计算器 on the best row, the one selected
    chosen=1
fi
shot="$out/design-window-scale$scale.png"
settled_shot "$design" "$shot" || true
check "the design window lies on the screen at scale $scale" "$(on_screen "$design")" yes
# Beside the calculator, covering none of it: there is room once the calculator moves left.
apart() { # window, window
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah < <(geometry_of "$1")
    read -r bx by bw bh < <(geometry_of "$2")
    if ((ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay)); then
        echo yes
    else
        echo "$aw x $ah at $ax,$ay and $bw x $bh at $bx,$by overlap"
    fi
}
check "the design window opens beside the calculator at scale $scale" "$(apart "$form" "$design")" yes

# The calculator holds the row and shows its F and T: into CT with the keyboard from the
# calculator's own focus, which stayed in CT.
xdotool windowactivate --sync "$form" 2>/dev/null || true
window=$form
wait_until_active
for box in CT RT RD F T; do
    case $box in CT) field=1 ;; RT) field=2 ;; RD) field=3 ;; F) field=4 ;; T) field=5 ;; esac
    check "代入计算器 put row $chosen's $box into the calculator" "$(copy_focused_box)" "$(row $chosen $field)"
    xdotool key Tab
done

# Escape closes the design window alone; F8 shows it again, and once only.
xdotool windowactivate --sync "$design" 2>/dev/null || true
wait_for 200 design_active || true
xdotool key Escape
check "Escape closes the design window" "$(wait_for 200 design_hidden && echo yes)" yes
check "the calculator goes on" "$(kill -0 "$pid" 2>/dev/null && find_window && echo yes)" yes
xdotool windowactivate --sync "$form" 2>/dev/null || true
xdotool key F8
check "F8 shows the design window again" "$(wait_for 200 design_shown && echo yes)" yes
xdotool windowactivate --sync "$form" 2>/dev/null || true
xdotool key F8
wait_for 200 design_shown || true
wait_for 200 design_active || true
check "a second F8 raises it and makes no other" "$(design_active && design_count)" 1
# Closed from outside (windowclose destroys its X window), F8 opens it again.
xdotool windowclose "$design"
wait_for 200 design_hidden || true
xdotool windowactivate --sync "$form" 2>/dev/null || true
xdotool key F8
wait_for 200 design_shown || true
check "F8 after a close from outside shows the design window" "$(design_shown && echo yes)" yes
wait_for 200 design_active || true
check "F8 after a close from outside: the window takes the keyboard, and is one" \
    "$(design_active && design_count)" 1

# Closing the design window gives the keyboard back to the calculator, with no click or
# activation in between: twice in a row, typing into CT after each. The calculator's focus was
# left on 计算 by the five Tabs above.
window=$form
for round in 1 2; do
    xdotool key Escape
    wait_for 200 design_hidden || true
    check "Escape $round: the calculator is the active window again" \
        "$(wait_for 200 is_active && echo yes)" yes
    [ "$round" = 1 ] && xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    xdotool key ctrl+a
    xdotool type --delay 20 "47$round"
    check "Escape $round: typing goes into CT" "$(copy_focused_box)" "47$round"
    xdotool key F8
    wait_for 200 design_shown || true
    check "F8 after Escape $round: the design window takes the keyboard" \
        "$(wait_for 200 design_active && echo yes)" yes
done

close_program
check "the calculator's close box ends the program with the design window open" "$status" 0
# Every text and column whole at the window's opening size: with a fixed CT and a deviation of
# 0 the list has its widest texts and the line over it; no dark ink of a text touches the
# right edge of the list (a column cut by the list, or a scroll bar's arrows) or the bottom and
# right edges of the line (a line cut short).
start_program
wait_until_active
form=$window
xdotool key F8
wait_for 200 design_shown || true
wait_for 200 design_active || true
# frequency, its choice, the dead time, its mode and the formula, the deviation, the fixed CT
xdotool type --delay 20 100k
xdotool key Tab Tab
xdotool type --delay 20 500n
xdotool key Tab Tab Tab ctrl+a
xdotool type --delay 20 0
xdotool key Tab
xdotool type --delay 20 472
dark='r < 0.5 && g < 0.5 && b < 0.5'
whole_shot="$out/design-window-whole-scale$scale.png"
line_shown() { shows label "说明"; }
wait_for 200 line_shown || accessible roles >&2
settled_shot "$design" "$whole_shot" || true
read -r dx dy _ < <(geometry_of "$design")
# Dark pixels in a strip along an edge of a control: the list's right edge, its frame and as
# much inside it as a cell keeps clear (a cut column's text reaches into it), or a label's
# right or bottom pixel (a cut text touches it).
edge_ink() { # role, name, edge: list, right or bottom
    local x y w h
    shows "$1" "$2" || { echo "no $1 $2"; return; }
    read -r x y w h <<<"$at"
    # The accessibility bus gives places in the scale's pixels, the screenshot in the screen's.
    x=$((x * scale - dx)) y=$((y * scale - dy)) w=$((w * scale)) h=$((h * scale))
    case $3 in
    list) ink_count "$whole_shot" $((x + w - 3 * scale)) $((y + 2)) $((3 * scale - 1)) $((h - 4)) "$dark" ;;
    right) ink_count "$whole_shot" $((x + w - scale)) "$y" "$scale" "$h" "$dark" ;;
    bottom) ink_count "$whole_shot" "$x" $((y + h - scale)) "$w" "$scale" "$dark" ;;
    esac
}
list_role=tree
shows "$list_role" "候选组合" || list_role="tree table"
check "at scale $scale the list's last column is whole" "$(edge_ink "$list_role" "候选组合" list)" 0
check "at scale $scale the line over the list is whole" \
    "$(edge_ink label "说明" right) $(edge_ink label "说明" bottom)" "0 0"
window=$form
close_program

checks_done
