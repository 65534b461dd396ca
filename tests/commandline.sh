#!/bin/bash
# Runs the built program from a terminal as a user would, without a display: its help and
# version, the calculation, the design from a target, bad command lines, and the window asked
# for where there is no display. Reads back what it wrote to stdout and stderr and how it ended.
# Usage: commandline.sh PROGRAM
set -euo pipefail
korvane=$(realpath "$1")
. "$(dirname "$0")/checks.sh"
. "$(dirname "$0")/fields.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Nothing here may need a display; a core file would land in this folder.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 LANGUAGE=
ulimit -c unlimited 2>/dev/null || true

# Runs the program with the variables in environment added, and on its stdin the text input
# and a newline when input is set, else nothing; sets status, and out and err, the texts
# without their last newline.
environment=()
run() {
    status=0
    local from=/dev/null
    if [ -v input ]; then
        from=$work/stdin
        printf '%s\n' "$input" >"$from"
    fi
    env "${environment[@]}" "$korvane" "$@" >"$work/stdout" 2>"$work/stderr" <"$from" ||
        status=$?
    out=$(cat "$work/stdout")
    err=$(cat "$work/stderr")
}

# The interface that scripts rely on, stated once here: the header names of --design's rows,
# in their order, and the keys of each row of --design --json. Every other check names a field
# by its header name, through fields and named_fields (fields.sh).
header_names=(CT RT/kΩ RD/Ω F T 频率误差/% 死区时间/s 数据手册近似式频率/Hz 频率/Hz 最低频率/Hz
    最高频率/Hz 最短死区/s 最长死区/s 最坏频率误差/% 数据手册近似式在误差范围外 角点超出频率范围\(是/否\))
row_keys="F T capacitance cells cornersOutsideRange ct datasheetFrequency datasheetOutside deadTime \
dischargeResistance frequency frequencyError highFrequency longestDeadTime lowFrequency maxDuty \
note notes outputFrequency rankedFrequency rd rt shortestDeadTime spread timingResistance worstError"
# With --trim, three more at the end, and two more keys in a row.
trim_names=(微调电阻/kΩ 本程序公式调到/kΩ 数据手册近似式调到/kΩ)


run --help
check "--help: exit status" "$status" 0
check "--help: nothing on stderr" "$err" ""
check_that "--help: the usage line" grep -q '^用法：korvane ' <<<"$out"
for section in 选项 参数 输出 退出状态; do
    check_that "--help: the section $section" grep -qx "$section：" <<<"$out"
done
check "--help: the three exit statuses" "$(sed -n '/^退出状态：/,$p' <<<"$out" | grep -oE '^  [0-9]' | tr -d ' ' | tr '\n' ' ')" "0 1 2 "
check_that "--help: the design's fields, as its header names them" \
    grep -qF "$(IFS=、; echo "${header_names[*]}")" <<<"$out"
for option in --calc --explain --json --design --frequency --dead-time --deviation --per-output --r-series \
    --c-series --count --version --help --min-dead-time --max-frequency-error --ct-tolerance \
    --r-tolerance --formula --ct --rt --rd; do
    check_that "--help names $option" grep -q -- "$option" <<<"$out"
done
help=$out
run -h
check "-h is --help" "$status:$out" "0:$help"
run --version
check "--version: the name and version first" "$status:$(head -1 <<<"$out"):$err" "0:korvane 1.00:"
check_that "--version: the copyright" grep -qE '^Copyright © [0-9]{4} ' <<<"$out"
check_that "--version: the licence" grep -q 'MIT' <<<"$out"
check_that "--version: no warranty" grep -q '不提供任何担保' <<<"$out"

# CT, RT, RD as typed, then F and T as the window shows them. The fault texts are results.
# A text most likely mistyped gets its warning on stderr, marked, as the window's balloon.
while IFS='|' read -r ct rt rd f t warning; do
    run --calc -- "$ct" "$rt" "$rd"
    check "--calc '$ct' '$rt' '$rd'" "$status|$out|$err" "0|$f
$t|$warning"
done <<'EOF'
103|10|100|14.64 KHZ|1.3 μs|
103|10|1000|12.5 KHZ|13 μs|⚠ RD 以 Ω 计：1000 即 1 kΩ；1 Ω 应写作 1
4700|10|100|3115. KHZ|6.11 ns|⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7
3.3|10|100|48.80 KHZ|390 ns|⚠ CT 按代码读：3.3 即 3 nF；3.3 nF 应写作 332 或 3n3
+103|10|100|146.4 KHZ|130 ns|⚠ CT 按代码读：+103 即 1 nF；代码不带符号，10 nF 应写作 103 或 10n
103|10000|100|0.014 KHZ|1.3 μs|⚠ RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k
103|10|0.1|14.92 KHZ|1.3 ns|⚠ RD 以 Ω 计：0.1 即 0.1 Ω；100 Ω 应写作 100
103J|4k7|4R7|31.69 KHZ|61.1 ns|
472|10k|100R|31.15 KHZ|611 ns|
103|-10|100|-15.2 KHZ|1.3 μs|
|10|100|无效|无效|
103|0|100|无效|无效|
abc|10|100|非数字|非数字|
0.5|10|100|超出范围|超出范围|⚠ CT 按代码读：0.5 即 0 pF；0.5 μF 超出 CT 范围
EOF
run --calc 1.5 10000 0.1
check "--calc: a warning line for each box, in their order" "$err" \
    "⚠ CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围
⚠ RT 以 kΩ 计：10000 即 10 MΩ；10 kΩ 应写作 10 或 10k
⚠ RD 以 Ω 计：0.1 即 0.1 Ω；100 Ω 应写作 100"

# --explain: the two lines, then the five boxes' hints as the window shows them, each box's
# name before its first line and the rest under it.
run --calc --explain -- 103 -10 100
check "--explain: exit status and stderr" "$status|$err" "0|"
check "--explain: the results first" "$(head -2 <<<"$out")" "-15.2 KHZ
1.3 μs"
check "--explain: the boxes in order" "$(tail -n +3 <<<"$out" | grep -o '^[A-Z]*' | tr '\n' ' ')" \
    "CT RT RD F T "
check "--explain: how the boxes were read" "$(sed -n 3,5p <<<"$out")" "CT  读作 10 nF（代码 10×10³ pF）
RT  读作 -10 kΩ
RD  读作 100 Ω"
check "--explain: the frequency in its unit, and 振荡周期" "$(sed -n 6,7p <<<"$out")" \
    "F   振荡频率 -15.2207 kHz
    振荡周期 -65.7 μs"
check_that "--explain: no real circuit has a negative RT" \
    grep -qx '    注意：RT 为负值，实际电路中没有负的电阻' <<<"$out"
check "--explain: no output frequency and no duty for a negative part" \
    "$(grep -c '每路' <<<"$out" || true)" 0
