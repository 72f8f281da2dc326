#!/usr/bin/env bash
# GNOME's Wayland session at each scale its display settings offer: the game
# through Xwayland (its own choice there) against native Wayland. Run by hand,
# not by CTest; prints figures to compare:
#
#   bench/gnome_scales.sh [BUILD_DIR] [SCALES...]   (defaults: build, 1 1.25 1.5 2)
#
# mutter runs nested in a private 1920x1680 Xvfb (a size every one of these
# scales divides), with Xwayland, as in tests/e2e/gnome.sh. For each scale and
# each way it reads, off screenshots of mutter's output:
#   - the board: where it stands (the box round what is not background) and
#     how sharp it is: the standard deviation of the Laplacian of the middle
#     of the board, a picture scaled up with blur has less of it;
#   - the how-to-play window and the about box: the middle of the area that
#     changed when each opened, against the board's middle (dx,dy in px of
#     the screen; a box over the board is near 0,0).
# The screenshots stay in OUT (default /tmp/zoodlewump-gnome-scales).
set -uo pipefail  # as the e2e helpers expect
cd "$(dirname "$0")/.." || exit 1
build=${1:-build}
shift || true
scales=("$@")
((${#scales[@]})) || scales=(1 1.25 1.5 2)
game=$build/windows/zoodlewump
out=${OUT:-/tmp/zoodlewump-gnome-scales}
[[ -x $game ]] || { echo "missing $game: build $build first" >&2; exit 1; }
for tool in mutter Xwayland xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "GNOME scales: skipped, $tool is not installed" >&2; exit 0; }
done
mkdir -p "$out"
source tests/e2e/lib.sh
e2e_init "$game"

width=1920 height=1680
shoot() { WAYLAND_DISPLAY='' e2e_screenshot "$1"; }
# A screenshot once two in a row agree (the windows have settled), bounded.
settled()
{
    local file=$1 i
    shoot "$file.prev"
    for ((i = 0; i < 30; i++)); do
        e2e_wait_idle "$E2E_GAME_PID" 20
        shoot "$file"
        [[ $(compare -metric AE "$file" "$file.prev" null: 2>&1) == 0 ]] && break
        mv "$file" "$file.prev"
    done
    rm -f "$file.prev"
}
# "W H X Y" of what is not background; mutter's faint shadow is left out.
trimmed() { convert "$1" -fuzz 12% -trim -format '%w %h %X %Y' info: | tr -d '+'; }
# "W H X Y" of what differs between two screenshots, leaving out the
# rectangle "W H X Y" given third (the board's title bar, which changes
# when it loses the focus).
changed()
{
    local w h x y
    read -r w h x y <<<"$3"
    compare -fuzz 2% "$1" "$2" -compose src -highlight-color white -lowlight-color black "$out/diff.png" 2>/dev/null
    convert "$out/diff.png" -fill black -draw "rectangle $x,$y $((x + w)),$((y + h))" -trim \
        -format '%w %h %X %Y' info: | tr -d '+'
}
sharpness()
{
    # The middle of the board: its card rows, at this scale.
    local file=$1 bw=$2 bh=$3 bx=$4 by=$5 s=$6 cw ch
    cw=$(awk -v s="$s" 'BEGIN {printf "%d", 400 * s}') ch=$(awk -v s="$s" 'BEGIN {printf "%d", 500 * s}')
    convert "$file" -crop "${cw}x$ch+$((bx + (bw - cw) / 2))+$((by + (bh - ch) / 2))" +repage -colorspace gray \
        -define convolve:scale='!' -morphology Convolve Laplacian:0 -format '%[fx:standard_deviation*255]' info:
}
middle_off()
{
    # Middle of rect $1 against middle of rect $2, each "W H X Y".
    local aw ah ax ay bw bh bx by
    read -r aw ah ax ay <<<"$1"
    read -r bw bh bx by <<<"$2"
    awk -v a="$((2 * ax + aw))" -v b="$((2 * ay + ah))" -v c="$((2 * bx + bw))" -v d="$((2 * by + bh))" \
        'BEGIN {printf "%g,%g", (a - c) / 2, (b - d) / 2}'
}

printf '%-6s %-9s %-20s %9s %-14s %-14s %-20s %-20s\n' scale way "board WxH+X+Y" sharpness "help/board" \
    "about/board" "help WxH" "about WxH"
for scale in "${scales[@]}"; do
    for way in xwayland wayland; do
        e2e_start_xvfb "${width}x$height"
        E2E_GNOME_SCALE=$scale e2e_start_wm gnome || { echo "$scale: GNOME did not start: $E2E_WM_WHY"; exit 1; }
        xdotool mousemove $((width - 1)) $((height - 1))
        name=$out/$scale-$way
        if [[ $way == xwayland ]]; then e2e_start_game gnome; else e2e_start_game gnome-wayland; fi
        settled "$name-board.png"
        read -r bw bh bx by < <(trimmed "$name-board.png")
        sharp=$(sharpness "$name-board.png" "$bw" "$bh" "$bx" "$by" "$scale")
        bar=$(awk -v s="$scale" -v w="$bw" -v x="$bx" -v y="$by" 'BEGIN {printf "%d %d %d %d", w, 60 * s, x, y}')
        # The keys go to the board: a click on its title bar first.
        xdotool mousemove $((bx + bw / 2)) $((by + 10)) click 1 mousemove $((width - 1)) $((height - 1))
        settled "$name-board2.png"
        xdotool key F1
        settled "$name-help.png"
        help=$(changed "$name-board2.png" "$name-help.png" "$bar")
        xdotool key alt+d
        settled "$name-board3.png"
        xdotool key shift+F1
        settled "$name-about.png"
        about=$(changed "$name-board3.png" "$name-about.png" "$bar")
        xdotool key Return
        board="$bw $bh $bx $by"
        read -r hw hh _ <<<"$help"
        read -r aw ah _ <<<"$about"
        printf '%-6s %-9s %-20s %9.2f %-14s %-14s %-20s %-20s\n' "$scale" "$way" "${bw}x$bh+$bx+$by" "$sharp" \
            "$(middle_off "$help" "$board")" "$(middle_off "$about" "$board")" "${hw}x$hh" "${aw}x$ah"
        e2e_stop "$E2E_GAME_PID"
        e2e_stop_wm
        e2e_stop "$E2E_XVFB_PID"
    done
done
echo "screenshots: $out"
