#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the
# program, the menu entry, the metainfo and every icon size, all under the one
# app id, and nothing outside the prefix.
set -euo pipefail

build_dir=$1
app_id=net.gorvat.Zoodlewump
prefix=$(mktemp -d /tmp/zoodlewump-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

[[ -x "$prefix/bin/zoodlewump" ]] || fail "no executable bin/zoodlewump"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[[ -f "$desktop" ]] || fail "no $desktop"
[[ -f "$metainfo" ]] || fail "no $metainfo"
[[ -f "$prefix/share/doc/zoodlewump/LICENSE" ]] || fail "no licence"
gzip -t "$prefix/share/man/man6/zoodlewump.6.gz" || fail "no manual page zoodlewump(6)"
# The program needs only the system's libraries: no search path of its own.
search_path=$(readelf -d "$prefix/bin/zoodlewump" | grep -E '\((RPATH|RUNPATH)\)' || true)
[[ -z "$search_path" ]] || fail "bin/zoodlewump sets a library search path:$search_path"

# Each hicolor size folder with the pixels its icon must have; the @2 folders
# hold the icon drawn at twice the size, for screens at a scale of 2.
for entry in 16x16:16 32x32:32 48x48:48 64x64:64 128x128:128 256x256:256 16x16@2:32 32x32@2:64; do
    folder=${entry%%:*} pixels=${entry##*:}
    icon="$prefix/share/icons/hicolor/$folder/apps/$app_id.png"
    [[ -f "$icon" ]] || fail "no icon $icon"
    # A picture of the wrong size in a size folder is scaled by the desktop.
    grep -q "PNG image data, $pixels x $pixels," < <(file "$icon") || fail "$icon is $(file -b "$icon")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
if [[ -f "$(dirname "$0")/../../assets/icon/zoodlewump.svg" && ! -f "$svg" ]]; then
    fail "the scalable icon was not installed"
fi

# The desktop ties the entry, the metainfo, the icon and the running window
# together by the one id; a mismatch loses the icon or the software-centre page.
grep -qx "Icon=$app_id" "$desktop" || fail "Icon= is not $app_id"
grep -qx "Exec=zoodlewump" "$desktop" || fail "Exec= does not start zoodlewump"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $app_id.desktop"
grep -q "@[A-Z_]*@" "$metainfo" && fail "metainfo has unreplaced placeholders"

# Relative destinations only: every installed file is inside the prefix.
outside=$(grep -v "^$prefix/" "$build_dir/install_manifest.txt" || true)
[[ -z "$outside" ]] || fail "installed outside the prefix: $outside"

echo "OK: $(wc -l < "$build_dir/install_manifest.txt") files under the prefix"
