#!/bin/bash
# Runs every console example of the README as a new user would copy it, and compares what the
# program writes with what the README shows. An example is a line "$ command" in a ```console
# block; the lines under it, up to the next "$ " line or the block's end, are its output,
# standard output and then standard error, as a terminal shows them. Each runs in bash, in the
# C.UTF-8 locale, with the program under test first on PATH; a file an example reads is
# looked for in the README's folder. Nothing is left out of an output.
# Usage: readme.sh KORVANE README
set -uo pipefail
korvane=$1
readme=$2
. "$(dirname "$0")/checks.sh"
export LC_ALL=C.UTF-8
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$(cd "$(dirname "$korvane")" && pwd)/$(basename "$korvane")" "$bin/korvane"

# The examples, each as its command line, a newline and its output, ended by a NUL.
examples() {
    awk 'BEGIN { ORS = "" }
        /^```console$/ { inside = 1; next }
        /^```/ && inside { if (command != "") print command "\n" output "\0"; inside = 0; command = ""; next }
        !inside { next }
        /^\$ / { if (command != "") print command "\n" output "\0"; command = substr($0, 3); output = ""; next }
        { output = output $0 "\n" }
    ' "$readme"
}

count=0
while IFS= read -r -d '' example; do
    command=${example%%$'\n'*}
    expected=${example#*$'\n'}
    actual=$(cd "$(dirname "$readme")" && PATH="$bin:$PATH" bash -c "$command" 2>&1; echo .)
    actual=${actual%.}
    count=$((count + 1))
    if [ "$actual" = "$expected" ]; then
        passed "the README's \$ $command"
    else
        failed "the README's \$ $command"
        diff <(printf '%s' "$expected") <(printf '%s' "$actual") | sed 's/^/    /' | head -20
    fi
done < <(examples)
check_that "the README has console examples" test "$count" -gt 10
checks_done
