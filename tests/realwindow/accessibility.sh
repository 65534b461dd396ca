#!/bin/bash
# Both windows as a screen reader and a keyboard user meet them, in a real X session with the
# accessibility bus: what the reader is told (listen.py writes down the events it would speak
# from) and what the keys do. Enter on 计算 computes and the results and the balloon's warning
# are announced; Enter in a box does nothing; Shift+F1 shows a box's hint and Shift+F10 its menu,
# in Chinese; in the design window the line over the list, the reason in its place and the
# list's size and best row are announced, a refill takes no focus from the box being typed in,
# the notes expose their texts, Enter applies a row and its results are announced, F8 brings
# the calculator forward with the design window open; the choices, the picture and the grip
# are named. Every box of both windows answers every text request at every offset with its own
# text, the choices expose their values, and a box changed since its hint says nothing stale.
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

# Every text request of each showing box at every offset (accessible.py texts) answers, and
# with the box's own text: a line or a paragraph is the whole text at every offset, a
# character the one at the offset. The bound on each answer's time only tells a hang.
check_text_requests() { # what
    local answers="$out/text-requests-$1.txt" boxes
    accessible texts >"$answers" 2>&1 || true
    check "$1: every text request answers" "$(grep -c 'no answer' "$answers" || true)" 0
    boxes=$(cut -f1 "$answers" | sort -u | wc -l)
    check_that "$1: the boxes are asked" test "$boxes" -ge 5
    # The whole text of each box, as the line at offset 0 gives it, and each answer against it.
    check "$1: lines and characters are the box's own" "$(python3 -c '
import sys
asked = [(line.rstrip("\n").split("\t") + [""] * 5)[:5] + [line]
         for line in open(sys.argv[1], encoding="utf-8")]
whole = {box: answer for box, request, kind, offset, answer, _ in asked
         if request == "GetTextAtOffset" and kind == "5" and offset == "0"}
for box, request, kind, offset, answer, line in asked:
    if request != "GetTextAtOffset":
        continue
    if answer.startswith("error"):
        print("error", line, end="")
    offset, kind = int(offset), int(kind)
    if kind in (5, 6) and answer != whole[box]:
        print("line", line, end="")
    if kind == 0 and offset < len(whole[box]) and answer != whole[box][offset]:
        print("character", line, end="")
' "$answers")" ""
}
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
check_text_requests calculator

# Enter in a box does nothing: no calculation, no announcement.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab # back to CT
xdotool key ctrl+a
xdotool type --delay 20 103
set_mark
xdotool key Return
xdotool key Tab Tab Tab # to F, which still holds the last result
check "Enter in CT computes nothing" "$(copy_focused_box)" "3115. KHZ"
check "Enter in CT announces nothing" "$(announcements)" ""

# CT changed since the warning was written: its hint and description say only what it takes.
xdotool key shift+Tab shift+Tab shift+Tab
description=$(accessible description CT)
check_that "a changed box's description speaks of no old value" \
    test -n "$description" -a "${description#*4700}" = "$description"
check_that "a changed box's description keeps its guide" grep -q "103 = 10 nF" <<<"$description"

# Shift+F1 in CT shows its hint where its tooltip shows, and a reader hears it, also with the
# pointer resting where the hint would open under the box.
xdotool key ctrl+a
xdotool type --delay 20 4700
read -r ct_x ct_y < <(control_point CT)
xdotool mousemove "$ct_x" "$((ct_y + 40))"
set_mark
xdotool key shift+F1
hint_shown() { [ -n "$(accessible tooltip)" ]; }
wait_for 200 hint_shown || true
wait_announced "Shift+F1 in CT: a reader hears its hint" "$warning"
check "Shift+F1 in CT shows its hint" "$(accessible tooltip | head -1)" "$warning"
check_that "the hint stays shown with the pointer where it opens" hint_shown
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
# What is news of a list: its lines after the first, the formula it is ranked by.
news=$(awk 'NR > 2 { printf "。" } NR > 1 { printf "%s", $0 }' <<<"$notes")
best=$("$korvane" --design --frequency 100k --dead-time 5u | fields CT RT/kΩ RD/Ω F T | head -1)
IFS=$'\t' read -r b_ct b_rt b_rd b_f b_t <<<"$best"
xdotool key F8
wait_for 200 design_shown || true
wait_for 200 design_active || true
set_mark
xdotool type --delay 20 100k
xdotool key Tab Tab
xdotool type --delay 20 5u
wait_announced "the list is announced, its size and best row first" "候选组合 10 行。第一行 CT $b_ct"
check_that "the best row's parts and results are announced" \
    grep -qF "，RT/kΩ $b_rt，RD/Ω $b_rd，F $b_f，T $b_t" <<<"$(announcements)"
[ -z "$news" ] ||
    check_that "the lines over the list that are news follow" grep -qF "T $b_t。$news" <<<"$(announcements)"
check_that "the fixed line over the list is not announced" \
    test "$(announcements | grep -cF "$note")" = 0
# The target missing when the keyboard leaves the first box, then the list once the typing rests.
check "the typing is announced as the keyboard leaves a box and as it rests" \
    "$(announcements | sed 's/^\(候选组合\).*/\1/' | tr '\n' '|')" "死区时间未填写|候选组合|"
check_text_requests "the design window"
# The rows as a reader hears them: the first cell with the row's place, each with its column.
roles=$(accessible roles)
check_that "a row's first cell says its place and column" \
    grep -qF "$(printf 'tree item\t第 1 行，共 10 行：CT %s ' "$b_ct")" <<<"$roles"
check_that "a row's cell says its column" grep -qxF "$(printf 'tree item\tRT/kΩ %s' "$b_rt")" <<<"$roles"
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
wait_announced "the list is back" "候选组合 10 行"
set_mark
xdotool key Return
wait_announced "applying a row announces its results" "震荡频率 F $b_f，死区时间 T $b_t"

# The roles: the choices by their captions, the picture an image with its words and reachable,
# the size grip named.
roles=$(accessible roles)
check_that "the choice 频率指 is named by its caption" grep -qx $'combo box\t频率指' <<<"$roles"
check_that "the choice 电阻系列 is named by its caption" grep -qx $'combo box\t电阻系列' <<<"$roles"
choices=$(accessible choices)
check_that "the choice 死区要求 exposes its value" grep -qx $'死区要求\t目标 ± 偏差' <<<"$choices"
check_that "the choice RT 用 exposes its value" grep -qx $'RT 用\t固定电阻' <<<"$choices"
check "every choice exposes a value" "$(grep -c $'\t.' <<<"$choices")" 7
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
