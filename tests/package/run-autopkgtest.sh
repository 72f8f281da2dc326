#!/usr/bin/env bash
# Runs the package's autopkgtest on this machine, as a packager would:
#   autopkgtest OUT_DIR/<the .changes> -- null
# It installs the built package, starts the game from its menu entry on a
# private X server, then purges the package again. Exits 77 (skipped) when not
# root, or when a zoodlewump package is already installed, which this test
# must not replace or remove.
set -euo pipefail

out=$1
skip=77
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing the package needs root"
    exit $skip
fi
# One run at a time: two runs would install and remove under each other.
exec 9>/tmp/zoodlewump-autopkgtest.lock
flock -w 600 9 || { echo "FAIL: another autopkgtest of the game is still running" >&2; exit 1; }
if grep -q 'ok installed' < <(dpkg-query -W -f='${Status}' zoodlewump 2>/dev/null); then
    echo "SKIP: zoodlewump is already installed; not touching it"
    exit $skip
fi

# Other programs may be installing packages at the same time: wait for
# dpkg's lock rather than fail on it.
apt_config=$(mktemp /tmp/zoodlewump-apt.XXXXXX)
trap 'rm -f "$apt_config"' EXIT
echo 'DPkg::Lock::Timeout "600";' >"$apt_config"
export APT_CONFIG=$apt_config

changes=$(ls "$out"/*.changes)
# 0 means every test ran and passed; a skipped test (2) fails here too. The
# end-to-end autopkgtest is left out: the build tree's ctest runs the same
# suite on the same code, and twice would double CI's longest part.
autopkgtest "$changes" --skip-test=e2e -- null
