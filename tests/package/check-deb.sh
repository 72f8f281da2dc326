#!/usr/bin/env bash
# Checks the .deb that scripts/package.sh left in BUILD_DIR the way Debian
# would: lintian with no error or warning, the program built with every
# hardening feature, no font inside the package or the program, and no window
# system library linked in.
#   check-deb.sh BUILD_DIR
set -euo pipefail

build_dir=$1
deb=$(ls "$build_dir"/zoodlewump_*.deb)
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# Informational tags are listed for the log but do not fail.
lintian --allow-root --display-info --fail-on error,warning "$deb" || fail "lintian found errors or warnings"

root=$(mktemp -d /tmp/zoodlewump-deb.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/games/zoodlewump
[[ -x $program ]] || { echo "FAIL: no usr/games/zoodlewump in $deb" >&2; exit 1; }

# Debian's libraries are found without help; a search path in the program
# would only make the loader look in other folders first.
search_path=$(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || true)
[[ -z $search_path ]] || fail "the program sets a library search path:$search_path"

# libxcb and libwayland-client are reached through the copy Qt's platform
# plugin loads; linked in, they would be searched first for every symbol bound
# at start (about 3 % of the start-up).
window_system=$(readelf -d "$program" | grep -E 'NEEDED.*\[lib(xcb|wayland-client)\.' || true)
[[ -z $window_system ]] || fail "the program is linked against a window system library:$window_system"

report=$(hardening-check --verbose "$program" || true)
echo "$report"
# hardening-check answers "no" for fortify when it finds only unchecked calls,
# which is its documented false alarm when the compiler proved every call
# safe or had no size to check against. Ours are the block copies and fills
# of the C++ library's strings and containers (memcpy, memmove, memset: it
# calls the compiler's built-ins, which fortify never wraps) and poll (one
# pollfd on the stack, its count a constant); any other function showing up
# unchecked, such as a string or printf function, fails.
while IFS= read -r line; do
    [[ $line == *"Fortify Source functions: no, only unprotected functions found!"* ]] && continue
    fail "hardening: ${line# }"
done < <(grep -E ': no\b' <<<"$report" || true)
unexpected=$(sed -n 's/^\tunprotected: //p' <<<"$report" | grep -vxE 'memcpy|memmove|memset|poll' || true)
[[ -z $unexpected ]] || fail "hardening: unchecked calls to $(echo $unexpected)"

fonts=$(dpkg-deb -c "$deb" | grep -iE '\.(ttf|otf|ttc|pfb|woff2?)$' || true)
[[ -z $fonts ]] || fail "the package holds fonts: $fonts"
# Qt's resource compiler keeps file names in UTF-16; a built-in font shows by
# its name even where its data is compressed.
if LC_ALL=C grep -qaP '\x00\.\x00(t|o)\x00t\x00(f|c)' "$program"; then
    fail "the program has a font built in"
fi

[[ $status -eq 0 ]] && echo "OK: $(basename "$deb"), $(stat -c %s "$deb") bytes: lintian clean, hardened, no font"
exit $status
