#!/bin/bash
# Runs the deployed Windows program's command line under wine, as a Chinese user's Windows
# runs it (code page 936): into a pipe and a file, decoded as cmd's tools decode them; at a
# cmd prompt fed a command at a time, over pipes and on wine's console (script(1) and a pty
# give wine a terminal, which wine serves as the console of the programs it starts there);
# and the batch from files in the code page and in UTF-8.
# The sessions go into commandline-sessions.txt beside the prefix, for people to read.
# Usage: commandline.sh DEPLOY_DIR WINEPREFIX
set -euo pipefail
deploy=$(cd "$1" && pwd)
prefix=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../checks.sh"
work=$(mktemp -d)
wine_stop() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap wine_stop EXIT
cd "$deploy"
# The console's characters reach the terminal in the terminal's encoding.
export LC_ALL=C.UTF-8
# The Windows user is Chinese: the system's code page is 936.
export KORVANE_WINE_LOCALE=zh_CN.UTF-8
export KORVANE_WINE_LOCALES=$(dirname "$prefix")/locales
# The sessions at the prompt, for people to read.
sessions=$(dirname "$prefix")/commandline-sessions.txt
: >"$sessions"

# Runs korvane.exe with its output in a pipe; sets status, and out and err as cmd's tools read
# them, in code page 936, without carriage returns (bytes that are not the code page's fail).
run() {
    status=0
    bash "$here/wine.sh" "$prefix" ./korvane.exe "$@" >"$work/stdout" 2>"$work/stderr" ||
        status=$?
    out=$(iconv -f CP936 -t UTF-8 "$work/stdout" | tr -d '\r') || out="(not code page 936)"
    err=$(iconv -f CP936 -t UTF-8 "$work/stderr" | tr -d '\r') || err="(not code page 936)"
}

run --calc 103 10 100
check "--calc into a pipe" "$status|$out|$err" "0|14.64 KHZ
1.3 μs|"
# The warning's mark, which code page 936 lacks, has a stand-in there.
run --calc 4700 10 100
check "--calc into a pipe: a likely misreading's warning on stderr" "$status|$out|$err" "0|3115. KHZ
6.11 ns|！ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"
run --version
check "--version into a pipe" "$status|$(head -1 <<<"$out")" "0|korvane 1.00"
run --calc -- "" 10 100
check "a fault text into a pipe" "$status|$out" "0|无效
无效"
run --bogus
check "an unknown option: exit status" "$status" 2
check "an unknown option: the reason and where the usage is, on stderr" "$err" \
    "korvane: 没有这个选项：--bogus
用 korvane --help 查看用法"

# The batch, from a pipe: a line of results for each line of CT RT RD.
run --calc - <<<$'103 10 100\r\n4700 10 100'
check "the batch from a pipe" "$status|$out" "0|14.64 KHZ	1.3 μs
3115. KHZ	6.11 ns"

# The batch from files as a Chinese Windows makes them: in code page 936 (Notepad's ANSI, cmd's
# echo), and in UTF-8 with and without its mark; a line that is text in neither gets its reason
# in its place, and the status 2.
printf '１０３ 10 100\r\n4n7 10k 100Ω\r\n' | iconv -f UTF-8 -t CP936 >"$work/gbk.txt"
run --calc - <"$work/gbk.txt"
check "the batch from a file in code page 936" "$status|$out|$err" "0|14.64 KHZ	1.3 μs
31.15 KHZ	611 ns|"
printf '\xef\xbb\xbf１０３ 10 100\n4n7 10k 100Ω\n' >"$work/utf8.txt"
run --calc - <"$work/utf8.txt"
check "the batch from a file in UTF-8 with its mark" "$status|$out|$err" "0|14.64 KHZ	1.3 μs
31.15 KHZ	611 ns|"
printf '103 10 100\n10\xff 10 100\n' >"$work/neither.txt"
run --calc - <"$work/neither.txt"
check "a line in neither UTF-8 nor the code page: its reason, and status 2" "$status|$out" "2|14.64 KHZ	1.3 μs
这一行既不是 UTF-8，也不是代码页 936 的文字；请把输入存为 UTF-8"
run --calc - --json <"$work/neither.txt"
check "the same in JSON, which is UTF-8" "$status|$(sed -n 2p "$work/stdout" | tr -d '\r')" \
    '2|{"error":"这一行既不是 UTF-8，也不是代码页 936 的文字；请把输入存为 UTF-8","line":2}'

# JSON stays UTF-8 in a file, as its standard asks, whatever the code page.
status=0
bash "$here/wine.sh" "$prefix" ./korvane.exe --calc --json 4700 10 100 >"$work/answer.json" || status=$?
check "JSON into a file is UTF-8" "$status|$(python3 -c '
import json, sys
print(json.load(open(sys.argv[1], encoding="utf-8"))["misreadings"][0]["text"])' "$work/answer.json")" \
    "0|CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"