run --calc --explain 103 10 100
check_that "--explain: the datasheets' approximation beside Korvane's formula" \
    grep -q '数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))：13.6986 kHz' <<<"$out"
run --calc --explain 4700 10 100
check "--explain: a warning begins CT's hint, and is on stderr too" \
    "$(sed -n 3p <<<"$out")|$err" \
    "CT  ⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7|⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"
run --calc 103 10 100
check "--calc without --" "$status|$out" "0|14.64 KHZ
1.3 μs"

# A negative value before -- reads as options: refused, with a word on where it belongs.
run --calc 103 -10 100
check "negative value without --: exit status" "$status" 2
check "negative value without --: nothing on stdout" "$out" ""
check "negative value without --: the value named, and where it belongs" "$err" "korvane: 负数“-10”被当作了选项
korvane: 负数请写在 -- 之后，如 korvane --calc -- 103 -10 100
用 korvane --help 查看用法"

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
    comma --calc 103 1.000 100
    check "--calc in de_DE: 1.000 is 1, and said so" "$status|$out|$err" "0|125 KHZ
1,3 μs|⚠ RT 1.000 读作 1；若指 1000，请写 1000"
    # The same row as in C, every field with a comma for the point.
    run --design --frequency 100k --dead-time 0.5u --count 1
    row=$(tail -1 <<<"$out")
    comma --design --frequency 100k --dead-time 0,5u --count 1
    check "--design in de_DE" "$status|$(tail -1 <<<"$out")" "0|${row//./,}"
    check "--design in de_DE: with commas" "$(fields CT RT/kΩ F 数据手册近似式频率/Hz <<<"$out")" \
        "332	4,3	100,2 KHZ	90727,6"

    # The help's framing is Chinese in every locale, not the toolkit's German; and so is what a
    # usage error says.
    comma --help
    check "--help in de_DE is the help in C" "$status|$out" "0|$help"
    comma -v
    check "a usage error in de_DE" "$status|$err" "2|korvane: 没有这个选项：-v
用 korvane --help 查看用法"

    # JSON is the same text in every locale: C, Chinese and German. The calculator's numbers, a
    # misreading, the hints and the batch.
    localedef -i zh_CN -f UTF-8 "$work/locales/zh_CN.UTF-8" >/dev/null 2>&1 ||
        failed "localedef could not make the zh_CN.UTF-8 locale"
    while IFS='|' read -r what arguments; do
        read -ra argv <<<"$arguments"
        documents=()
        input=$'103 10 100\n1.000 4700 x'
        for locale in C.UTF-8 zh_CN.UTF-8 de_DE.UTF-8; do
            environment=(LOCPATH="$work/locales" LC_ALL="$locale")
            run "${argv[@]}"
            documents+=("$status|$out")
        done
        environment=()
        unset input
        check "--json $what: the same under C, zh_CN and de_DE" \
            "${documents[1]}|${documents[2]}" "${documents[0]}|${documents[0]}"
        check_quietly "--json $what: JSON" python3 -c 'import json, sys
text = sys.stdin.read()
for line in (text.splitlines() if sys.argv[1] == "-" else [text]):
    json.loads(line)' "${argv[1]}" <<<"${documents[0]#*|}"
    done <<'EOF'
--calc 103 10 100|--calc --json 103 10 100
--calc 4700 1.000 0.1|--calc --json 4700 1.000 0.1
--calc --explain|--calc --json --explain -- 103 -10 100
--calc -|--calc - --json
--design|--design --json --frequency 100k --dead-time 500n --ct 1.5u --count 3
--design refused|--design --json --frequency 100k --dead-time 0,5u
EOF
else
    failed "localedef could not make the de_DE.UTF-8 locale"
fi

# --json: the numbers a program needs, as JSON numbers; the texts as the window shows them.
json_field() { # python expression on the document d
    python3 -c "import json, sys; d = json.load(sys.stdin); print($1)" <<<"$out"
}
controls() { # the number of lines of the files with a control character other than the tab
    cat "$@" | LC_ALL=C grep -c $'[\x01-\x08\x0b-\x1f\x7f]' || true
}
json_lines() { # python expression on each line's object d, of stdin
    python3 -c "import json, sys
for line in sys.stdin: d = json.loads(line); print($1)"
}
run --calc --json 103 10 100
check "--json: the window's texts" "$status|$(json_field 'd["F"], d["T"]')" "0|14.64 KHZ 1.3 μs"
check "--json: the values in Hz, s and Ω" \
    "$(json_field '"%.6g %.6g %.6g %.6g %.6g %.6g %.6g" % (d["frequency"], d["deadTime"], d["period"], d["outputFrequency"], d["maxDuty"], d["datasheetFrequency"], d["timingResistance"])')" \
    "14641.3 1.3e-06 6.83e-05 7320.64 0.490483 13698.6 10000"
check "--json: no fault, no misreading, nothing cut, nothing on stderr" \
    "$(json_field 'd["fault"], d["misreadings"], d["cut"]')|$err" "None [] []|"
run --calc --json 4700 10 100
check "--json: a misreading, by kind, with its text; the warning on stderr, as without --json" \
    "$(json_field 'd["misreadings"][0]["box"], d["misreadings"][0]["kind"], d["misreadings"][0]["text"]')|$err" \
    "CT codeNotPlain CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7|⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"
run --calc --json abc 10 100
check "--json: the fault by name, at its box, and no numbers" \
    "$(json_field 'd["F"], d["fault"]["name"], d["fault"]["box"], d["frequency"], d["capacitance"]')" \
    "非数字 notANumber CT None None"
run --calc --json -- 103 -10 100
check "--json: a negative part has no outputs" \
    "$(json_field 'd["frequency"] < 0, d["outputFrequency"], d["maxDuty"]')" "True None None"

# --design --json: the question, and each row with the texts the lines give and its values.
run --design --frequency 40k --per-output --dead-time 1u --count 3
check "the interface: the header names" "$(grep '^#' <<<"$out" | tail -1)" "# $(IFS=$'\t'; echo "${header_names[*]}")"
lines=$(fields CT RT/kΩ RD/Ω F T <<<"$out")
run --design --json --frequency 40k --per-output --dead-time 1u --count 3
check "the interface: the keys of a row" "$(json_field '" ".join(sorted(d["rows"][0]))')" "$row_keys"
check "--design --json: the rows of the lines, in their order" "$status|$(json_field '"\n".join("\t".join((r["ct"], r["rt"], r["rd"], r["F"], r["T"])) for r in d["rows"])')" "0|$lines"
check "--design --json: the question" \
    "$(json_field 'd["question"]["frequency"], d["question"]["frequencyOf"], d["question"]["count"], d["question"]["resistorSeries"], d["question"]["fixedCt"]')" \
    "40k eachOutput 3 E24 None"
