#!/bin/bash
# Reads the built program with readelf and checks the hardening a release build promises.
# Usage: hardening.sh PROGRAM
set -euo pipefail
program=$1
passes=0
failures=0
check() { # description, command...
    local what=$1
    shift
    if "$@"; then
        echo "ok - $what"
        passes=$((passes + 1))
    else
        echo "not ok - $what"
        failures=$((failures + 1))
    fi
}
header=$(readelf -h "$program")
dynamic=$(readelf -d "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
# The compiler's command lines, recorded in the program by -frecord-gcc-switches.
switches=$(readelf -p .GCC.command.line "$program" 2>/dev/null || true)
comment=$(readelf -p .comment "$program" 2>/dev/null || true)

check "position-independent executable" grep -q 'DYN (Position-Independent Executable' <<<"$header"
check "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
check "immediate binding (BIND_NOW)" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"
check "read-only relocations (GNU_RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
stack=$(grep GNU_STACK <<<"$segments" || true)
check "stack not executable" test -n "$stack" -a -z "$(grep RWE <<<"$stack" || true)"
check "stack protector in use" grep -q '__stack_chk_fail' <<<"$symbols"
check "built with -fstack-protector-strong" grep -q -- '-fstack-protector-strong' <<<"$switches"
check "built with _FORTIFY_SOURCE=2" grep -q -- 'korvane: _FORTIFY_SOURCE=2' <<<"$comment"
check "built optimised, as fortification needs" grep -qE -- '-O[123s]' <<<"$switches"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
