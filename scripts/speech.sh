#!/bin/bash
# What a screen reader speaks of the windows: runs Orca in a private X session (Xvfb, openbox,
# the accessibility bus) against a build, drives the two windows by keys and writes Orca's
# spoken output (its debug log's SPEECH OUTPUT lines) into OUTPUT_DIR/speech.log, a heading
# for each step. Needs orca and speech-dispatcher (sound goes nowhere; only the log counts).
#   1. CT 4700, RT 10, RD 100, then Tab to 计算 and Space
#   2. F8, the targets 100k and 5u typed, then Tab into the list and Enter on the best row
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

orca --replace --debug-file="$debug" >"$xsession_dir/orca.log" 2>&1 &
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
        tail -n +"$((said + 1))" "$debug" | head -n "$((lines - said))" |
            perl -0777 -ne "while (/SPEECH OUTPUT: '(.*?)'(?: ?\{| voice=|\n)/gs) { (\$t = \$1) =~ s/\n/ ⏎ /g; print \"\$t\n\" if \$t =~ /\S/ }"
    } >>"$log"
    said=$lines
}

start_program "$korvane"
wait_until_active
step "the calculator opens"
type_values 4700 10 100
step "typing 4700, 10, 100"
xdotool key Tab Tab Tab
step "Tab to 计算"
xdotool key space
step "Space on 计算" "notification"
xdotool key F8
wait_for 200 design_shown || true
step "F8: the design window"
xdotool type --delay 120 100k
xdotool key Tab Tab
xdotool type --delay 120 5u
step "typing 100k and 5u" "notification 最接近"
xdotool key Tab Tab Tab Tab Tab Tab Tab
step "Tab into the list"
xdotool key Return
step "Enter on the best row" "notification 震荡频率"
close_program
cp "$debug" "$out/orca-debug.out"
cat "$log"