check "--design --json: a row's values and spread" \
    "$(json_field '"%.4g %.4g %.4g %d" % (d["rows"][0]["frequency"], d["rows"][0]["outputFrequency"], d["rows"][0]["capacitance"], len(d["rows"][0]["spread"]))')" \
    "8.041e+04 4.021e+04 4.7e-09 5"
run --design --json --frequency 100k --dead-time 500n --count 0
check "--design --json refused: the fault at its box, and the reason on stderr" \
    "$status|$(json_field 'd["faults"][0]["box"], d["faults"][0]["reading"], d["rows"]')|$err" \
    "2|count None []|korvane: --count “0”：数目须在 1 到 1000 之间"

# The batch: a line of CT RT RD at a time from stdin, apart by blanks or tabs, answered in
# the input's order; a line that does not read gets its reason in its place, and status 2.
batch() { # stdin text, options...
    local input=$1
    shift
    run --calc - "$@"
}
batch $'103 10 100\n  4700\t10   100\r\n472 10k 100R\n103 -10 100'
check "batch: a line each, F and T apart by a tab" "$status|$out" "0|14.64 KHZ	1.3 μs
3115. KHZ	6.11 ns
31.15 KHZ	611 ns
-15.2 KHZ	1.3 μs"
check "batch: the warnings on stderr, with their lines" "$err" \
    "⚠ 第 2 行 CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"
batch $'103 10 100\n\n1 2\n103 10 100 1\nabc 10 100'
check "batch: lines that do not read, in their places" "$status|$out" "2|14.64 KHZ	1.3 μs
需要三个值 CT RT RD，这一行有 0 个
需要三个值 CT RT RD，这一行有 2 个
需要三个值 CT RT RD，这一行有 4 个
非数字	非数字"
batch $'103 10 100\n1 2' --json
check "batch --json: an object a line, with its line number" \
    "$status|$(python3 -c 'import json, sys
for line in sys.stdin: d = json.loads(line); print(d["line"], d.get("F"), d.get("error"))' <<<"$out")" \
    "2|1 14.64 KHZ None
2 None 需要三个值 CT RT RD，这一行有 2 个"
# Each row of a design, fed back, gives its F and T.
run --design --frequency 100k --dead-time 500n
listing=$out
batch "$(fields CT RT/kΩ RD/Ω <<<"$listing")"
check "batch: a design's rows give their own F and T" "$status|$out" "0|$(fields F T <<<"$listing")"
batch "$(for i in $(seq 10000); do echo "103 10 $i"; done)"
check "batch: 10,000 lines, as many answers" "$status|$(wc -l <<<"$out")|$(tail -1 <<<"$out")" \
    "0|10000|$(run --calc 103 10 10000; tr '\n' '\t' <<<"$out" | sed 's/\t$//')"

# The batch's input as it comes: fields apart by every blank the boxes skip; a UTF-8 byte-order
# mark at the start skipped; UTF-16 and UTF-32 refused, saying how to convert; a line past
# 4,096 characters answered as too long, whatever its length, and the next lines read on.
batch $'\xef\xbb\xbf103\u300010\u00a0100\n4700\u200b10\u202f\t100\n103 10 1\u2009 00'
check "batch: every blank apart, the byte-order mark skipped" "$status|$out" "2|14.64 KHZ	1.3 μs
3115. KHZ	6.11 ns
需要三个值 CT RT RD，这一行有 4 个"
for encoding in UTF-16 UTF-16LE UTF-16BE UTF-32 UTF-32LE UTF-32BE; do
    status=0
    printf '103 10 100\n' | iconv -t "$encoding" | "$korvane" --calc - >"$work/stdout" 2>"$work/stderr" || status=$?
    check "batch in $encoding: refused, saying how to convert" "$status|$(cat "$work/stdout")|$(cat "$work/stderr")" \
        "2||korvane: 标准输入是 ${encoding:0:6} 编码，请先转换为 UTF-8，如 iconv -f ${encoding:0:6} -t UTF-8 文件 | korvane --calc -"
done
line=$(printf '%-4096s' '103 10 100')
batch "$line"$'\n'"$line "$'\n103 10 100'
check "batch: a line of 4,096 characters read, one more too long, the next read" "$status|$out" \
    "2|14.64 KHZ	1.3 μs
这一行超过 4096 个字符，太长，没有读
14.64 KHZ	1.3 μs"
status=0
{ head -c 50000000 /dev/zero | tr '\0' 1; printf '\n103 10 100'; } | "$korvane" --calc - --json >"$work/stdout" 2>"$work/stderr" || status=$?
check "batch --json: a 50 MB line, then a line" "$status|$(json_lines '[d.get("error"), d.get("F")]' <"$work/stdout")|$(cat "$work/stderr")" \
    "2|['这一行超过 4096 个字符，太长，没有读', None]
[None, '14.64 KHZ']|"

# JSON echoes each character as typed, escaped as JSON escapes it; a byte-order mark at a
# text's start is a character of it. No control character reaches the terminal raw.
run --calc --json -- $'\ufeff103\x7f' $'10\xc2\x85' $'100\x1b'
check "--json: the texts as typed" "$(json_field 'ascii(d["ct"]), ascii(d["rt"]), ascii(d["rd"])')" \
    "'\\ufeff103\\x7f' '10\\x85' '100\\x1b'"
check "--json: no control character written" "$(controls "$work/stdout")" 0
batch $'103\x7f 10\xc2\x85 100' --json
check "batch --json: the texts as typed" "$(json_lines 'ascii(d["ct"]), ascii(d["rt"])' <<<"$out")" \
    "'103\\x7f' '10\\x85'"

# A unit spelled out in letters is read by no box: said how to write it, in the batch too.
run --calc 103 10kohm 100Ohm
check "--calc: ohm spelled out" "$status|$out|$err" "0|非数字
非数字|⚠ RT 10kohm 读不出：单位写作 Ω 或不写，10 kΩ 应写作 10 或 10kΩ
⚠ RD 100Ohm 读不出：单位写作 Ω 或不写，100 Ω 应写作 100 或 100Ω"
batch '103 4.7KOhms 100' --json
check "batch --json: ohm spelled out, in the answer and on stderr" \
    "$(json_lines 'd["misreadings"][0]["kind"]' <<<"$out")|$err" \
    "unitSpelledOut|⚠ 第 1 行 RT 4.7KOhms 读不出：单位写作 Ω 或不写，4.7 kΩ 应写作 4.7 或 4.7KΩ"

