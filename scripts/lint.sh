#!/bin/sh
# clang-tidy over the program's own sources, with the compile commands of a build
# (the default build unless one is named: lint.sh BUILD_DIR), JOBS files at a time.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
cd "$root"
# One file a process: the files are few and each takes seconds.
# Windows-only files are not in this build's compile commands.
ls calc/*/*.cpp window/*.cpp app/*.cpp main.cpp 2>/dev/null | grep -v '_win\.cpp$' |
    xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p "$build"
