# The counting of checks that the test scripts share; source it, and end the script with
# checks_done, which prints the tally and fails when any check did.

passes=0
failures=0

passed() {
    echo "ok - $1"
    passes=$((passes + 1))
}

failed() {
    echo "not ok - $1"
    failures=$((failures + 1))
}

# Holds when the value found is the one expected.
check() { # description, actual, expected
    if [ "$2" = "$3" ]; then passed "$1"; else failed "$1: got '$2', expected '$3'"; fi
}

# Holds when the command succeeds.
check_that() { # description, command...
    local what=$1
    shift
    if "$@"; then passed "$what"; else failed "$what"; fi
}

# Holds when the command succeeds; shows the command's output, indented, only when it fails.
check_quietly() { # description, command...
    local what=$1 output
    shift
    if output=$("$@" 2>&1); then
        passed "$what"
    else
        failed "$what"
        sed 's/^/    /' <<<"$output"
    fi
}

checks_done() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
