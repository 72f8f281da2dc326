#!/usr/bin/env bash
# The game runs as a Wayland client: under headless Weston, with no X server
# to fall back on, its board window comes up with 25 card backs.
#
#   test_wayland_board.sh GAME

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan

e2e_start_weston headless
e2e_start_game wayland
shot="$E2E_TMP/shot.png"

found=
for ((i = 0; i < 40; i++)); do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended on Wayland"
    e2e_screenshot "$shot"
    if read -r left top < <(e2e_scan locate "$shot" 2>/dev/null) && [[ -n "${top:-}" ]]; then
        found=1
        break
    fi
    sleep 0.5
done
[[ -n "$found" ]] || e2e_fail "no board on the Weston screen after 20 s"

board=($(e2e_scan classify "$shot" "$left" "$top"))
for picture in "${board[@]}"; do
    [[ $picture == imgFacedown ]] || e2e_fail "the board is not 25 card backs: ${board[*]}"
done
[[ ${#board[@]} -eq 25 ]] || e2e_fail "could not read the board"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended on Wayland"
e2e_log "PASS: board at $left,$top on Weston"
