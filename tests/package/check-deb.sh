#!/usr/bin/env bash
# Checks what build-package.sh left in OUT_DIR the way Debian would: lintian
# on the source and the binary packages with no error or warning, the files
# the desktop needs, the program built with every hardening feature, no font
# inside the package or the program, and no window system library linked in.
#   check-deb.sh OUT_DIR
set -euo pipefail

out=$1
changes=$(ls "$out"/*.changes)
deb=$(ls "$out"/zoodlewump_*.deb)
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# Informational tags are listed for the log but do not fail. An override
# that this release's lintian no longer needs is no fault of the package:
# Debian 12's lintian finds "teh" in the program, the newer ones' spelling
# lists have dropped it and call the override mismatched.
needed_elsewhere=('spelling-error-in-binary teh the')
# lintian exits 1 on an error tag (read below) and 2 when it could not run.
lintian_status=0
report=$(lintian --allow-root --display-info "$changes" 2>&1) || lintian_status=$?
echo "$report"
((lintian_status <= 1)) || fail "lintian could not check $changes"
while IFS= read -r line; do
    for override in "${needed_elsewhere[@]}"; do
        [[ $line == *": mismatched-override $override "* ]] && continue 2
    done
    fail "lintian: $line"
done < <(grep -E '^[EW]: ' <<<"$report" || true)

root=$(mktemp -d /tmp/zoodlewump-deb.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/games/zoodlewump
[[ -x $program ]] || { echo "FAIL: no usr/games/zoodlewump in $deb" >&2; exit 1; }

app_id=net.gorvat.Zoodlewump
expected=(
    usr/share/man/man6/zoodlewump.6.gz
    usr/share/doc/zoodlewump/copyright
    usr/share/doc/zoodlewump/changelog.gz
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "the package holds no $file"
done
# Each hicolor size folder with the pixels its icon must have: the @2 folders
# hold the icon drawn at twice the size, for screens at a scale of 2.
for entry in 16x16:16 32x32:32 48x48:48 64x64:64 128x128:128 256x256:256 16x16@2:32 32x32@2:64; do
    folder=${entry%%:*} pixels=${entry##*:}
    icon=$root/usr/share/icons/hicolor/$folder/apps/$app_id.png
    if [[ ! -f $icon ]]; then
        fail "the package holds no icon in hicolor/$folder"
    elif ! grep -q "PNG image data, $pixels x $pixels," < <(file "$icon"); then
        fail "the icon in hicolor/$folder is $(file -b "$icon")"
    fi
done
grep -qx "Exec=/usr/games/zoodlewump" "$root/usr/share/applications/$app_id.desktop" \
    || fail "the menu entry does not name /usr/games/zoodlewump in full"
grep -qw fonts-liberation2 < <(dpkg-deb -f "$deb" Depends) || fail "no dependency on fonts-liberation2"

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
    # Newer hardening-checks look for branch protection, an AArch64 feature
    # (BTI, PAC), on every architecture; x86's counterpart is the control
    # flow integrity above.
    [[ $line == *"Branch Protection: no"* && $(dpkg --print-architecture) != arm64 ]] && continue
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

[[ $status -eq 0 ]] && echo "OK: $(basename "$changes"): lintian clean; $(basename "$deb"), $(stat -c %s "$deb") bytes: complete, hardened, no font"
exit $status
