#!/bin/bash
# Builds the program with link-time optimisation in a folder of its own (JOBS compilers at a
# time, all cores unless told) and checks that it starts: its window appears, and closing it
# ends the program with status 0.
# Usage: lto.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

cmake -S "$source_dir" -B "$work" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON >"$work.log" 2>&1 || { cat "$work.log"; exit 1; }
cmake --build "$work" --target korvane --parallel "${JOBS:-$(nproc)}" >>"$work.log" 2>&1 ||
    { cat "$work.log"; exit 1; }
korvane=$work/korvane

. "$here/realwindow/program.sh"

check_that "linked with link-time optimisation" grep -q -- '-flto' "$work/CMakeFiles/korvane.dir/link.txt"
copies=$(readelf -rW "$korvane" | grep -E 'R_[A-Z0-9_]+_COPY' || true)
check_that "no copy relocations" test -z "$copies"

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
if start_program; then
    passed "the window appears"
    close_program
    check "the close box ends it with status 0" "$status" 0
fi

checks_done
