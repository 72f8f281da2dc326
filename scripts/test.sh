#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test.
# The tests that need a display start their own X server or Wayland compositor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

build() {  # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j 2
}

build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j 2
