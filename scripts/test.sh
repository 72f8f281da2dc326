#!/usr/bin/env bash
# Installs what is missing (all of debian/control's Build-Depends), builds the
# game and its tests, and runs every test, the Debian package's included.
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
# The end-to-end suite runs once, in the sanitizer build below: it plays the
# same game there, and memory faults on the window systems' paths show too.
# (scripts/release-check.sh runs it on the release build of Debian 13.)
ctest --test-dir build --output-on-failure -j 2 -LE '^e2e$'

# The same suite again, built with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer. Every report ends the process with an error, so the test
# that showed it fails. The suppressions cover third-party libraries only.
build build-sanitize -DZOODLEWUMP_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# The package tests are left out here: they build the packages with
# dpkg-buildpackage, whatever this build is, and the first run covers them.
ctest --test-dir build-sanitize --output-on-failure -j 2 -LE '^package$'