# A failed read ends the batch with status 1 and the reason; so does the first failed write,
# however much input is left: a full disk, a pipe closed with SIGPIPE ignored.
status=0
"$korvane" --calc - </ >"$work/stdout" 2>"$work/stderr" || status=$?
check "batch from a directory" "$status|$(cat "$work/stdout")|$(cat "$work/stderr")" "1||korvane: 无法读入标准输入：这是一个目录"
status=0
"$korvane" --calc - <&- >"$work/stdout" 2>"$work/stderr" || status=$?
check "batch from a closed stdin" "$status|$(cat "$work/stdout")|$(cat "$work/stderr")" "1||korvane: 无法读入标准输入：文件描述符无效（已关闭）"
status=0
yes '4700 10 100' | timeout 120 "$korvane" --calc - >/dev/full 2>"$work/stderr" || status=$?
check "endless batch to a full disk: ends at once" "$status|$(cat "$work/stderr")" "1|korvane: 无法写出输出：设备上没有空间"
check "endless batch to a pipe closed, SIGPIPE ignored" "$(python3 -c '
import os, signal, subprocess, sys
r, w = os.pipe()
os.close(r)
signal.signal(signal.SIGPIPE, signal.SIG_IGN)
feed = subprocess.Popen(["yes", "103 10 100"], stdout=subprocess.PIPE)
p = subprocess.run(sys.argv[1:], stdin=feed.stdout, stdout=w, stderr=subprocess.PIPE,
                   restore_signals=False, timeout=120)
feed.kill()
print(f"{p.returncode}|{p.stderr.decode()}", end="")
' "$korvane" --calc -)" "1|korvane: 无法写出输出：管道的读端已关闭"

# A program that writes a line and waits gets its answer, line by line; SIGINT, SIGTERM and
# SIGHUP mid-batch end it once the line it writes is out: whole lines, and the signal's status.
check "batch as a co-process: each answer as soon as its line" "$(python3 -c '
import select, subprocess, sys
p = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                     stderr=subprocess.DEVNULL)
for line in (b"103 10 100\n", b"4700 10 100\n"):
    p.stdin.write(line)
    p.stdin.flush()
    if not select.select([p.stdout], [], [], 120)[0]:
        sys.exit("no answer")
    print(p.stdout.readline().decode(), end="")
p.stdin.close()
print(p.wait())
' "$korvane" --calc -)" "14.64 KHZ	1.3 μs
3115. KHZ	6.11 ns
0"
check "batch waiting for its next line, stopped by SIGINT" "$(python3 -c '
import select, signal, subprocess, sys
p = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
p.stdin.write(b"103 10 100\n")
p.stdin.flush()
if not select.select([p.stdout], [], [], 120)[0]:
    sys.exit("no answer")
answer = p.stdout.readline().decode()
p.send_signal(signal.SIGINT)
status = p.wait(timeout=120)
print(answer + str(128 - status if status < 0 else status), end="")
' "$korvane" --calc -)" "14.64 KHZ	1.3 μs
130"
for signal in INT TERM HUP; do
    for mode in tsv json; do
        check "batch ($mode) stopped by SIG$signal: its status, whole lines" "$(python3 -c '
import json, os, signal, subprocess, sys, time
name, mode, program = sys.argv[1:4]
out = open(sys.argv[4], "w+b")
feed = subprocess.Popen(["yes", "103 10 100"], stdout=subprocess.PIPE)
p = subprocess.Popen([program, "--calc", "-"] + (["--json"] if mode == "json" else []),
                     stdin=feed.stdout, stdout=out, stderr=subprocess.DEVNULL)
while os.path.getsize(sys.argv[4]) < 100000 and p.poll() is None:
    time.sleep(0.005)
p.send_signal(getattr(signal, "SIG" + name))
status = p.wait(timeout=120)
feed.kill()
out.seek(0)
text = out.read().decode()
lines = text.split("\n")
whole = text.endswith("\n") and all(
    (json.loads(l)["F"] == "14.64 KHZ") if mode == "json" else l == "14.64 KHZ\t1.3 μs"
    for l in lines[:-1])
print(128 - status if status < 0 else status, whole)
' "$signal" "$mode" "$korvane" "$work/signalled")" "$((128 + $(kill -l "$signal"))) True"
    done
done

# A box holds 400 characters: --calc cuts a text there as the window does, and says so.
run --calc 1 4.3 110
uncut=$out
run --calc "1$(printf ' %.0s' {1..399})x" 4.3 110
check "--calc: a text cut at the box's length, and said" "$status|$out|$err" \
    "0|$uncut|⚠ CT 的文字超过 400 个字符，只留下了前 400 个"
run --calc --json 103 "10$(printf '0%.0s' {1..500})" 100
check "--json: the box cut" "$(json_field 'd["cut"], len(d["rt"])')" "['RT'] 400"

# Results before warnings: where both streams go to one place, the warning comes after.
check "a merged stream: the results first" "$("$korvane" --calc 4700 10 100 2>&1 | cat)" "3115. KHZ
6.11 ns
⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"

# A design: '#' lines first, the last of them naming the columns, then one line per candidate
# with eight fields apart by tabs. Checks what a designer relies on: as many lines as asked,
# within the dead time's deviation, best first by frequency error, and each line's F and T
# what --calc (and the window) give for its CT, RT and RD. Sets listing, all that it wrote,
# and data, the candidates' lines.
design() { # description, low and high bound of the dead time in s, options...
    local what=$1 low=$2 high=$3
    shift 3
    run --design "$@"
    check "$what: exit status and stderr" "$status|$err" "0|"
    listing=$out
    local header
    header=$(grep '^#' <<<"$listing" | tail -1)
    check "$what: the header names the columns" "$header" "# $(IFS=$'\t'; echo "${header_names[*]}")"
    check "$what: the '#' lines come first" \
        "$(grep -n -v '^#' <<<"$listing" | head -1 | cut -d: -f1)" \
        "$(($(grep -c '^#' <<<"$listing") + 1))"
    data=$(grep -v '^#' <<<"$listing")
    check "$what: as many fields a line as the header names" \
        "$(awk -F'\t' -v n="${#header_names[@]}" 'NF != n' <<<"$data")" ""
    check_that "$what: the question comes first" grep -qE '^# (振荡|每路输出)频率 .*；CT 误差 ' <<<"$(head -1 <<<"$listing")"
    check "$what: each row's frequency lies at or between its corners, the dead time too" \
        "$(named_fields 'f("最低频率/Hz") > f("频率/Hz") * 1.00001 || f("最高频率/Hz") < f("频率/Hz") * 0.99999 ||
            f("最短死区/s") > f("死区时间/s") * 1.00001 + 1e-300 || f("最长死区/s") < f("死区时间/s") * 0.99999 ||
            (f("数据手册近似式在误差范围外") != "是" && f("数据手册近似式在误差范围外") != "否")' <<<"$listing")" ""
    check "$what: dead times within $low–$high s" "$(named_fields \
        'f("死区时间/s") < '"$low"' * 0.999999 || f("死区时间/s") > '"$high"' * 1.000001' <<<"$listing")" ""
    check "$what: best first" "$(named_fields '{e = f("频率误差/%"); e = e < 0 ? -e : e}
        NR > 1 && e < last {print} {last = e}' <<<"$listing")" ""
    local ct rt rd f t mismatches=""
    while IFS=$'\t' read -r ct rt rd f t; do
        run --calc -- "$ct" "$rt" "$rd"
        [ "$out" = "$f"$'\n'"$t" ] || mismatches+="$ct $rt $rd: '$out' "
    done <<<"$(fields CT RT/kΩ RD/Ω F T <<<"$listing")"
    check "$what: each line's F and T are those of --calc" "$mismatches" ""
}
design "100 kHz, 0.5 μs" 450e-9 550e-9 --frequency 100k --dead-time 500n
check "100 kHz, 0.5 μs: ten candidates" "$(wc -l <<<"$data")" 10
check "100 kHz, 0.5 μs: the best" "$(fields CT RT/kΩ RD/Ω <<<"$listing" | head -1)" "332	4.3	110"
design "40 kHz at each output, 1 μs, E96 and E24, five" 0.9e-6 1.1e-6 \
    --frequency 40kHz --per-output --dead-time 1u --r-series e96 --c-series E24 --count 5
check "each output: five candidates" "$(wc -l <<<"$data")" 5
check "each output: F near 80 kHz" "$(fields F <<<"$listing" | grep -cvE '^(79|8[01])\.')" 0
check_that "E96: RT or RD with three significant digits" \
    grep -qE $'\t([1-9]\\.[0-9][1-9]|[1-9][0-9]\\.[1-9])\t' <<<"$data"
design "E12 and E6" 450e-9 550e-9 --frequency 100k --dead-time 0.5μs --r-series E12 --c-series E6
check "E6: every CT's digits in E6" "$(fields CT <<<"$listing" | cut -c1-2 | grep -cvE '^(10|15|22|33|47|68)$')" 0
check "E12: every RT's digits in E12" "$(fields RT/kΩ <<<"$listing" | tr -d . | sed 's/^0*//' |
    cut -c1-2 | grep -cvE '^(10|12|15|18|22|27|33|39|47|56|68|82)$')" 0
