#!/bin/bash
# What a screen reader speaks of the windows: runs Orca in a private X session (Xvfb, openbox,
# the accessibility bus) against a build, drives the two windows by keys and writes Orca's
# spoken output (its debug log's SPEECH OUTPUT lines) into OUTPUT_DIR/speech.log, a heading
# for each step. Needs orca and speech-dispatcher (sound goes nowhere; only the log counts).
# Orca writes its log on a terminal of its own (script's), where Python writes it a line at a
# time: into a file it would write it in blocks, long after the step that made it.
#   1. CT 103, RT 10, RD 100, 计算 by Space, and back through the five boxes; RT emptied
#      and 计算
#   2. CT 4700 and 计算; CT changed to 472 without 计算, and back into it
#   3. F8, the targets 100k and 0.5u, Tab into the list, Down, Right and Left, a sort from the
#      list's menu, and Enter on the row (代入计算器)
#   4. the targets 100k and 5u
#   5. 死区要求 至少, the dead time 400n
# Usage: speech.sh KORVANE OUTPUT_DIR
set -uo pipefail
korvane=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
command -v orca >/dev/null || { echo "speech.sh: no orca (apt-get install orca)" >&2; exit 1; }
xsession_screen=1366x768
. "$root/tests/realwindow/program.sh"
xsession_bus
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export HOME="$xsession_dir/home" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0
mkdir -p "$HOME" "$out"
debug="$xsession_dir/orca.out"
log="$out/speech.log"
: >"$log"

# Speech Dispatcher with its dummy output module only: Orca speaks to it, nothing sounds.
mkdir -p "$xsession_dir/speechd"
printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' 'AudioOutputMethod "libao"' \
    >"$xsession_dir/speechd/speechd.conf"
speech-dispatcher -s -t 0 -C "$xsession_dir/speechd" -L "$xsession_dir" \
    -S "$xsession_dir/speech-dispatcher/speechd.sock" >"$xsession_dir/speechd.log" 2>&1 &
xsession_track $!
speechd_ready() { test -S "$xsession_dir/speech-dispatcher/speechd.sock"; }
wait_for 200 speechd_ready || { echo "speech-dispatcher did not start" >&2; cat "$xsession_dir/speechd.log" >&2; exit 1; }

script -qfc "orca --replace --debug-file=/dev/stdout" "$debug" >"$xsession_dir/orca.log" 2>&1 &
xsession_track $!
orca_ready() { grep -q "SPEECH OUTPUT" "$debug" 2>/dev/null; }
wait_for 300 orca_ready || { echo "Orca did not start" >&2; cat "$xsession_dir/orca.log" >&2; exit 1; }

# Waits until Orca has written nothing to its log for three seconds (a key goes through Orca and
# back before the program gets it, which takes a while in a private session), then copies what it said since
# the last step under a heading.
said=0
quiet_for() { # twentieths
    local n before
    before=$(wc -l <"$debug")
    for ((n = 0; n < $1; n++)); do
        sleep 0.05
        [ "$(wc -l <"$debug")" = "$before" ] || return 1
    done
}
# With a pattern, first waits (bounded) for Orca to have spoken it.
spoken_since() { tail -n +"$((said + 1))" "$debug" | grep -q "SPEECH OUTPUT: '.*$1"; }
step() { # heading [pattern]
    [ $# -lt 2 ] || wait_for 2400 spoken_since "$2" || true
    wait_for 600 quiet_for 60 || true
    local lines
    lines=$(wc -l <"$debug")
    {
        echo "== $1"
        tail -n +"$((said + 1))" "$debug" | head -n "$((lines - said))" | tr -d '\r' |
            perl -0777 -ne "while (/SPEECH OUTPUT: '(.*?)'(?: ?\{| voice=|\n)/gs) { (\$t = \$1) =~ s/\n/ ⏎ /g; print \"\$t\n\" if \$t =~ /\S/ }"
    } >>"$log"
    said=$lines
}

start_program "$korvane"
wait_until_active
step "the calculator opens"
type_values 103 10 100
step "typing 103, 10, 100"
xdotool key Tab Tab Tab
step "Tab to 计算"
xdotool key space
step "Space on 计算" "震荡频率"
for box in T F RD RT CT; do
    xdotool key shift+Tab
    step "Shift+Tab to $box"
done
xdotool key Tab ctrl+a BackSpace Tab Tab Tab Tab space
step "RT emptied, 计算" "震荡频率"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 120 10
xdotool key shift+Tab
step "RT 10 again, back to CT"

xdotool key ctrl+a
xdotool type --delay 120 4700
xdotool key Tab Tab Tab Tab Tab space
step "CT 4700 and 计算" "震荡频率"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
step "back to CT"
xdotool key ctrl+a
xdotool type --delay 120 472
xdotool key Tab
step "CT changed to 472, Tab to RT"
xdotool key shift+Tab
step "back to CT, not calculated"
xdotool key shift+F1
step "Shift+F1 in CT"
xdotool key Escape

xdotool key F8
wait_for 200 design_shown || true
step "F8: the design window"
xdotool type --delay 120 100k
step "typing 100k" "频率"
xdotool key Tab Tab
xdotool type --delay 120 0.5u
step "typing 0.5u" "候选组合"
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
step "Tab into the list"
xdotool key Down
step "Down in the list"
xdotool key Right
step "Right in the list"
xdotool key Right
step "Right again"
xdotool key Left
step "Left in the list"
xdotool key shift+F10
step "the list's menu"
xdotool key Up Right Down Down Down
step "排序, down to a column"
xdotool key Return
step "sorted" "候选组合"
xdotool key Return
step "Enter on the row: 代入计算器" "震荡频率"

# The design window keeps the keyboard, in the list.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab
step "Shift+Tab to 死区时间"
xdotool key ctrl+a
xdotool type --delay 120 5u
step "the targets 100k and 5u" "候选组合"
xdotool key Tab
step "Tab to 死区要求"
xdotool key Down
step "Down: 至少" "候选组合"
xdotool key shift+Tab ctrl+a
xdotool type --delay 120 400n
step "至少 400n" "候选组合"

close_program
tr -d '\r' <"$debug" >"$out/orca-debug.out"
cat "$log"
