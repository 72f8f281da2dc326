#!/usr/bin/env bash
# The board at a scale factor of 2 on a real X server: the card backs and a
# card turned up by a click reach the screen as their twice-size pictures,
# pixel for pixel, and not as the designed GIFs blown up.
#
#   test_scale2_board.sh GAME

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan
e2e_need xdotool

# The board takes 994 x ~1420 pixels at scale 2.
e2e_start_xvfb 1280x1600
shot="$E2E_TMP/shot.png"

QT_SCALE_FACTOR=2 e2e_start_game x11
e2e_wait_x11_window >/dev/null
e2e_wait_idle "$E2E_GAME_PID"
e2e_screenshot "$shot"
read -r left top < <(e2e_scan locate "$shot" 2) || e2e_fail "no twice-size card back on the screen"
[[ -n "${top:-}" ]] || e2e_fail "no twice-size card back on the screen"

board=($(e2e_scan classify "$shot" "$left" "$top" 2))
for picture in "${board[@]}"; do
    [[ $picture == imgFacedown ]] || e2e_fail "first sight at scale 2 is not 25 twice-size card backs: ${board[*]}"
done
[[ ${#board[@]} -eq 25 ]] || e2e_fail "scanned ${#board[@]} spots"

# Spot 0, in the corner: a message box (after a Zorp) opens over the middle.
xdotool mousemove $((left + 96)) $((top + 128)) click 1
for ((i = 0; i < 40; i++)); do
    e2e_screenshot "$shot"
    board=($(e2e_scan classify "$shot" "$left" "$top" 2))
    [[ ${board[0]} != imgFacedown ]] && break
done
case "${board[0]}" in
    imgCard0[1-9] | imgCard1[0-2] | imgZorp) e2e_log "spot 0 shows the twice-size ${board[0]}" ;;
    *"(blown-up)") e2e_fail "spot 0 shows ${board[0]}: the GIF enlarged, not its twice-size file" ;;
    *) e2e_fail "spot 0 shows no twice-size face after the click: ${board[*]}" ;;
esac
