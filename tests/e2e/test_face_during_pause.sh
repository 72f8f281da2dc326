#!/usr/bin/env bash
# The second card of a mismatch must be on the screen during the busy pause
# that follows it, not only after it: the player gets that moment to see both
# faces. The game repaints the card and then keeps its event thread busy, so
# this only holds if the repaint really reaches the display server before the
# count starts. On Wayland a plain repaint stays in the client until the event
# loop runs again, which is after the pause.
#
#   test_face_during_pause.sh GAME x11|wayland
#
# Real clicks (xdotool) on a private Xvfb; for Wayland, Weston runs with its
# output in a window of that Xvfb, since its headless backend takes no input,
# and with its kiosk shell, which does not take the pointer away from a client
# that is slow to answer its pings.
# The pause lasts only as long as the processor needs for the count (a tenth of
# a second on a fast machine), too short to aim a screenshot at. So the test
# stops the game with SIGSTOP at a moment when its main thread is inside the
# busy count, takes the screenshot, and lets it go on. The deal is random: a
# try whose second card turns out to be a pair or the Zorp is set aside and
# another is made.

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan
platform=${2:?platform x11 or wayland}
e2e_need xdotool

e2e_start_xvfb 1024x768
case "$platform" in
    x11) ;;
    wayland) e2e_start_weston x11 kiosk-shell.so ;;
    *) e2e_fail "unknown platform $platform" ;;
esac
e2e_start_game "$platform"
[[ $platform == x11 ]] && e2e_wait_x11_window >/dev/null

shot="$E2E_TMP/shot.png"

# Waits until the whole board shows card backs; sets left/top of spot 0.
wait_for_board()
{
    local i
    for ((i = 0; i < 40; i++)); do
        e2e_screenshot "$shot"
        if read -r left top < <(e2e_scan locate "$shot" 2>/dev/null) && [[ -n "${top:-}" ]]; then
            return 0
        fi
        sleep 0.5
    done
    e2e_fail "no board on the screen after 20 s"
}

# Prints the 25 pictures on the spots now.
board_now()
{
    e2e_screenshot "$shot"
    e2e_scan classify "$shot" "$left" "$top"
}

# Clicks a spot, then moves the pointer off the board: Weston draws the pointer
# into its screenshots, where it would hide part of a card.
click_spot()
{
    local spot=$1
    xdotool mousemove $((left + 96 * (spot % 5) + 48)) $((top + 128 * (spot / 5) + 64)) click 1 mousemove 1020 760
}

wait_for_board
board=($(board_now))
[[ ${#board[@]} -eq 25 ]] || e2e_fail "could not read the board"
for picture in "${board[@]}"; do
    [[ $picture == imgFacedown ]] || e2e_fail "fresh board is not all card backs: ${board[*]}"
done
e2e_log "board at $left,$top on $platform"

# Brings the board back to all backs after a try that was not a mismatch:
# closes a Zorp box if one is open, then deals again.
reset_board()
{
    e2e_wait_idle "$E2E_GAME_PID"
    xdotool key Return
    sleep 0.3
    xdotool key F2
    sleep 0.3
    e2e_wait_idle "$E2E_GAME_PID"
}

hz=$(getconf CLK_TCK)
e2e_need nm
proven=0
for ((attempt = 1; attempt <= 8 && !proven; attempt++)); do
    first=$(((attempt * 7) % 25))
    second=$(((first + 11) % 25))

    click_spot "$first"
    # The first card stays face up and the game goes back to waiting.
    sleep 0.3
    e2e_wait_idle "$E2E_GAME_PID"
    board=($(board_now))
    if [[ ${board[first]} == imgZorp || ${board[first]} == imgFacedown ]]; then
        e2e_log "try $attempt: first card was the Zorp (${board[first]}), dealing again"
        reset_board
        continue
    fi

    before=$(e2e_cpu_ticks "$E2E_GAME_PID")
    click_spot "$second"
    # Stop the game inside its busy count and look at the screen meanwhile.
    if ! e2e_freeze_in "$E2E_GAME_PID" toolkit::busyCount 3; then
        e2e_log "try $attempt: no pause after the second card (the Zorp?), dealing again"
        reset_board
        continue
    fi
    e2e_screenshot "$shot"
    # A click given during the pause is not lost: it waits for the click
    # before it to end, and then picks its card.
    third=$(((second + 5) % 25))
    [[ $third == "$first" ]] && third=$(((third + 1) % 25))
    click_spot "$third"
    e2e_thaw "$E2E_GAME_PID"
    during=($(e2e_scan classify "$shot" "$left" "$top"))
    e2e_wait_idle "$E2E_GAME_PID"
    after=$(e2e_cpu_ticks "$E2E_GAME_PID")
    e2e_log "try $attempt: spots $first,$second during the pause: ${during[first]} ${during[second]}; CPU for the click $(((after - before) * 1000 / hz)) ms"

    [[ ${during[first]} != imgFacedown && ${during[first]} != "?" ]] \
        || e2e_fail "first card (spot $first) not shown during the pause: ${during[first]}"
    [[ ${during[second]} != imgFacedown ]] \
        || e2e_fail "second card (spot $second) still shows its back during the pause: its repaint did not reach the screen"
    [[ ${during[second]} != "?" ]] || e2e_fail "spot $second shows no known picture during the pause"
    if [[ ${during[first]} == "${during[second]}" ]]; then
        e2e_log "try $attempt: a pair (short pause), trying for a mismatch"
        reset_board
        continue
    fi
    # After the mismatch pause both go back to their backs, and the click given
    # meanwhile turns up its card as the next first pick.
    board=($(board_now))
    [[ ${board[first]} == imgFacedown && ${board[second]} == imgFacedown ]] \
        || e2e_fail "after the pause spots $first,$second show ${board[first]} ${board[second]}, not the card back"
    [[ ${board[third]} != imgFacedown ]] \
        || e2e_fail "the click on spot $third during the pause was lost"
    e2e_log "spot $third, clicked during the pause, shows ${board[third]} afterwards"
    [[ ${board[third]} == imgZorp ]] && { xdotool key Return; e2e_wait_idle "$E2E_GAME_PID"; }
    proven=1
done
((proven)) || e2e_fail "no mismatch could be caught during its pause in 8 tries"

kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_log "PASS on $platform"
