#!/usr/bin/env bash
# Builds and tests the game on another Debian release, in a fresh system of
# that release made here with mmdebstrap, the way a new player's machine
# stands: the README's scripts/deps.sh installs what the leg needs, then the
# build (warnings are errors) and the leg's tests run. As root; the system
# lives under /var/tmp and is removed at the end, whatever happened.
#   scripts/release-check.sh RELEASE      13 or trixie, testing or forky, 12 or bookworm
# Every line of its report names the release; it exits non-zero when the leg failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

mirror=${ZOODLEWUMP_MIRROR:-http://deb.debian.org/debian}
case "${1:-}" in
    12 | bookworm) suite=bookworm name="Debian 12 (bookworm)" ;;
    13 | trixie) suite=trixie name="Debian 13 (trixie)" ;;
    testing | forky) suite=testing name="Debian testing (forky)" ;;
    *) echo "usage: $0 13|testing|12" >&2; exit 64 ;;
esac
say() { echo "[$name] $*"; }
fail() { echo "FAIL [$name]: $*" >&2; exit 1; }
[[ $(id -u) -eq 0 ]] || fail "making a system of another release needs root"

# What each leg runs. Every release: the build with warnings as errors, the
# unit, widget, desktop and picture tests, the package built with that
# release's tools and checked by its lintian. Debian 13, the stable release
# players have: the package's autopkgtest, and the end-to-end suite but for
# the cases listed below.
# The static analysis runs once, on the main leg's compiler (scripts/test.sh);
# the soak tests and the reproducibility check there too.
tests='^(unit|widgets|desktop|pictures|package)$'
skip=(package_reproducible package_deps_lists)
deps=build
# End-to-end cases a leg runs by name, on top of its labels (testing's below).
e2e_cases=()
case $suite in
    trixie)
        tests='^(unit|widgets|desktop|pictures|package|e2e)$'
        deps=test
        # End-to-end cases that fail on Debian 13 today (Qt 6.8.2, Orca 48,
        # mutter 48, KWin 6.3, weston 14), with what they report there. Each
        # is a behaviour of that release still to be handled; remove a case
        # here once it passes there.
        skip+=(
            # Once in 60 runs the board under Debian 13's fluxbox ended 2 px
            # above the middle: "board under fluxbox: frame middle not within
            # 1 px of the work area's" (its frame at 262,3, then 262,11, and
            # not on to 262,13); cause not yet found.
            e2e_x11_placement_fluxbox
        )
        ;;
    testing)
        deps=test
        skip+=(package_autopkgtest)
        # Testing, where a packager uploads: the end-to-end cases that its own
        # Qt (6.11), libwayland and Orca (51) change, not the whole suite,
        # whose window-manager and compositor tables Debian 13 runs. The board
        # news (an announcement from Qt 6.8 on) is a desktop test, run above.
        e2e_cases=(
            # Qt's Wayland platform: the board comes up, the flush before a
            # pause goes through Qt's own Wayland interface, the title bar
            # under weston, and the reader of this libwayland's debug log.
            wayland_board_comes_up
            wayland_face_during_pause
            wayland_title_bar_buttons
            wayland_log_reader
            # Qt's AT-SPI bridge, and the screen reader playing a whole game.
            x11_menu_press_through_atspi
            atspi_single_pick
            x11_screen_reader_game
        )
        # Of those, what fails on testing today, with what each reports there.
        skip+=(
            # "no window '^ZOMG PLZ HLP ME WIN GAEMZ!$' in 10 s" while taking the
            # reference sizes: testing's xkb-data (2.48) gives the function
            # keys a type whose first level is also reached with Alt
            # (map[Alt]= Level1), and its xdotool (3.20160805) takes that Alt
            # along (xev: Alt_L, then F1 in state 0x8): the game gets Alt+F1.
            e2e_wayland_title_bar_buttons
            # "mouse review did not read card 0": Orca 51 starts and speaks,
            # but says nothing for the card under the pointer.
            e2e_x11_screen_reader_game
            # Passes when the first deal gives a mismatch, else "no deal gave a
            # mismatch on the first two cards": its F2 for a new deal arrives
            # as Alt+F2, as above.
            e2e_atspi_single_pick
        )
        ;;
    *)
        skip+=(package_autopkgtest)
        ;;
esac