design "a deviation nothing meets" 0 1 --frequency 100k --dead-time 500n --deviation 0.1 --count 3
check_that "a deviation nothing meets: the line that says so" grep -q '^# 没有死区时间在' <<<"$listing"

# What a designer is told over the list: that nothing is close, and why; that a closer candidate
# was left out for its frequency beyond the datasheet's range; that RD 0 does not make the dead
# time 0. And a CT the designer has, in any form the CT box takes.
design "nothing close" 1.8e-6 2.2e-6 --frequency 400k --dead-time 2u
check "nothing close: said, with the error and the frequency reached" "$(grep -c \
    '^# 最接近的组合仍差 -60.107 %，元件误差也补不上：.*振荡频率最高只能到 159.5 KHZ$' <<<"$listing")" 1
design "a closer one beyond the range" 0.18e-6 0.22e-6 --frequency 400k --dead-time 0.2u
check "a closer one beyond the range: named" "$(grep '^# 已略去' <<<"$listing")" \
    "# 已略去更接近目标的 152 / 2.2 / 110（412.3 kHz）：振荡频率超出数据手册的 100 Hz–400 kHz"
check "within the range and near: no such lines" \
    "$(run --design --frequency 100k --dead-time 500n; grep -c '^# \(最接近\|已略去\|RD 为 0\)' <<<"$out")" 0
design "RD 0" 0 1e-9 --frequency 1k --dead-time 0
check_that "RD 0: the note" grep -q '^# RD 为 0：.*死区时间要用放电电阻 RD 来设定$' <<<"$listing"
for ct in 472 472J 4n7 4.7nF; do
    design "--ct $ct" 0.45e-6 0.55e-6 --frequency 100k --dead-time 500n --ct "$ct"
    check "--ct $ct: only 4.7 nF rows" "$(fields CT <<<"$listing" | sort -u)" 472
done
run --design --frequency 100k --dead-time 500n --ct 5u
check "--ct beyond the range: refused, naming the option" "$status|$err" \
    "2|korvane: --ct “5u”：CT 超出数据手册推荐范围 1 nF–200 nF"

# A CT given to the design is read as the CT box reads it, and warned about as the box is.
run --design --frequency 100k --dead-time 500n --ct 1.5 --count 1
check "--ct 1.5: the CT box's warning on stderr" "$status|$err" \
    "0|⚠ CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围"
run --design --frequency 1k --dead-time 1u --ct 1.5 --count 1
check "--ct 1.5 with a list: the list, and the warning on stderr" \
    "$status|$(grep -vc '^#' <<<"$out")|$err" \
    "0|1|⚠ CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围"
run --design --frequency 100k --dead-time 500n --ct 4700
check "--ct 4700: refused, and the misreading said" "$status|$err" \
    "2|korvane: --ct “4700”：CT 超出数据手册推荐范围 1 nF–200 nF
⚠ CT 按代码读：4700 即 47 pF；4700 pF 应写作 472 或 4n7"
run --design --frequency 100k --dead-time 500n --ct 472 --count 1
check "--ct 472: nothing on stderr" "$status|$err" "0|"
# RT and RD given get their boxes' warnings too, value by value; and so does the JSON mode.
run --design --frequency 100k --dead-time 500n --rt "4.3 4700" --rd "0.1;110" --count 1
check "--rt 4700, --rd 0.1: the boxes' warnings, after the refusal" "$status|$err" \
    "2|korvane: --rt “4.3 4700”：RT 超出数据手册推荐范围 2 kΩ–150 kΩ（4700）
⚠ RT 以 kΩ 计：4700 即 4.7 MΩ；4.7 kΩ 应写作 4.7 或 4k7
⚠ RD 以 Ω 计：0.1 即 0.1 Ω；100 Ω 应写作 100"
run --design --json --frequency 1k --dead-time 1u --ct 1.5 --count 1
check "--design --json --ct 1.5: the warning on stderr, as without --json" "$status|$err" \
    "0|⚠ CT 按代码读：1.5 即 100 nF；1.5 nF 应写作 152 或 1n5, 1.5 μF 超出 CT 范围"
run --design --json --frequency 100k --dead-time 500n --ct-tolerance abc
check "--design --json refused by a tolerance: its faults and no rows, as the lines have none" \
    "$status|$(json_field 'd["toleranceFaults"][0]["box"], len(d["rows"])')" "2|ctTolerance 0"
run --design --json --frequency 100k --dead-time 500n --r-series E7
check "--design --json with a series there is not: a document with the fault, no rows" \
    "$status|$(json_field 'd["faults"][0]["box"], d["faults"][0]["text"], len(d["rows"])')|$err" \
    "2|resistorSeries 只能是 E12、E24、E48、E96 或 E192 0|korvane: --r-series 只能是 E12、E24、E48、E96 或 E192"
