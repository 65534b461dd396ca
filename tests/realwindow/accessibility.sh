#!/bin/bash
# Both windows as a screen reader and a keyboard user meet them, in a real X session with the
# accessibility bus: what the reader is told (listen.py writes down the events it would speak
# from) and what the keys do. Enter on 计算 computes and the results and the balloon's warning
# are announced; Enter in a box does nothing; Shift+F1 shows a box's hint and Shift+F10 its menu,
# in Chinese; in the design window the line over the list, the reason in its place and the
# list's size and best row are announced, a refill takes no focus from the box being typed in,
# the notes expose their texts, Enter applies a row and its results are announced, F8 brings
# the calculator forward with the design window open; the choices, the picture and the grip
# are named.
# Usage: accessibility.sh KORVANE OUTPUT_DIR
set -euo pipefail
korvane=$1
out=$2
here=$(dirname "$0")
xsession_screen=1366x768
. "$here/program.sh"
. "$here/../fields.sh"
xsession_bus
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

log="$out/accessibility-events.log"
: >"$log"
# The events heard since the mark, one a line (event, role, name, detail, description).
mark=0
set_mark() { mark=$(wc -l <"$log"); }
heard() { tail -n +"$((mark + 1))" "$log"; }
# Whether, since the mark, an event of that kind came from a control of that role whose name
# begins with the text.
heard_event() { # event, role, name's beginning
    heard | awk -F'\t' -v e="$1" -v r="$2" -v n="$3" \
        '$1 == e && $2 == r && substr($3, 1, length(n)) == n { found = 1 } END { exit !found }'
}
announced() { heard_event object:state-changed:showing notification "$1"; }
# The names of what was announced since the mark, a line each.
announcements() {
    heard | awk -F'\t' '$1 == "object:state-changed:showing" && $2 == "notification" && $4 == 1 { print $3 }'
}
wait_announced() { # what, name's beginning
    if wait_for 200 announced "$2"; then passed "$1"; else
        failed "$1: heard $(announcements | tr '\n' '|')"
    fi
}

# The listener starts first, as a screen reader does. Started after the program, on a loaded
# machine, it once heard nothing for about 30 s: the program had not yet learnt of it.
pid_file="$out/accessibility-program.pid"
: >"$pid_file"
/usr/bin/python3 "$here/listen.py" "$pid_file" "$log" &
xsession_track $!
listening() { grep -qx ready "$log"; }
wait_for 200 listening || failed "the listener starts"
start_program
echo "$pid" >"$pid_file"
wait_until_active
form=$window
# The focus moved away and back (ending in CT) until a focus event is heard: the program sends
# its events and the listener writes them down.
focus_heard() {
    xdotool key Tab shift+Tab
    grep -qE $'^(focus:|object:state-changed:focused)\t' "$log"
}
wait_for 600 focus_heard || failed "the program's events reach the listener"

# 计算 by Enter with CT 4700: the results and the balloon's warning announced.
warning='⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7'
set_mark
type_values 4700 10 100
xdotool key Tab Tab Tab Return
wait_announced "Enter on 计算: the results are announced" "震荡频率 F 3115. KHZ，死区时间 T 6.11 ns。$warning"
check_that "the balloon shows to a reader as a tooltip" heard_event object:state-changed:showing "tool tip" "$warning"
check "Enter on 计算 computed" "$(accessible description F | head -1)" \
    "$("$korvane" --calc --explain 4700 10 100 2>/dev/null | sed -n 's/^F  *//p')"

# Enter in a box does nothing: no calculation, no announcement.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab # back to CT
xdotool key ctrl+a
xdotool type --delay 20 103
set_mark
xdotool key Return
xdotool key Tab Tab Tab # to F, which still holds the last result
check "Enter in CT computes nothing" "$(copy_focused_box)" "3115. KHZ"
check "Enter in CT announces nothing" "$(announcements)" ""

# Shift+F1 in CT shows its hint where its tooltip shows; a reader hears it as a tooltip.
xdotool key shift+Tab shift+Tab shift+Tab
set_mark
xdotool key shift+F1
hint_shown() { [ -n "$(accessible tooltip)" ]; }
wait_for 200 hint_shown || true
check "Shift+F1 in CT shows its hint" "$(accessible tooltip | head -1)" "$warning"
xdotool key Escape
# Shift+F10 opens CT's menu (whose texts translation_C finds Chinese under this locale).
set_mark
xdotool key shift+F10
menu_shows() { heard_event object:state-changed:showing "popup menu" ""; }
check_that "Shift+F10 in CT opens its menu" wait_for 200 menu_shows
xdotool key Escape

