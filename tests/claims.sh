#!/bin/bash
# What the help and the manual page say of the streams and the exit statuses, held to what the
# program does: each claim is quoted as the help (or the page) words it, and a case shows it,
# judged by what the program left on standard output and standard error and by its status.
# Usage: claims.sh KORVANE MANPAGE
set -uo pipefail
korvane=$1
page=$2
. "$(dirname "$0")/checks.sh"
export LC_ALL=C.UTF-8
help=$("$korvane" --help)
# The page's text as a reader gets it: roff's escapes undone, one line a paragraph.
page_text=$(sed 's/\\-/-/g; s/\\(lq/“/g; s/\\(rq/”/g; s/\\\[u26A0\]/⚠/g; s/\\ / /g' "$page")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$(cd "$(dirname "$korvane")" && pwd)/$(basename "$korvane")" "$work/bin/korvane"

# Runs the case's shell command, the program under test as korvane; leaves out, err, status.
run_case() { # command
    (cd "$work" && PATH="$work/bin:$PATH" bash -c "$1" >"$work/out" 2>"$work/err")
    echo $? >"$work/status"
}
out() { cat "$work/out"; }
err() { cat "$work/err"; }
status() { cat "$work/status"; }

# A claim: where it is said, its words, the case, and what must hold of what the case left.
# The help's words on the output and the exit statuses are the page's too.
claim() { # where (help or page), words, command, test...
    local where=$1 words=$2 command=$3
    shift 3
    if ! grep -qF -- "$words" <<<"$page_text" ||
        { [ "$where" = help ] && ! grep -qF -- "$words" <<<"$help"; }; then
        failed "the $where says “$words”: it no longer does"
        return
    fi
    run_case "$command"
    if "$@"; then
        passed "the $where says “$words”: $command"
    else
        failed "the $where says “$words”: $command left status $(status), stdout '$(out)', stderr '$(err)'"
    fi
}

# --calc: the results on stdout, a likely misreading on stderr, status 0.
claim help "可能输错的值在标准错误上有以 ⚠ 开头的行" "korvane --calc 4700 10 100" \
    eval '[ "$(status)" = 0 ] && [ "$(out | wc -l)" = 2 ] && ! out | grep -q ⚠ && err | grep -q "^⚠ CT"'
claim page "on standard error says how it was read" "korvane --calc 4700 10 100" \
    eval '[ "$(out)" = "$(printf "3115. KHZ\n6.11 ns")" ] && err | grep -q "^⚠ "'
claim page "a line on standard error says so" "korvane --calc \$(printf %0401d 4) 10 100" \
    eval '[ "$(status)" = 0 ] && [ "$(out | wc -l)" = 2 ] && err | grep -q "400"'
# --calc -: a line each, in order; a warning on stderr with its line's number.
claim help "警告写在标准错误上，前面是行号" "printf '103 10 100\n4700 10 100\n' | korvane --calc -" \
    eval '[ "$(status)" = 0 ] && [ "$(out | wc -l)" = 2 ] && err | grep -q "^⚠ 第 2 行 "'
# An unreadable line: its reason alone, on stdout in its place; nothing on stderr; status 2.
claim help "读不出的行只写原因" "printf '103 10 100\n1 2\n103 10 100\n' | korvane --calc -" \
    eval '[ "$(out | sed -n 2p)" = "需要三个值 CT RT RD，这一行有 2 个" ] && [ "$(out | wc -l)" = 3 ] && [ ! -s "$work/err" ]'
claim help "--calc - 有读不出的行（原因写在标准输出上该行的位置）" \
    "printf '1 2\n' | korvane --calc -" \
    eval '[ "$(status)" = 2 ] && out | grep -q "需要三个值" && [ ! -s "$work/err" ]'
claim help "--calc - 有读不出的行（原因写在标准输出上该行的位置）" \
    "printf '1 2\n' | korvane --calc - --json" \
    eval '[ "$(status)" = 2 ] && out | grep -q "\"error\"" && [ ! -s "$work/err" ]'
# A command line the program cannot use, or targets no part meets: the reason on stderr, 2.
claim help "命令行用不了或目标没有元件能达到（原因写在标准错误上）" "korvane --calc 1 2" \
    eval '[ "$(status)" = 2 ] && [ ! -s "$work/out" ] && err | grep -q "^korvane: "'
claim help "命令行用不了或目标没有元件能达到（原因写在标准错误上）" \
    "korvane --design --frequency 1 --dead-time 1u" \
    eval '[ "$(status)" = 2 ] && [ ! -s "$work/out" ] && err | grep -q "^korvane: --frequency"'
# A result: status 0 and nothing on stderr.
claim help "得到了结果" "korvane --design --frequency 100k --dead-time 500n --count 1" \
    eval '[ "$(status)" = 0 ] && [ ! -s "$work/err" ] && out | grep -q "^332	"'
# Output that cannot be written, or a window with no display: status 1 and the reason.
claim help "输出无法写出" "korvane --calc 103 10 100 >/dev/full" \
    eval '[ "$(status)" = 1 ] && err | grep -q "无法写出输出"'
# Input that cannot be read: status 1 and the reason; input in UTF-16: status 2 and the reason.
claim help "标准输入读不出" "korvane --calc - </" \
    eval '[ "$(status)" = 1 ] && [ ! -s "$work/out" ] && err | grep -q "无法读入标准输入"'
claim help "--calc - 的输入不是 UTF-8（原因也写在标准错误上）" \
    "printf '103 10 100\n' | iconv -t UTF-16 | korvane --calc -" \
    eval '[ "$(status)" = 2 ] && [ ! -s "$work/out" ] && err | grep -q "UTF-16"'
# The JSON mode's warnings, on stderr as without it.
claim help "警告与不带 --json 时一样写在标准错误上" "korvane --calc --json 4700 10 100" \
    eval '[ "$(status)" = 0 ] && ! out | grep -q ⚠ && err | grep -q "^⚠ CT"'
claim help "要打开窗口却没有可用的显示" \
    "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM korvane </dev/null" \
    eval '[ "$(status)" = 1 ] && [ -s "$work/err" ]'
checks_done
