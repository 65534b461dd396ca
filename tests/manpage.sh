#!/bin/bash
# The manual page against --help: the same options, arguments, output and exit statuses, as
# the build writes the page from the help's own texts.
# Usage: manpage.sh KORVANE MANPAGE
set -euo pipefail
korvane=$1
page=$2
. "$(dirname "$0")/checks.sh"
export LC_ALL=C.UTF-8

# The terms of a section of the help, one a line: "--frequency <f>".
help_terms() { # section
    "$korvane" --help | sed -n "/^$1：\$/,/^\$/p" | sed -n 's/^  \([^ ].*\)$/\1/p' |
        sed 's/   .*//; s/  [^ ].*//'
}
# The terms of a section of the page, one a line: the bold line after each .TP.
page_terms() { # section
    sed -n "/^\\.SH \"*$1\"*\$/,/^\\.SH/p" "$page" | sed -n '/^\.TP$/{n;s/^\.B //;p}' |
        sed 's/\\-/-/g; s/\\e/\\/g'
}
for sections in "选项 OPTIONS" "参数 ARGUMENTS" "输出 OUTPUT" "退出状态 EXIT STATUS"; do
    read -r help_section page_section <<<"$sections"
    expected=$(help_terms "$help_section")
    check "the page's $page_section are the help's $help_section" "$(page_terms "$page_section")" "$expected"
done
check_that "the page has options" test "$(page_terms OPTIONS | wc -l)" -gt 10
# The help's examples, each command on a line of its own after "例：", are the page's.
help_examples=$("$korvane" --help | sed -n '/^例：$/,/^$/p' | sed -n 's/^  \(korvane.*\)$/\1/p' |
    sed 's/   .*//')
check "the page's EXAMPLES are the help's" "$(page_terms EXAMPLES)" "$help_examples"
check_that "the help has examples" test "$(wc -l <<<"$help_examples")" -ge 3
# The synopsis has a form for each way of asking: the window, --calc with three values or
# standard input, and --design with a dead time to meet or a floor for it.
synopsis=$(sed -n '/^\.SH SYNOPSIS$/,/^\.SH/p' "$page" | sed 's/\\-/-/g' |
    awk '/^\.br$/ { print line; line = ""; next } /^\.SH/ { next } { line = line " " $0 }
         END { print line }')
for form in "korvane\$" "korvane --calc .*CT RT RD" "korvane --calc .*-\$" \
    "korvane --design --frequency f --dead-time d" "korvane --design --frequency f --min-dead-time D"; do
    check_that "the synopsis has the form $form" grep -q -- "$(sed 's/ /.*/g' <<<"$form")" \
        <<<"$(sed 's/\.[A-Z]* //g; s/\.[A-Z]*$//; s/^ *//; s/  */ /g' <<<"$synopsis")"
done
# Chinese lines may leave groff no place to break a line; anything else it says is a fault.
if command -v groff >/dev/null; then
    check_quietly "groff reads the page without a warning" \
        bash -c '! groff -k -man -Tutf8 -Wbreak -z "$1" 2>&1 | grep .' _ "$page"
fi
checks_done
