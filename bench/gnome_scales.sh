#!/usr/bin/env bash
# GNOME's Wayland session at each scale its display settings offer: how many
# pixels of its own picture the board gives each pixel of the screen, through
# Xwayland (QT_QPA_PLATFORM=xcb, the game's choice there before Qt 6.8) and
# on Wayland. Run by
# hand, not by CTest:
#
#   bench/gnome_scales.sh [BUILD_DIR] [SCALES...]   (defaults: build, 1 1.25 1.5 2)
#
# mutter runs nested in a private Xvfb with Xwayland (tests/e2e/gnome.sh) at
# the scale, with the framebuffer scaling GNOME turns on for fractional
# scales. Its trace of the requests it receives (WAYLAND_DEBUG=server) tells
# the size of each picture a client hands it, and on Wayland the scale mutter
# asked for (wp_fractional_scale_v1, in 120ths) and the size in the desktop's
# own units the picture stands for (wp_viewport; before Qt 6.5, the picture's
# size over its whole buffer scale). The figure is
#   sharpness = picture width / (width on the desktop x scale):
# 1.00 is one picture pixel to each screen pixel; below 1 mutter scales the
# picture up and blurs it (an X window's picture is as wide as the window is
# in the desktop's units: mutter 48 gives X clients no scale of their own).
# A screenshot of the nested output cannot show this: mutter draws it in the
# desktop's units.
set -uo pipefail  # as the e2e helpers expect
cd "$(dirname "$0")/.." || exit 1
build=${1:-build}
shift || true
scales=("$@")
((${#scales[@]})) || scales=(1 1.25 1.5 2)
game=$build/windows/zoodlewump
[[ -x $game ]] || { echo "missing $game: build $build first" >&2; exit 1; }
for tool in mutter Xwayland xdotool; do
    command -v "$tool" >/dev/null || { echo "GNOME scales: skipped, $tool is not installed" >&2; exit 0; }
done
source tests/e2e/lib.sh
e2e_init "$game"

# The board's designed client area, in the desktop's units.
board_w=497 board_h=701
# The board's last picture a client handed mutter: "W H". Through Xwayland
# the client area's, as wide and high as the board's (mutter's frame is a
# picture of its own, its shadow included); on Wayland Qt's one picture,
# its own title bar included.
last_board_buffer()
{
    sed -n 's/.*wl_shm_pool[@#][0-9]*\.create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1 \2/p' "$1" \
        | if [[ $2 == xwayland ]]; then awk -v w="$board_w" -v h="$board_h" '$1 * h == $2 * w'
          else awk -v w="$board_w" '$1 >= w'; fi | tail -n1
}

printf '%-6s %-9s %-14s %-18s %-14s %s\n' scale way "mutter's scale" "desktop W x H" "picture W x H" sharpness
for scale in "${scales[@]}"; do
    for way in xwayland wayland; do
        e2e_start_xvfb 1920x1680
        E2E_GNOME_SCALE=$scale WAYLAND_DEBUG=server e2e_start_wm gnome \
            || { echo "$scale: GNOME did not start: $E2E_WM_WHY"; exit 1; }
        trace=$E2E_TMP/mutter.log
        xdotool mousemove 1919 1679
        if [[ $way == xwayland ]]; then e2e_start_game gnome-xcb; else e2e_start_game gnome-wayland; fi
        # Up once its window's picture is in.
        for ((i = 0; i < 100; i++)); do
            e2e_wait_idle "$E2E_GAME_PID" 20
            [[ -n $(last_board_buffer "$trace" "$way") ]] && break
            sleep 0.1
        done
        e2e_wait_idle "$E2E_GAME_PID" 20
        read -r pw ph < <(last_board_buffer "$trace" "$way")
        asked=- dw=$board_w dh=$board_h
        if [[ $way == wayland ]]; then
            dw='' dh=''
            asked=$(sed -n 's/.*preferred_scale(\([0-9]*\)).*/\1/p' "$trace" | tail -n1)
            asked=$(awk -v a="$asked" 'BEGIN {printf "%g", a / 120}')
            read -r dw dh < <(sed -n 's/.*wp_viewport[@#][0-9]*\.set_destination(\([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$trace" | tail -n1)
            if [[ -z ${dw:-} ]]; then
                # A Qt without fractional scales (before 6.5) draws at the
                # whole scale above and tells it with set_buffer_scale.
                whole=$(sed -n 's/.*wl_surface[@#][0-9]*\.set_buffer_scale(\([0-9]*\)).*/\1/p' "$trace" | tail -n1)
                asked="buffer scale ${whole:-1}"
                dw=$((pw / ${whole:-1})) dh=$((ph / ${whole:-1}))
            fi
        fi
        printf '%-6s %-9s %-14s %-18s %-14s %.2f\n' "$scale" "$way" "$asked" "${dw} x $dh" "${pw:-?} x ${ph:-?}" \
            "$(awk -v p="${pw:-0}" -v d="$dw" -v s="$scale" 'BEGIN {print p / (d * s)}')"
        e2e_stop "$E2E_GAME_PID"
        e2e_stop_wm
        e2e_stop "$E2E_XVFB_PID"
    done
done