# At a cmd prompt, a command at a time as a person types it, in a folder of the user's with a
# Chinese name and the program's folder on PATH: cmd finds korvane.com before korvane.exe,
# waits for it, and %ERRORLEVEL% is its status. Over pipes the session is in code page 936;
# on wine's console the program writes Unicode, and type and more show what went to the files.
folder='C:\振荡 工具'
rm -rf "$prefix/drive_c/振荡 工具"
mkdir -p "$prefix/drive_c/振荡 工具"
cat >"$work/typed" <<TYPED
cd /d "$folder"
set PATH=Z:${deploy//\//\\};%PATH%
korvane --bogus
echo rc=%ERRORLEVEL%
korvane --calc 103 10 100
echo rc=%ERRORLEVEL%
echo １０３ 10 100| korvane --calc -
korvane --calc 4700 10 100 > out.txt 2> err.txt
echo rc=%ERRORLEVEL%
type out.txt
type err.txt
korvane --calc 4700 10 100 2>nul | more
TYPED
# The session of the commands typed, as the screen shows it.
session() { # [--console]
    python3 "$here/cmdsession.py" "$@" bash "$here/wine.sh" "$prefix" cmd <"$work/typed"
}
# The session from its first korvane on.
from_korvane() { sed -n "/^${folder//\\/\\\\}>korvane --bogus/,\$p"; }
expected="$folder>korvane --bogus
korvane: 没有这个选项：--bogus
用 korvane --help 查看用法

$folder>echo rc=%ERRORLEVEL%
rc=2

$folder>korvane --calc 103 10 100
14.64 KHZ
1.3 μs

$folder>echo rc=%ERRORLEVEL%
rc=0

$folder>echo １０３ 10 100| korvane --calc -
14.64 KHZ	1.3 μs

$folder>korvane --calc 4700 10 100 > out.txt 2> err.txt

$folder>echo rc=%ERRORLEVEL%
rc=0

$folder>type out.txt
3115. KHZ
6.11 ns

$folder>type err.txt
！ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7

$folder>korvane --calc 4700 10 100 2>nul | more
3115. KHZ
6.11 ns

$folder>"
piped=$(session | from_korvane)
printf '%s\n\n' "--- cmd over pipes, decoded in code page 936" "$piped" >>"$sessions"
check "cmd over pipes waits for each korvane and has its status" "$piped" "$expected"
console=$(session --console | from_korvane)
printf '%s\n\n' "--- cmd on wine's console" "$console" >>"$sessions"
check "cmd on the console waits for each korvane and has its status" "$console" \
    "$(expand <<<"$expected")"
check "the file that type showed is in code page 936" \
    "$(iconv -f CP936 -t UTF-8 "$prefix/drive_c/振荡 工具/err.txt" | tr -d '\r')" \
    "！ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"

# Output that cannot be written fails with status 1 and a line on stderr: to a full disk, and
# into a closed stdout.
for how in full closed; do
    status=0
    case $how in
    full) bash "$here/wine.sh" "$prefix" ./korvane.exe --calc 103 10 100 >/dev/full 2>"$work/stderr" || status=$? ;;
    closed) bash "$here/wine.sh" "$prefix" ./korvane.exe --calc 103 10 100 >&- 2>"$work/stderr" || status=$? ;;
    esac
    check "--calc with stdout $how: exit status 1 and the reason" \
        "$status|$(iconv -f CP936 -t UTF-8 "$work/stderr" | grep -c '^korvane: 无法写出输出：')" "1|1"
done

# On wine's console, wide enough that no line wraps: only what the program wrote, without the
# console's cursor controls.
on_console() {
    script -qec "stty cols 250 && bash $here/wine.sh $prefix ./korvane.exe $*" /dev/null </dev/null |
        sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r' | sed '/^$/d'
}
check "--calc on wine's console" "$(on_console --calc 103 10 100)" "14.64 KHZ
1.3 μs"
# A fault text, and the warning that a likely misreading writes to stderr after it.
check "a fault text on wine's console" "$(on_console --calc 0.5 10 100)" "超出范围
超出范围
⚠ CT 按代码读：0.5 即 0 pF；0.5 μF 超出 CT 范围"

# A redirected --help, shown by type on the console, is the help as the console shows it.
cat >"$work/typed" <<TYPED
cd /d "$folder"
set PATH=Z:${deploy//\//\\};%PATH%
korvane --help > help.txt
type help.txt
TYPED
typed_help=$(session --console | sed -n '/>type help.txt$/,/^C:.*>$/p' | sed '1d;$d' | sed '${/^$/d}')
printf '%s\n\n' "--- type of a redirected --help, on wine's console" "$typed_help" >>"$sessions"
# Its opening as the console shows the help itself (the console draws longer lines alike in
# neither), and the file all code page 936, each character that it lacks with its stand-in.
check "type shows a redirected --help as the console shows the help" \
    "$(diff <(on_console --help | head -8) <(sed '/^$/d' <<<"$typed_help" | head -8) && echo same)" same
help_file=$(iconv -f CP936 -t UTF-8 "$prefix/drive_c/振荡 工具/help.txt") || help_file=""
check "the redirected --help is code page 936, with stand-ins and no '?'" \
    "$(grep -c -e '可能输错的值在标准错误上有以 ！ 开头的行' -e '按频率误差 |f - f\*| / f\* 排序' <<<"$help_file"),$(grep -c '?' <<<"$help_file")" 2,0

checks_done
