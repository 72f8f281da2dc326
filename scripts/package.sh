#!/usr/bin/env bash
# Builds the Debian package, and optionally tries it out on this machine.
#
#   scripts/package.sh [BUILD_DIR]
#       Configures and builds in BUILD_DIR (default: build-package), installs
#       into BUILD_DIR/deb-root and packs that with dpkg-deb:
#       BUILD_DIR/zoodlewump_<version>_<arch>.deb.
#   scripts/package.sh --check-reproducible [BUILD_DIR]
#       The same, then builds the package once more from a copy of the source
#       in another folder, and fails unless the two .deb files are identical.
#   scripts/package.sh --install-test [BUILD_DIR]
#       The same as the first, then as root: apt-get install ./<the .deb>,
#       checks the installed files and the hardening of the installed program,
#       starts the game the way its menu entry does under Xvfb, waits for the
#       board window and removes the package again. Exits 77 (skipped) when not
#       root or when a zoodlewump package is already installed, which this
#       script must not replace or remove.
#
# Builds are reproducible: file times in the package, and Qt's resource
# compiler, take SOURCE_DATE_EPOCH (the last commit's time unless set), and
# the compiler is told to leave the build folders' names out.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")

mode=build
case "${1:-}" in
    --install-test) mode=install-test; shift ;;
    --check-reproducible) mode=check-reproducible; shift ;;
esac
build_dir=${1:-$source_dir/build-package}
skip=77
title="Gorvat's Zoodlewump!!!1"
app_id=net.gorvat.Zoodlewump

if [[ $mode == install-test ]]; then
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

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null \
        || dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# build_deb SOURCE_DIR BUILD_DIR: prints the path of the .deb it made.
build_deb() {
    local src=$1 dir=$2
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    # The package takes its font from fonts-liberation2, so it builds in none;
    # the tests and the benchmark are not part of it.
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DZOODLEWUMP_DEBIAN_LAYOUT=ON -DZOODLEWUMP_BUNDLED_FONTS=OFF \
        -DZOODLEWUMP_TESTS=OFF -DZOODLEWUMP_BENCH=OFF >/dev/null
    # Qt's resource compiler records SOURCE_DATE_EPOCH, which changes with
    # every commit, but nothing tells the build to run it again: drop its output.
    find "$dir" -path '*/.rcc/qrc_*.cpp' -delete
    cmake --build "$dir" --target zoodlewump zoodlewump_docs -- -j2 >/dev/null

    local version project_version arch root=$dir/deb-root
    version=$(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version)
    project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
    if [[ "$version" != "$project_version" ]]; then
        echo "packaging/changelog is at $version but the project at $project_version" >&2
        return 1
    fi
    arch=$(dpkg --print-architecture)

    rm -rf "$root"
    DESTDIR=$root cmake --install "$dir" --strip >/dev/null
    # What dh_strip also drops: the compilers' version notes.
    strip --remove-section=.comment --remove-section=.note "$root/usr/games/zoodlewump"
    # Modes as Debian wants them, whatever the umask was.
    chmod -R u=rwX,go=rX "$root"

    # dpkg-shlibdeps insists on a debian/control beside it.
    local shlibs_dir=$dir/deb-shlibs shlibs
    mkdir -p "$shlibs_dir/debian"
    printf 'Source: zoodlewump\n\nPackage: zoodlewump\nArchitecture: any\n' >"$shlibs_dir/debian/control"
    shlibs=$(cd "$shlibs_dir" && dpkg-shlibdeps -O "$root/usr/games/zoodlewump" 2>/dev/null \
        | sed -n 's/^shlibs:Depends=//p')
    [[ -n "$shlibs" ]] || { echo "dpkg-shlibdeps found no dependencies" >&2; return 1; }

    mkdir -p "$root/DEBIAN"
    (cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
    local size
    size=$(du -sk --apparent-size "$root/usr" | cut -f1)
    sed -e '/^#/d' -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
        -e "s/@SHLIBS@/$shlibs/" "$src/packaging/control.in" >"$root/DEBIAN/control"
    chmod 644 "$root/DEBIAN/md5sums" "$root/DEBIAN/control"
    find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

    local deb=$dir/zoodlewump_${version}_${arch}.deb
    rm -f "$dir"/zoodlewump_*.deb
    dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
    echo "$deb"
}

deb=$(build_deb "$source_dir" "$build_dir")
echo "Built $deb"

if [[ $mode == check-reproducible ]]; then
    # A second build of the same source, at another path and a later time.
    work=$(mktemp -d /tmp/zoodlewump-repro.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    copy=$work/elsewhere/zoodlewump-source
    mkdir -p "$copy"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
        | xargs -0 -I{} sh -c '[ -e "$1" ] && cp --parents "$1" "$2" || true' sh {} "$copy")
    second=$(build_deb "$copy" "$work/build")
    if cmp -s "$deb" "$second"; then
        echo "OK: two builds, in $build_dir and $work/build, are identical ($(stat -c %s "$deb") bytes)"
        exit 0
    fi
    echo "FAIL: $deb and $second differ" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope "$deb" "$second" >&2 || true
    else
        for d in "$deb" "$second"; do
            echo "== $d" >&2
            (cd "$(dirname "$d")/deb-root" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >&2
        done
    fi
    exit 1
fi
[[ $mode == install-test ]] || exit 0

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
fail() { echo "FAIL: $*" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=120 "$deb" >/dev/null
installed=true

expected=(
    /usr/games/zoodlewump
    /usr/share/man/man6/zoodlewump.6.gz
    /usr/share/doc/zoodlewump/copyright
    /usr/share/doc/zoodlewump/changelog.gz
    /usr/share/applications/$app_id.desktop
    /usr/share/metainfo/$app_id.metainfo.xml
    /usr/share/icons/hicolor/48x48/apps/$app_id.png
    /usr/share/icons/hicolor/256x256/apps/$app_id.png
)
for file in "${expected[@]}"; do
    [[ -f "$file" ]] || fail "the package did not install $file"
done
dpkg-query -W -f='${Depends}' zoodlewump | grep -qw fonts-liberation2 || fail "no dependency on fonts-liberation2"

# hardening-check fails when a protection is missing. Its fortify answer needs
# the judgement in tests/package/check-deb.sh, so it is left to that test.
if ! report=$(hardening-check --nofortify /usr/games/zoodlewump); then
    echo "$report" >&2
    fail "the installed program lacks a hardening feature"
fi

# Start the game the way the menu does: the entry's Exec line, without a shell.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
[[ "$exec_line" == /* ]] || fail "Exec=$exec_line is not a full path"
start_xvfb
env -u PATH "$exec_line" >/tmp/zoodlewump-package-test.log 2>&1 &
game_pid=$!
if ! window=$(wait_for_window "$title" 15); then
    cat /tmp/zoodlewump-package-test.log >&2
    fail "the installed game showed no board window within 15 s"
fi
# The desktop matches the running window to its menu entry by this class.
wm_class=$(xprop -id "$window" WM_CLASS)
grep -q "StartupWMClass=zoodlewump" /usr/share/applications/$app_id.desktop
[[ "$wm_class" == *'"zoodlewump"'* ]] || fail "unexpected $wm_class"
echo "OK: installed $deb, the board window came up ($(xwininfo -id "$window" | awk '/Width|Height/ {printf "%s ", $2}')px), removed again"