# mmdebstrap makes the system; install it where it is missing.
if ! command -v mmdebstrap >/dev/null; then
    say "installing mmdebstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap >/dev/null \
        || { apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap >/dev/null; } \
        || fail "cannot install mmdebstrap"
fi

root=$(mktemp -d "/var/tmp/zoodlewump-$suite.XXXXXX")
cleanup() {
    local status=$?
    umount -R "$root/proc" "$root/sys" "$root/dev" 2>/dev/null || umount -R -l "$root/proc" "$root/sys" "$root/dev" 2>/dev/null || true
    # Never remove the system while anything of the host is still mounted in it.
    if [[ -z $(findmnt -rn -o TARGET | grep -F "$root/" || true) ]]; then
        rm -rf --one-file-system "$root"
    else
        echo "FAIL [$name]: $root still has mounts; left in place" >&2
        status=1
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start=$SECONDS
mark() { say "$1 ($((SECONDS - start)) s so far)"; }

# Testing's Release file may be past its Valid-Until date on a mirror that
# lags; the test system (and only it) accepts that.
options=(--variant=apt --include=eatmydata --dpkgopt=force-unsafe-io)
[[ $suite != testing ]] || options+=(--aptopt='Acquire::Check-Valid-Until "false"')
mmdebstrap -q "${options[@]}" "$suite" "$root" "$mirror" || fail "mmdebstrap $suite failed"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mark "made a $suite system"

# The source as a fresh clone would have it, work not yet committed included.
mkdir -p "$root/src"
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard \
        | (cd "$source_dir" && xargs -0 -I{} sh -c '[ -e "$1" ] && cp --parents -P "$1" "$2" || true' sh {} "$root/src")
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$root/src" -xf -
fi

# What the X servers, the session bus and the package tools need of the host.
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"

inside() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
        bash -c "cd /src && $1"
}

inside "eatmydata scripts/deps.sh $deps >/tmp/deps.log 2>&1" \
    || { inside "tail -n 30 /tmp/deps.log" >&2 || true; fail "scripts/deps.sh $deps failed"; }
mark "installed what the leg needs ($(inside "dpkg-query -W | wc -l") packages)"
versions=$(inside "dpkg-query -W -f='\${Version}' qt6-base-dev; echo -n ', GCC '; gcc -dumpfullversion")
say "Qt $versions"

inside "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOODLEWUMP_BENCH=OFF -DZOODLEWUMP_WERROR=ON >/tmp/configure.log 2>&1" \
    || { inside "tail -n 30 /tmp/configure.log" >&2 || true; fail "configure failed"; }
inside "cmake --build build -j2 >/tmp/build.log 2>&1" \
    || { inside "grep -E -A5 'error|warning' /tmp/build.log | head -n 80; tail -n 20 /tmp/build.log" >&2 || true; fail "the build failed (warnings are errors)"; }
mark "built"

exclude="^($(IFS='|'; echo "${skip[*]}"))\$"
say "running ctest -L '$tests' -E '$exclude'"
# The package is built without its tests (nocheck): the build tree above ran
# the same unit and widget tests with this release's compiler and Qt, and a
# second build of them would cost the leg some minutes.
if ! inside "DEB_BUILD_OPTIONS=nocheck ctest --test-dir build -j2 --output-on-failure -L '$tests' -E '$exclude' >/tmp/ctest.log 2>&1"; then
    inside "cat /tmp/ctest.log" | sed "s/^/[$name] /" >&2 || true
    fail "tests failed"
fi
inside "sed -n '/tests passed/,\$p' /tmp/ctest.log" | sed "s/^/[$name] /"
if ((${#e2e_cases[@]} > 0)); then
    mark "tested"
    chosen="^e2e_($(IFS='|'; echo "${e2e_cases[*]}"))\$"
    say "running ctest -R '$chosen' -E '$exclude'"
    if ! inside "ctest --test-dir build --output-on-failure --no-tests=error -R '$chosen' -E '$exclude' >/tmp/ctest-e2e.log 2>&1"; then
        inside "cat /tmp/ctest-e2e.log" | sed "s/^/[$name] /" >&2 || true
        fail "end-to-end tests failed"
    fi
    inside "sed -n '/tests passed/,\$p' /tmp/ctest-e2e.log" | sed "s/^/[$name] /"
fi
mark "PASS"
