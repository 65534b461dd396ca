#!/bin/bash
# Reads the built program with readelf and checks the hardening a release build promises.
# Usage: hardening.sh PROGRAM [BUILD_DIR]; with the build folder it also installs the program
# under /usr into a scratch folder and reads the installed one.
set -euo pipefail
program=$1
commands=${2:-$(dirname "$program")}/compile_commands.json
. "$(dirname "$0")/checks.sh"
header=$(readelf -h "$program")
dynamic=$(readelf -d "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
# The compiler's command lines, recorded in the program by -frecord-gcc-switches.
switches=$(readelf -p .GCC.command.line "$program" 2>/dev/null || true)

check_that "position-independent executable" grep -q 'DYN (Position-Independent Executable' <<<"$header"
check_that "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
check_that "immediate binding (BIND_NOW)" grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"
check_that "read-only relocations (GNU_RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
stack=$(grep GNU_STACK <<<"$segments" || true)
check_that "stack not executable" test -n "$stack" -a -z "$(grep RWE <<<"$stack" || true)"
check_that "stack protector in use" grep -q '__stack_chk_fail' <<<"$symbols"
check_that "built with -fstack-protector-strong" grep -q -- '-fstack-protector-strong' <<<"$switches"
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
check_that "sources built with _FORTIFY_SOURCE=2" fortified
check_that "built optimised, as fortification needs" grep -qE -- '-O[123s]' <<<"$switches"

# The load path: every RUNPATH entry a folder that exists, given by its full path (an empty
# entry or a relative one makes the loader search the current folder for every library).
runpath=$(sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
real_folders() { # a colon-separated list, possibly empty
    local list=$1 entry
    [ -z "$list" ] && return 0
    [[ $list != :* && $list != *: && $list != *::* ]] || return 1
    local IFS=:
    for entry in $list; do
        [[ $entry == /* || $entry == '$ORIGIN'* ]] || return 1
        [ -d "${entry/\$ORIGIN/$(dirname "$program")}" ] || return 1
    done
}
check_that "RUNPATH holds only real folders ('$runpath')" real_folders "$runpath"
# Qt is built with reduced relocations: its code reaches its own data directly, so a copy of
# that data in the program (a copy relocation) is data Qt never sees.
qt_copies=$(readelf -rW "$program" | grep -E 'R_[A-Z0-9_]+_COPY.*@Qt_' || true)
check_that "no copy relocations against Qt's data" test -z "$qt_copies"
# The window's library, where the program loads one: hardened as the program is.
library=$(dirname "$program")/korvane-window.so
if [ -f "$library" ]; then
    library_dynamic=$(readelf -d "$library")
    library_segments=$(readelf -lW "$library")
    check_that "window library: immediate binding" grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$library_dynamic"
    check_that "window library: read-only relocations" grep -q 'GNU_RELRO' <<<"$library_segments"
    check_that "window library: stack not executable" \
        test -z "$(grep GNU_STACK <<<"$library_segments" | grep RWE || true)"
    check_that "window library: stack protector in use" grep -q '__stack_chk_fail' <<<"$(readelf --dyn-syms -W "$library")"
    check_that "window library: exports its entry alone" test \
        "$(readelf --dyn-syms -W "$library" | awk '$5 != "LOCAL" && $7 != "UND" && NR > 3 {print $8}' | grep -v '^_' | tr '\n' ' ')" = "korvane_run_window "
fi

if [ -n "${2:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    installed=$scratch/usr/bin/$(basename "$program")
    install_usr() { DESTDIR=$scratch cmake --install "$1" --prefix /usr >/dev/null && test -x "$installed"; }
    check_that "installs under /usr" install_usr "$2"
    check_that "installed under /usr, no RUNPATH: the system's folders hold all it needs" \
        test -z "$(readelf -d "$installed" 2>/dev/null | grep -E 'RUNPATH|RPATH' || true)"
fi

checks_done
