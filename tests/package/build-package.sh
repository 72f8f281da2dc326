#!/usr/bin/env bash
# Builds the source and binary packages with dpkg-buildpackage alone, from a
# clean copy of the source: the files git tracks plus the new ones it does not
# ignore, so work not yet committed is built too and no build folder comes
# along. The copies are new files, as in a fresh clone, so that dpkg-deb gives
# every one the changelog's time.
#   build-package.sh OUT_DIR [DPKG_BUILDPACKAGE_OPTIONS...]
# The copy goes to OUT_DIR/zoodlewump; the .dsc, .tar.xz, .deb, .buildinfo and
# .changes files land in OUT_DIR, and dpkg-buildpackage's output in
# OUT_DIR/build.log.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
shift
rm -rf "$out"
mkdir -p "$out/zoodlewump"
out=$(cd "$out" && pwd)

if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
        | xargs -0 -I{} sh -c '[ -e "$1" ] && cp --parents -P "$1" "$2" || true' sh {} "$out/zoodlewump")
else
    (cd "$source_dir" && tar --exclude='./build*' --exclude='./obj-*' --exclude=./debian/.debhelper -cf - .) \
        | tar -C "$out/zoodlewump" -xf -
fi

cd "$out/zoodlewump"
# A compiler cache (CMAKE_CXX_COMPILER_LAUNCHER=ccache) is welcome, but not its
# base folder: ccache would then hand the compiler relative source paths,
# which end up in the debug information, so a cached build would differ from
# an uncached one.
unset CCACHE_BASEDIR
if ! dpkg-buildpackage -us -uc -j2 "$@" >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log" >&2
    echo "FAIL: dpkg-buildpackage $* failed; the whole output is in $out/build.log" >&2
    exit 1
fi
ls "$out"/*.changes
