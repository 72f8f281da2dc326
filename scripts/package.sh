#!/usr/bin/env bash
# Builds the Debian package, and optionally tries it out on this machine.
#
#   scripts/package.sh [BUILD_DIR]
#       Configures and builds in BUILD_DIR (default: build-package) if needed,
#       then runs CPack there: BUILD_DIR/zoodlewump_<version>_<arch>.deb.
#   scripts/package.sh --install-test [BUILD_DIR]
#       The same, then as root: apt-get install ./<the .deb>, checks the
#       installed files, starts /usr/bin/zoodlewump under Xvfb, waits for the
#       board window and removes the package again. Exits 77 (skipped) when not
#       root or when a zoodlewump package is already installed, which this
#       script must not replace or remove.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")

install_test=false
if [[ "${1:-}" == "--install-test" ]]; then
    install_test=true
    shift
fi
build_dir=${1:-$source_dir/build-package}
skip=77
title="Gorvat's Zoodlewump!!!1"
app_id=net.gorvat.Zoodlewump

if $install_test; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "SKIP: installing the package needs root"
        exit $skip
    fi
    # One run at a time: two runs would install and remove under each other.
    exec 9>/tmp/zoodlewump-package-test.lock
    flock -w 300 9 || { echo "another package test is still running" >&2; exit 1; }
    if dpkg-query -W -f='${Status}' zoodlewump 2>/dev/null | grep -q 'ok installed'; then
        echo "SKIP: zoodlewump is already installed; not touching it"
        exit $skip
    fi
fi

if [[ ! -f "$build_dir/CPackConfig.cmake" ]]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOODLEWUMP_TESTS=OFF
fi
cmake --build "$build_dir" --target zoodlewump -- -j2
rm -f "$build_dir"/zoodlewump_*.deb
(cd "$build_dir" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb=$(ls "$build_dir"/zoodlewump_*.deb)
echo "Built $deb"
$install_test || exit 0

source "$here/lib/xvfb.sh"
game_pid=""
installed=false
cleanup() {
    if [[ -n "$game_pid" ]]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    stop_xvfb
    if $installed; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o DPkg::Lock::Timeout=120 zoodlewump >/dev/null
    fi
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=120 "$deb" >/dev/null
installed=true

expected=(
    /usr/bin/zoodlewump
    /usr/share/applications/$app_id.desktop
    /usr/share/metainfo/$app_id.metainfo.xml
    /usr/share/icons/hicolor/48x48/apps/$app_id.png
    /usr/share/icons/hicolor/256x256/apps/$app_id.png
)
for file in "${expected[@]}"; do
    [[ -f "$file" ]] || { echo "FAIL: the package did not install $file" >&2; exit 1; }
done

start_xvfb
/usr/bin/zoodlewump >/tmp/zoodlewump-package-test.log 2>&1 &
game_pid=$!
if ! window=$(wait_for_window "$title" 15); then
    echo "FAIL: the installed game showed no board window within 15 s" >&2
    cat /tmp/zoodlewump-package-test.log >&2
    exit 1
fi
# The desktop matches the running window to its menu entry by this class.
wm_class=$(xprop -id "$window" WM_CLASS)
grep -q "StartupWMClass=zoodlewump" /usr/share/applications/$app_id.desktop
[[ "$wm_class" == *'"zoodlewump"'* ]] || { echo "FAIL: unexpected $wm_class" >&2; exit 1; }
echo "OK: installed $deb, the board window came up ($(xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}')px), removed again"