# The design window: the line over the list for 100k / 5 μs, announced once typing pauses, with
# the list's size and best row; no refill takes the reader's focus from the boxes.
# The lines over the list are the '#' lines after the question and before the columns' names;
# a reader hears them one sentence after another, and the first begins each description.
notes=$("$korvane" --design --frequency 100k --dead-time 5u | sed -n '2,$s/^# //p' | grep -v '^CT'$'\t')
note=$(head -1 <<<"$notes")
said_notes=$(awk 'NR > 1 { printf "。" } { printf "%s", $0 }' <<<"$notes")
best=$("$korvane" --design --frequency 100k --dead-time 5u | fields CT RT/kΩ RD/Ω F T | head -1)
IFS=$'\t' read -r b_ct b_rt b_rd b_f b_t <<<"$best"
xdotool key F8
wait_for 200 design_shown || true
wait_for 200 design_active || true
set_mark
xdotool type --delay 20 100k
xdotool key Tab Tab
xdotool type --delay 20 5u
wait_announced "the lines over the list are announced with the list" "${said_notes}。候选组合 10 行。第一行 CT $b_ct"
check_that "the best row's parts and results are announced" \
    grep -qF "，RT/kΩ $b_rt，RD/Ω $b_rd，F $b_f，T $b_t" <<<"$(announcements)"
check "one announcement for the typing" "$(announcements | wc -l)" 1
check "no refill takes the reader's focus" \
    "$(heard | awk -F'\t' '$1 ~ /focus/ && $4 == 1 && $2 ~ /cell|item|tree|table/ { print $2 " " $3 }')" ""
list_role=tree
[ -n "$(accessible place tree 候选组合)" ] || list_role="tree table"
check "tabbing into the list, a reader hears the line over it" \
    "$(accessible about "$list_role" 候选组合 | sed -n 1p)" "$note"
check "the line over the list exposes its text" "$(accessible about label 说明 | sed -n 1p)" "$note"
spread=$(accessible about label 误差范围)
check_that "the spread exposes its text" grep -q "^振荡频率 .*kHz$" <<<"$spread"

# A target left out: the reason takes the list's place, announced and exposed.
xdotool key shift+Tab shift+Tab
xdotool key ctrl+a BackSpace
set_mark
wait_announced "the reason is announced" "频率未填写"
check "the reason exposes its text" "$(accessible about label 无法选出 | sed -n 1p)" "频率未填写"

# Enter applies the best row (in a box Enter presses 代入计算器, the design window's default);
# the calculator's results are announced.
xdotool type --delay 20 100k
wait_announced "the list is back" "${said_notes}"
set_mark
xdotool key Return
wait_announced "applying a row announces its results" "震荡频率 F $b_f，死区时间 T $b_t"

# The roles: the choices by their captions, the picture an image with its words and reachable,
# the size grip named.
roles=$(accessible roles)
check_that "the choice 频率指 is named by its caption" grep -qx $'combo box\t频率指' <<<"$roles"
check_that "the choice 电阻系列 is named by its caption" grep -qx $'combo box\t电阻系列' <<<"$roles"
# (Qt's bridge names the image role "graphic".)
picture=$(accessible about graphic 波形)
check_that "the waveform is an image" grep -q $'^object:property-change:accessible-description\timage\t波形\t' "$log"
check_that "the waveform is an image with its words" grep -q "死区" <<<"$picture"
check_that "the waveform can take the focus" grep -qx focusable <<<"$picture"
check "nothing unnamed of unknown role" "$(grep -c $'^unknown\t$' <<<"$roles" || true)" 0
check_that "the size grip is named" grep -q $'\t调整窗口大小$' <<<"$roles"

# F8 brings the calculator forward; the design window stays.
window=$form
xdotool key F8
check "F8 in the design window makes the calculator active" "$(wait_for 200 is_active && echo yes)" yes
check "the design window stays open" "$(design_shown && echo yes)" yes

close_program
checks_done
