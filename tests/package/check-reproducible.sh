#!/usr/bin/env bash
# Builds the packages a second time, in another folder, at a later time, with
# the nocheck profile (no tests built) and without a compiler cache, and fails
# unless every .deb is byte for byte the one the first build made.
#   check-reproducible.sh FIRST_OUT_DIR SECOND_OUT_DIR
set -euo pipefail

first=$1 second=$2
here=$(dirname "$0")
# The second build compiles everything itself, so that a cached object
# cannot hide a difference.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
    DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    "$here/build-package.sh" "$second" -b --build-profiles=nocheck >/dev/null

status=0
count=0
for deb in "$first"/*.deb; do
    other=$second/$(basename "$deb")
    count=$((count + 1))
    if [[ ! -f $other ]]; then
        echo "FAIL: the second build made no $(basename "$deb")" >&2
        status=1
    elif ! cmp -s "$deb" "$other"; then
        echo "FAIL: $deb and $other differ" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope "$deb" "$other" >&2 || true
        else
            for d in "$deb" "$other"; do
                echo "== $d" >&2
                dpkg-deb --fsys-tarfile "$d" | tar -tvf - >&2
            done
        fi
        status=1
    fi
done
[[ $count -gt 0 ]] || { echo "FAIL: no .deb in $first" >&2; exit 1; }
[[ $status -eq 0 ]] && echo "OK: $count packages built in $first and in $second are identical"
exit $status
