#!/bin/bash
# The release program is the link-time optimised one that ships: it was linked so, has no copy
# relocations, and starts: its window appears, and closing it ends the program with status 0.
# Usage: lto.sh PROGRAM BUILD_DIR
set -euo pipefail
korvane=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)

. "$here/realwindow/program.sh"

check_that "linked with link-time optimisation" grep -q -- '-flto' "$build/CMakeFiles/korvane.dir/link.txt"
copies=$(readelf -rW "$korvane" | grep -E 'R_[A-Z0-9_]+_COPY' || true)
check_that "no copy relocations" test -z "$copies"

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
if start_program; then
    passed "the window appears"
    close_program
    check "the close box ends it with status 0" "$status" 0
fi

checks_done