# A dead time without a unit is read as seconds: said so where it is refused, with the prefixes.
run --design --frequency 100k --dead-time 500
check "--dead-time 500: read as seconds, said so" "$status|$err" \
    "2|korvane: --dead-time “500”：死区时间须短于振荡周期 10 μs；“500”没有单位，读作 500 s；若指 500 ns 或 500 μs，请写 500n 或 500u"
run --calc --ct 472 103 10 100
check "--ct with --calc: refused" "$status" 2

# The sign-off mode: at least D at every corner, the frequency within P %, ranked by the longest
# dead time; the example of 100 kHz with at least 400 ns.
run --design --frequency 100k --min-dead-time 400n --count 3
check "--min-dead-time: the question" "$status|$(head -1 <<<"$out")" \
    "0|# 振荡频率 100 kHz；死区时间至少 400 ns，最坏频率误差 ±10% 以内；本程序公式；CT E12、RT 和 RD E24；CT 误差 ±5%、电阻误差 ±1%"
check "--min-dead-time: the three best and their worst cases" \
    "$(fields CT RT/kΩ RD/Ω 最短死区/s 最长死区/s 最坏频率误差/% <<<"$out" | tr '\t' ' ')" "332 4.3 100 4.03475e-07 4.54954e-07 7.00806
222 6.8 150 4.03475e-07 4.54954e-07 9.78441
682 2.2 51 4.24015e-07 4.78116e-07 9.97252"
run --design --frequency 100k --min-dead-time 400n --max-frequency-error 1 --count 2
check_that "a bound nothing meets: said over the rows that reach the floor" \
    grep -q '^# 没有最短死区时间至少 400 ns 且最坏频率误差在 ±1% 以内的组合' <<<"$out"
check "a bound nothing meets: still a list, exit 0" "$status|$(grep -vc '^#' <<<"$out")" "0|2"
run --design --frequency 100k --min-dead-time 400n --ct-tolerance ±10% --r-tolerance 2% --count 1
check_that "the tolerances: in the question" grep -q 'CT 误差 ±10%、电阻误差 ±2%' <<<"$(head -1 <<<"$out")"
check "the tolerances: the corners of the best" "$(named_fields '{printf "%.4f\n", f("最长死区/s") / f("最短死区/s")}' <<<"$out")" \
    "$(awk 'BEGIN {printf "%.4f\n", (1.1 * 1.02) / (0.9 * 0.98)}')"
run --design --frequency 100k --dead-time 500n --formula datasheet --count 1
check_that "--formula datasheet: the line names it" grep -q '^# 按数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD)) 排序；F 为本程序公式的频率' <<<"$out"
check "--formula datasheet: the ranked frequency is the datasheets'" \
    "$(named_fields '{print (f("数据手册近似式频率/Hz") == f("频率/Hz"))}' <<<"$out")" 1
run --design --frequency 100k --dead-time 500n --ct "472; 332" --rt "4k7 4.3;3" --rd "82 110" --count 100
check "lists of the parts one has: only those" \
    "$(fields CT RT/kΩ RD/Ω <<<"$out" | sort -u | tr '\t\n' ' ;')" \
    "332 3 110;332 4.3 110;332 4.7 110;472 3 82;472 4.3 82;472 4.7 82;"
check_that "lists of the parts one has: in the question" grep -q '已有 CT：472 332；已有 RT：4k7 4.3 3；已有 RD：82 110$' <<<"$(head -1 <<<"$out")"
run --design --frequency 100k --dead-time 500n --rt "$(seq -s ' ' 2 0.5 126)" --count 1
check "a long list in the question: its echo cut as every echo is" \
    "$status|$(head -1 <<<"$out" | sed 's/.*；已有 RT：//')" "0|2.0 2.5 3.0 3.5 4.0 …"

# The parts one chose, checked: one row and its verdict on the second line, exit 0 either way.
run --design --frequency 100k --min-dead-time 400n --ct 332 --rt 4.3 --rd 100
check "one circuit at P 10: the verdict" "$status|$(sed -n 2p <<<"$out")|$(grep -vc '^#' <<<"$out")" \
    "0|# 满足：最短死区时间比至少 400 ns 多 3.4745 ns，最坏频率误差比 ±10% 少 2.992 %|1"
run --design --frequency 100k --min-dead-time 400n --ct 332 --rt 4.3 --rd 100 --max-frequency-error 5
check "one circuit at P 5: does not meet, exit 0" "$status|$(sed -n 2p <<<"$out" | sed 's/。.*//')" \
    "0|# 不满足：最坏频率误差超出 ±5%"
run --design --frequency 100k --min-dead-time 400n --ct 332 --rt 4.3 --rd 100 --max-frequency-error 5 --json
check "one circuit at P 5: the verdict in the JSON" \
    "$(python3 -c 'import json, sys; v = json.load(sys.stdin)["verdict"]; print(v["meets"], "%.5g" % v["deadTimeMargin"], "%.4g" % v["frequencyMargin"])' <<<"$out")" \
    "False 3.4745e-09 -0.02008"
run --design --frequency 92k --dead-time 500n --ct "332 3n3" --rt "4.7 4k7 3.3" --rd "110 110"
check "a list whose range misses the target: its rows, not refused" \
    "$status|$(grep -v '^#' <<<"$out" | head -1 | cut -f1-3,6)" "0|332	4.7	110	0.055"

# A board measured: every frequency takes k_f, the line over the list says it.
run --design --frequency 100k --min-dead-time 400n --board-ct 332 --board-rt 4.3 --board-rd 100 \
    --measured-frequency 93.1k --count 3
check_that "a board measured: the factors over the list" grep -q \
    '^# 按实测电路 332 / 4.3 / 100 校准：振荡频率实测 93.1 kHz，k_f = 0.9251（本程序公式），k_d = 1；' <<<"$out"
check "a board measured: the ranked frequency is k_f times F's" \
    "$(grep -v '^#' <<<"$out" | head -1 | cut -f1-3,9)" "102	13	330	101222"
while IFS='|' read -r what reason arguments; do
    read -ra argv <<<"$arguments"
    run --design --frequency 100k --min-dead-time 400n --board-ct 332 --board-rt 4.3 --board-rd 100 "${argv[@]}"
    check "$what: exit status, stdout" "$status|$out" "2|"
    check_that "$what: the reason ($reason)" grep -q -- "$reason" <<<"$err"
done <<'EOF'
an output measured|k_f = 0.4625，不在 0.5–2 之内：量的是否一路输出？|--measured-frequency 46.55k
a frequency twice the formula's|--measured-frequency “250k”：实测频率与本程序公式之比 k_f = 2.484|--measured-frequency 250k
a dead time a quarter of the formula's|k_d = 0.2331|--measured-frequency 93.1k --measured-dead-time 100n
a board without its frequency|--measured-frequency “”：实测频率未填写|--count 3
EOF

