#!/bin/bash
# Reads the built program with readelf and checks the hardening a release build promises.
# Usage: hardening.sh PROGRAM [COMPILE_COMMANDS]
set -euo pipefail
program=$1
commands=${2:-$(dirname "$program")/compile_commands.json}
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

check "position-independent executable" grep -q 'DYN (Position-Independent Executable' <<<"$header"
check "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
check "immediate binding (BIND_NOW)" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"
check "read-only relocations (GNU_RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
stack=$(grep GNU_STACK <<<"$segments" || true)
check "stack not executable" test -n "$stack" -a -z "$(grep RWE <<<"$stack" || true)"
check "stack protector in use" grep -q '__stack_chk_fail' <<<"$symbols"
check "built with -fstack-protector-strong" grep -q -- '-fstack-protector-strong' <<<"$switches"
# GCC records no -D in the program and the program makes no call that fortification would
# change, so the compile commands the build used tell whether its sources were fortified.
fortified() {
    python3 - "$commands" <<'PY'
import json, os, sys
entries = json.load(open(sys.argv[1]))
program = [e for e in entries if "/tests/" not in e["file"] and "/bench/" not in e["file"]
           and "/googletest/" not in e["file"]]
unfortified = [e["file"] for e in program
               if "-D_FORTIFY_SOURCE=2" not in e.get("command", " ".join(e.get("arguments", [])))]
for f in unfortified:
    print("    not fortified:", os.path.relpath(f))
sys.exit(1 if unfortified or not program else 0)
PY
}
check "sources built with _FORTIFY_SOURCE=2" fortified
check "built optimised, as fortification needs" grep -qE -- '-O[123s]' <<<"$switches"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
