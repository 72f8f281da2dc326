#!/usr/bin/env bash
# The board window on a real X server, driven with real keys: its title and icon, that
# it offers no maximise and cannot be resized, that it comes up centred, that
# F2 deals again, and that both Game, Exit and a close request from the window
# manager end the program with status 0.
#
#   test_x11_board_window.sh GAME

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan
e2e_need xdotool xprop
[[ -x "${E2E_WM_CLOSE:-}" ]] || e2e_fail "E2E_WM_CLOSE is not set to the close-request helper"

e2e_start_xvfb 1024x768
shot="$E2E_TMP/shot.png"

board_now()
{
    e2e_screenshot "$shot"
    e2e_scan classify "$shot" "$left" "$top"
}

all_backs()
{
    local picture
    for picture in "$@"; do
        [[ $picture == imgFacedown ]] || return 1
    done
    [[ $# -eq 25 ]]
}

start_and_find_board()
{
    e2e_start_game x11
    window=$(e2e_wait_x11_window)
    e2e_wait_idle "$E2E_GAME_PID"
    e2e_screenshot "$shot"
    read -r left top < <(e2e_scan locate "$shot") || e2e_fail "no card back on the screen"
    [[ -n "${top:-}" ]] || e2e_fail "no card back on the screen"
}

# --- First run: the window itself, F2, then Game, Exit. ---
start_and_find_board

title=$(xprop -id "$window" _NET_WM_NAME)
[[ $title == '_NET_WM_NAME(UTF8_STRING) = "Gorvat'"'"'s Zoodlewump!!!1"' ]] || e2e_fail "title: $title"
title=$(xprop -id "$window" WM_NAME)
[[ $title == *'= "Gorvat'"'"'s Zoodlewump!!!1"' ]] || e2e_fail "WM_NAME: $title"

# The program's icon reaches the window: its 16 and 32 pixel images. The game
# sets it just after the board is mapped, so wait for it, bounded.
icon=
for ((i = 0; i < 100; i++)); do
    icon=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null) || icon=
    [[ $icon == *'Icon (16 x 16)'* && $icon == *'Icon (32 x 32)'* ]] && break
    sleep 0.1
done
[[ $icon == *'Icon (16 x 16)'* && $icon == *'Icon (32 x 32)'* ]] \
    || e2e_fail "no 16 and 32 pixel window icon in 10 s: $(head -c 200 <<<"$icon")"

# No maximise: the Motif hints leave out the maximise function (16) and
# decoration (64), and the size hints pin the size.
read -r -a motif <<<"$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
[[ ${#motif[@]} -ge 3 ]] || e2e_fail "no _MOTIF_WM_HINTS on the window"
flags=$((motif[0])) functions=$((motif[1])) decorations=$((motif[2]))
((flags & 1)) || e2e_fail "_MOTIF_WM_HINTS restrict no functions: ${motif[*]}"
((!(functions & 1) && !(functions & 16))) || e2e_fail "maximise offered in the Motif functions: ${motif[*]}"
if ((flags & 2)); then
    ((!(decorations & 1) && !(decorations & 64))) || e2e_fail "maximise button in the Motif decorations: ${motif[*]}"
fi
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
[[ -n "$min" && "$min" == "$max" ]] || e2e_fail "window size not fixed: minimum '$min', maximum '$max'"

# Centred on the 1024 x 768 screen (no window manager, so no frame).
eval "$(xdotool getwindowgeometry --shell "$window")"
e2e_log "window ${WIDTH}x${HEIGHT} at $X,$Y; board at $left,$top"
((WIDTH == 497)) || e2e_fail "window width $WIDTH, not 497"
((X == (1024 - WIDTH) / 2 && Y == (768 - HEIGHT) / 2)) \
    || e2e_fail "window at $X,$Y is not centred for ${WIDTH}x$HEIGHT on 1024x768"

board=($(board_now))
all_backs "${board[@]}" || e2e_fail "first sight is not 25 card backs: ${board[*]}"

# F2 deals again: a card turned up goes face down, and the game keeps running.
turned=
for spot in 12 6 18; do
    xdotool mousemove $((left + 96 * (spot % 5) + 48)) $((top + 128 * (spot / 5) + 64)) click 1
    e2e_wait_idle "$E2E_GAME_PID"
    board=($(board_now))
    if [[ ${board[spot]} == imgZorp ]]; then
        xdotool key Return  # the Zorp box; the Zorp turns back
        e2e_wait_gone "ZORP'D!"
        e2e_wait_idle "$E2E_GAME_PID"
        continue
    fi
    [[ ${board[spot]} != imgFacedown ]] || e2e_fail "a click on spot $spot turned nothing up"
    turned=$spot
    break
done
[[ -n "$turned" ]] || e2e_fail "could not turn a card up"
xdotool key F2
e2e_wait_idle "$E2E_GAME_PID"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended on F2"
board=($(board_now))
all_backs "${board[@]}" || e2e_fail "after F2 the board is not all card backs: ${board[*]}"

# Game, Exit by its access keys.
xdotool key alt+g
e2e_wait_menu
xdotool key x
e2e_wait_exit "$E2E_GAME_PID" 10
[[ $E2E_EXIT_STATUS -eq 0 ]] || e2e_fail "Game, Exit: exit status $E2E_EXIT_STATUS"
e2e_log "Game, Exit: status 0"

# --- Second run: the window manager asks the window to close, mid-game. ---
start_and_find_board
xdotool mousemove $((left + 48)) $((top + 64)) click 1
e2e_wait_idle "$E2E_GAME_PID"
if xdotool search --onlyvisible --name "ZORP'D!" >/dev/null 2>&1; then
    xdotool key Return  # spot 0 held the Zorp
    e2e_wait_gone "ZORP'D!"
    e2e_wait_idle "$E2E_GAME_PID"
fi
"$E2E_WM_CLOSE" "$window" || e2e_fail "could not send WM_DELETE_WINDOW"
e2e_wait_exit "$E2E_GAME_PID" 10
[[ $E2E_EXIT_STATUS -eq 0 ]] || e2e_fail "close request: exit status $E2E_EXIT_STATUS"
e2e_log "close request: status 0"
e2e_log PASS