# The trimmer: the smallest first, its value and settings in the last three fields.
run --design --frequency 100k --min-dead-time 400n --trim --count 3
check "--trim: the three best, trimmer and settings in kΩ" \
    "$status|$(grep -v '^#' <<<"$out" | cut -f1-3,17-19 | tr '\t' ' ')" "0|472 2.4 91 1 0.599044 0.249514
472 2.4 100 1 0.581581 0.210942
332 3 100 2 1.32881 0.900433"
check "--trim: nineteen fields, the trimmer's named last" \
    "$(grep '^# CT' <<<"$out" | cut -f17-)|$(grep -v '^#' <<<"$out" | awk -F'\t' 'NF != 19')" \
    "微调电阻/kΩ	本程序公式调到/kΩ	数据手册近似式调到/kΩ|"
run --design --frequency 100k --min-dead-time 400n --trim --count 1 --json
check "--trim: the JSON's trimmer and settings in ohms" \
    "$(python3 -c 'import json, sys; r = json.load(sys.stdin)["rows"][0]; print(r["trimmer"], round(r["trimSetting"]["program"], 3), round(r["trimSetting"]["datasheet"], 3), r["cornersOutsideRange"])' <<<"$out")" \
    "1000 599.044 249.514 False"
run --design --frequency 100k --min-dead-time 400n --rank frequency --count 3
check "--rank frequency: the least worst error first" \
    "$(grep -v '^#' <<<"$out" | cut -f14)" "$(grep -v '^#' <<<"$out" | cut -f14 | sort -g)"

# A design refused: its reason alone on stderr, nothing on stdout, exit status 2.
longlist=$(seq -s ' ' 1 251)
while IFS='|' read -r what reason arguments; do
    read -ra argv <<<"${arguments/LONGLIST/__}"
    argv=("${argv[@]/#__/$longlist}")
    run --design "${argv[@]}"
    check "$what: exit status, stdout, lines on stderr" "$status|$out|$(wc -l <<<"$err")" "2||1"
    check_that "$what: the reason ($reason)" grep -q -- "$reason" <<<"$err"
done <<'EOF'
frequency beyond the datasheet|须在 100 Hz–400 kHz 之内|--frequency 1M --dead-time 500n
dead time beyond the period|须短于振荡周期 10 μs|--frequency 100k --dead-time 20u
negative dead time|不能为负|--frequency 100k --dead-time -5n
a frequency that does not read|频率读不出|--frequency 100x --dead-time 500n
a time given as the frequency|单位应为 Hz|--frequency 500ns --dead-time 500n
a count of none|--count “0”：数目须在 1 到 1000 之间|--frequency 100k --dead-time 500n --count 0
a deviation below zero|--deviation “-5”：|--frequency 100k --dead-time 500n --deviation -5
a dead time beyond the period, named|--dead-time “20u”：|--frequency 100k --dead-time 20u
a count with a fraction|须为整数|--frequency 100k --dead-time 500n --count 1.5
a series there is not|E12、E24、E48、E96 或 E192|--frequency 100k --dead-time 500n --r-series E7
an RT beyond the datasheet, in a list|RT 超出数据手册推荐范围 2 kΩ–150 kΩ（200）|--frequency 100k --dead-time 500n --rt 4.7;200
an RD that does not read|RD 不是数字|--frequency 100k --dead-time 500n --rd abc
a tolerance that does not read|--ct-tolerance “x”：CT 误差读不出|--frequency 100k --dead-time 500n --ct-tolerance x
a tolerance of 100 %|--r-tolerance “100”：电阻误差超出范围|--frequency 100k --min-dead-time 400n --r-tolerance 100
a floor no part reaches|达不到至少 200 μs|--frequency 1k --min-dead-time 200u
a bound that does not read|--max-frequency-error “x”：频率误差上限读不出|--frequency 100k --min-dead-time 400n --max-frequency-error x
an order there is not|--rank 只能是 dead-time 或 frequency|--frequency 100k --min-dead-time 400n --rank duty
a list of separators alone|--ct “;;;”：CT 的列表中没有值|--frequency 100k --dead-time 500n --ct ;;;
a list too long|--rd “1 2 3 4 5 6 7 8 9 10…”：RD 的列表最多 250 个值，给了 251 个|--frequency 100k --dead-time 500n --rd LONGLIST
EOF

# Command lines the program cannot use: the reason, and where the usage is told, on stderr in
# two lines; exit status 2.
while IFS='|' read -r what reason arguments; do
    read -ra argv <<<"$arguments"
    run "${argv[@]}"
    check "$what: exit status" "$status" 2
    check "$what: nothing on stdout" "$out" ""
    check_that "$what: the reason ($reason)" grep -q -- "$reason" <<<"$(head -1 <<<"$err")"
    check "$what: two lines, the last where the usage is" \
        "$(wc -l <<<"$err")|$(tail -1 <<<"$err")" "2|用 korvane --help 查看用法"
done <<'EOF'
unknown option|没有这个选项：--bogus|--bogus
unknown short option|没有这个选项：-x|--calc -x 103 10 100
-v, which is not --version|没有这个选项：-v|-v
a value missing|--frequency 后面缺少值|--design --dead-time 500n --frequency
a value to an option that takes none|--help 不带值|--help=yes
--json alone|--json 只与 --calc 或 --design 一起用|--json
--explain with a batch|--explain 不与 --calc - 一起用|--calc --explain -
two values for --calc|三个值|--calc 103 10
four values for --calc|三个值|--calc 103 10 100 1
a value without a mode|多余的参数“103”；要计算，请写 korvane --calc CT RT RD|103
three values without a mode|要计算，请写 korvane --calc 103 10 100$|103 10 100
an option taken for a value|--frequency 后面缺少值：“--dead-time”是下一个选项|--design --frequency --dead-time 500n
an option taken for a value, last|--dead-time 后面缺少值：“--count”是下一个选项|--design --frequency 100k --dead-time --count 3
an option near a known one|没有这个选项：--calk；是不是 --calc？|--calk 103 10 100
an option begun|没有这个选项：--freq；是不是 --frequency？|--design --freq 100k --dead-time 500n
two letters swapped|是不是 --design？|--desing --frequency 100k --dead-time 500n
no mode|--calc 或 --design|--count 3
both modes|只能选一个|--calc --design 103 10 100
a design option with --calc|只与 --design 一起用|--calc --frequency 100k 103 10 100
--explain without --calc|只与 --calc 一起用|--explain 103 10 100
--explain with --design|只与 --calc 一起用|--design --explain --frequency 100k --dead-time 500n
a design without its dead time|--dead-time|--design --frequency 100k
a design with values|多余的参数|--design --frequency 100k --dead-time 500n 103
both dead times|--dead-time 和 --min-dead-time 只能选一个|--design --frequency 100k --dead-time 500n --min-dead-time 400n
a deviation with a floor|--deviation 只与 --dead-time 一起用|--design --frequency 100k --min-dead-time 400n --deviation 5
a bound with a target|--max-frequency-error 只与 --min-dead-time 一起用|--design --frequency 100k --dead-time 500n --max-frequency-error 5
a formula there is not|--formula 只能是 program 或 datasheet|--design --frequency 100k --dead-time 500n --formula exact
a sign-off option with --calc|只与 --design 一起用|--calc --min-dead-time 400n 103 10 100
a bound with a trimmer|--max-frequency-error 不与 --trim 一起用|--design --frequency 100k --min-dead-time 400n --trim --max-frequency-error 5
a trimmer's tolerance without it|--trim-tolerance 只与 --trim 一起用|--design --frequency 100k --min-dead-time 400n --trim-tolerance 10
an order with a target|--rank 只与 --min-dead-time 一起用|--design --frequency 100k --dead-time 500n --rank frequency
a dead time measured alone|--measured-dead-time 须与 --measured-frequency 一起用|--design --frequency 100k --dead-time 500n --measured-dead-time 500n
EOF

