#!/bin/bash
# Runs the built program from a terminal as a user would, without a display: its help and
# version, the calculation, bad command lines, and the window asked for where there is no
# display. Reads back what it wrote to stdout and stderr and how it ended.
# Usage: commandline.sh PROGRAM
set -euo pipefail
korvane=$(realpath "$1")
. "$(dirname "$0")/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Nothing here may need a display; a core file would land in this folder.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 LANGUAGE=
ulimit -c unlimited 2>/dev/null || true

# Runs the program with the variables in environment added; sets status, and out and err,
# the texts without their last newline.
environment=()
run() {
    status=0
    env "${environment[@]}" "$korvane" "$@" >"$work/stdout" 2>"$work/stderr" </dev/null ||
        status=$?
    out=$(cat "$work/stdout")
    err=$(cat "$work/stderr")
}

run --help
check "--help: exit status" "$status" 0
check "--help: nothing on stderr" "$err" ""
check_that "--help: the usage line" grep -qE '^(Usage|用法)' <<<"$out"
for option in --calc --version --help; do
    check_that "--help names $option" grep -q -- "$option" <<<"$out"
done
help=$out
run -h
check "-h is --help" "$status:$out" "0:$help"
run --version
check "--version" "$status:$out:$err" "0:korvane 1.00:"

# CT, RT, RD as typed, then F and T as the window shows them. The fault texts are results.
while IFS='|' read -r ct rt rd f t; do
    run --calc -- "$ct" "$rt" "$rd"
    check "--calc '$ct' '$rt' '$rd'" "$status|$out|$err" "0|$f
$t|"
done <<'EOF'
103|10|100|14.64 KHZ|1.3 μs
103|10|1000|12.5 KHZ|13 μs
4700|10|100|3115. KHZ|6.11 ns
103J|4k7|4R7|31.69 KHZ|61.1 ns
103|-10|100|-15.2 KHZ|1.3 μs
|10|100|无效|无效
103|0|100|无效|无效
abc|10|100|非数字|非数字
0.5|10|100|超出范围|超出范围
EOF
run --calc 103 10 100
check "--calc without --" "$status|$out" "0|14.64 KHZ
1.3 μs"

# A negative value before -- reads as options: refused, with a word on where it belongs.
run --calc 103 -10 100
check "negative value without --: exit status" "$status" 2
check "negative value without --: nothing on stdout" "$out" ""
check_that "negative value without --: says where it belongs" grep -q -- '负数请写在 -- 之后' <<<"$err"

# The comma locale of a folder of this test's own: the separator in what is typed and shown.
mkdir -p "$work/locales"
if localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1; then
    comma() {
        environment=(LOCPATH="$work/locales" LC_ALL=de_DE.UTF-8)
        run "$@"
        environment=()
    }
    comma --calc 4700 10 100
    check "--calc in de_DE" "$status|$out" "0|3115, KHZ
6,11 ns"
    comma --calc 103 0,001 0
    check "--calc in de_DE reads the comma" "$status|$out" "0|149253 KHZ
0 ns"
else
    failed "localedef could not make the de_DE.UTF-8 locale"
fi

# Command lines the program cannot use: the reason and the usage on stderr, exit status 2.
while IFS='|' read -r what reason arguments; do
    read -ra argv <<<"$arguments"
    run "${argv[@]}"
    check "$what: exit status" "$status" 2
    check "$what: nothing on stdout" "$out" ""
    check_that "$what: the reason ($reason)" grep -q -- "$reason" <<<"$(head -1 <<<"$err")"
    check_that "$what: the usage" grep -qE '^(Usage|用法)' <<<"$err"
done <<'EOF'
unknown option|bogus|--bogus
unknown short option|x|--calc -x 103 10 100
two values for --calc|三个值|--calc 103 10
four values for --calc|三个值|--calc 103 10 100 1
a value without a mode|多余的参数|103
EOF

# The window without a display: one line in both languages, exit status 1, no core dump.
no_display() { # description, environment...
    local what=$1
    shift
    environment=("$@")
    run
    environment=()
    check "$what: exit status" "$status" 1
    check "$what: one line on stderr" "$(wc -l <"$work/stderr")" 1
    check_that "$what: the line in Chinese" grep -q '没有可用的显示' "$work/stderr"
    check_that "$what: the line in English" grep -q 'no display' "$work/stderr"
    check "$what: no core file" "$(find "$work" -maxdepth 1 -name 'core*' | wc -l)" 0
}
no_display "no DISPLAY, no WAYLAND_DISPLAY"
# A display number no server has: neither its socket file nor an abstract socket exists.
free=64
while [ -e "/tmp/.X11-unix/X$free" ] || grep -q "@/tmp/.X11-unix/X$free\$" /proc/net/unix; do
    free=$((free + 1))
done
no_display "DISPLAY=:$free, which nobody serves" DISPLAY=":$free"
no_display "a Wayland socket that is not there" WAYLAND_DISPLAY=korvane-none XDG_RUNTIME_DIR="$work"
no_display "neither answers" DISPLAY=":$free" WAYLAND_DISPLAY=korvane-none XDG_RUNTIME_DIR="$work"
check_that "the line names the display that did not answer" grep -q "DISPLAY=:$free" "$work/stderr"

checks_done
