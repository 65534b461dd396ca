#!/bin/sh
# clang-tidy over the program's own sources, with the compile commands of the default build.
set -eu
cd "$(dirname "$0")/.."
clang-tidy --quiet -p build/default calc/*.cpp window/*.cpp main.cpp