# Output that cannot be written is a failure: one line on stderr where that can be written,
# exit status 1. stdout to a full disk, stdout closed, stderr full with something for it.
write_fails() { # description, expected reason ('' where stderr is the one that fails), how...
    local what=$1 said=$2 how=$3
    shift 3
    status=0
    case $how in
    full) "$korvane" "$@" >/dev/full 2>"$work/stderr" </dev/null || status=$? ;;
    closed) "$korvane" "$@" >&- 2>"$work/stderr" </dev/null || status=$? ;;
    stderr-full) "$korvane" "$@" >"$work/stdout" 2>/dev/full </dev/null || status=$? ;;
    esac
    check "$what ($how): exit status" "$status" 1
    if [ "$how" = stderr-full ]; then return; fi
    check "$what ($how): one line on stderr, saying why" \
        "$(wc -l <"$work/stderr"):$(grep -c "^korvane: 无法写出输出：$said\$" "$work/stderr")" "1:1"
}
for how in full closed; do
    said=$([ $how = full ] && echo '设备上没有空间' || echo '文件描述符无效（已关闭）')
    write_fails "--calc" "$said" $how --calc 103 10 100
    write_fails "--help" "$said" $how --help
    write_fails "--version" "$said" $how --version
    write_fails "--design, 1000 rows" "$said" $how --design --frequency 100k --dead-time 500n \
        --count 1000
done
write_fails "--calc with a warning" "" stderr-full --calc 4700 10 100
write_fails "a usage error" "" stderr-full --bogus
# A reader that stops early ends the program quietly: by SIGPIPE (141), nothing on stderr. The
# pipe's reading end is closed before the program starts, so that it meets a closed pipe.
status=$(python3 -c '
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
p = subprocess.run(sys.argv[1:], stdout=w, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
print(f"{-p.returncode + 128 if p.returncode < 0 else p.returncode}:{p.stderr.decode()}")
' "$korvane" --calc 103 10 100)
check "a pipe closed early: SIGPIPE, nothing said" "$status" "141:"

# What the program repeats of an argument is cut to a readable length and never steers the
# terminal: control characters go out as their pictures, on stderr and stdout alike.
run --design --frequency $'\e]0;pwned\a\e[31mX' --dead-time 500n
check "an escape sequence in an option: refused, no control character written" \
    "$status:$(controls "$work/stdout" "$work/stderr")" "2:0"
check_that "an escape sequence in an option: shown as pictures" grep -qF '␛]0;pwned␇␛[31mX' <<<"$err"
run --calc -- $'1\e[2J03' 10 100
check "a control character in --calc's value: none on stdout or stderr" \
    "$(controls "$work/stdout" "$work/stderr")" 0
run $'\e[2J'
check_that "an argument that is not an option: its control characters shown" \
    grep -qF '␛[2J' <<<"$err"
digits=$(printf '1%.0s' {1..1000})
run --calc "4.7$digits" 10 100
check "a 1000-digit CT: cut as the box cuts it, its echo cut" "$err" \
    "⚠ CT 的文字超过 400 个字符，只留下了前 400 个
⚠ CT 按代码读：4.711111111111111111… 即 40 pF；4.71111 nF 应写作 4n71111"
run --calc 103 10 "0.${digits:0:47}"
check "a 47-digit RD: the value suggested with six digits" "$err" \
    "⚠ RD 以 Ω 计：0.111111111111111111… 即 0.111111 Ω；111.111 Ω 应写作 111.111"

# Values too small for a double: said so, not called zero.
run --calc --explain 103 1e-400 1e-400
check "RT and RD of 1e-400: the hints say they are too small" \
    "$(sed -n 4,5p <<<"$out")" "RT  RT 太小，超出可表示的范围
RD  太小，超出可表示的范围，读作 0 Ω"

# Every value that reads as options gets the word on where a negative value belongs; a count
# beyond any count gets the count's range; an option is given once.
run --calc nan inf -inf
check_that "--calc nan inf -inf: where a negative value belongs" grep -q -- '负数请写在 -- 之后' <<<"$err"
for count in 1e9 9223372036854775808 1e400 -1e400; do
    run --design --frequency 100k --dead-time 500n --count "$count"
    check "--count $count: the count's range" "$status|$err" "2|korvane: --count “$count”：数目须在 1 到 1000 之间"
done
while IFS='|' read -r name arguments; do
    read -ra argv <<<"$arguments"
    run "${argv[@]}"
    check "--$name given twice: refused" "$status|$out|$(head -1 <<<"$err")" \
        "2||korvane: --$name 只能给一次"
done <<'EOF'
frequency|--design --frequency 100k --frequency 50k --dead-time 500n
dead-time|--design --frequency 100k --dead-time 500n --dead-time=1u
count|--design --frequency 100k --dead-time 500n --count 3 --count=3
calc|--calc --calc 103 10 100
help|-h --help
EOF

# The command line loads no window library: no QtGui, QtWidgets, X11, xcb, EGL, OpenGL or font
# library, whatever it is asked (the loader's own account of what it loads).
while IFS='|' read -r what arguments; do
    read -ra argv <<<"$arguments"
    input='103 10 100'
    environment=(LD_DEBUG=libs)
    run "${argv[@]}"
    environment=()
    unset input
    loaded=$(sed -n 's/.*calling init: //p' <<<"$err" | sort -u)
    check_that "$what: libraries loaded, as the loader says" test -n "$loaded"
    check "$what: no window library loaded" \
        "$(grep -E 'libQt6(Gui|Widgets|XcbQpa|DBus)|libX|libxcb|libEGL|libGL|libfontconfig|libfreetype|libharfbuzz' <<<"$loaded" || true)" ""
done <<'EOF'
--version|--version
--help|--help
--calc|--calc 103 10 100
the batch|--calc -
--design|--design --frequency 100k --dead-time 500n
a usage error|--bogus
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
