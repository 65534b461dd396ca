#!/bin/bash
# Runs the deployed Windows program's command line under wine: into a pipe, and on wine's
# console, as from a console window (script(1) gives wine a terminal, which wine serves as
# the console of the programs it starts there).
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

# Runs korvane.exe with its output in a pipe; sets status, out and err without carriage returns.
run() {
    status=0
    bash "$here/wine.sh" "$prefix" ./korvane.exe "$@" >"$work/stdout" 2>"$work/stderr" ||
        status=$?
    out=$(tr -d '\r' <"$work/stdout")
    err=$(tr -d '\r' <"$work/stderr")
}

run --calc 103 10 100
check "--calc into a pipe" "$status|$out|$err" "0|14.64 KHZ
1.3 μs|"
run --calc 4700 10 100
check "--calc into a pipe: a likely misreading's warning on stderr" "$status|$out|$err" "0|3115. KHZ
6.11 ns|⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"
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

# Output that cannot be written fails with status 1 and a line on stderr: to a full disk, and
# into a closed stdout.
for how in full closed; do
    status=0
    case $how in
    full) bash "$here/wine.sh" "$prefix" ./korvane.exe --calc 103 10 100 >/dev/full 2>"$work/stderr" || status=$? ;;
    closed) bash "$here/wine.sh" "$prefix" ./korvane.exe --calc 103 10 100 >&- 2>"$work/stderr" || status=$? ;;
    esac
    check "--calc with stdout $how: exit status 1 and the reason" \
        "$status|$(grep -c '^korvane: 无法写出输出：' "$work/stderr")" "1|1"
done

# On wine's console: only what the program wrote, without the console's cursor controls.
on_console() {
    script -qec "bash $here/wine.sh $prefix ./korvane.exe $*" /dev/null </dev/null |
        sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r' | sed '/^$/d'
}
check "--calc on wine's console" "$(on_console --calc 103 10 100)" "14.64 KHZ
1.3 μs"
# A fault text, and the warning that a likely misreading writes to stderr after it.
check "a fault text on wine's console" "$(on_console --calc 0.5 10 100)" "超出范围
超出范围
⚠ CT 按代码读：0.5 即 0 pF；0.5 μF 超出 CT 范围"

checks_done
