#!/usr/bin/env bash
# On Wayland, under a compositor that leaves decorations to the client
# (Weston's desktop shell here, GNOME's alike), Qt draws its own title bar,
# and in Qt 6.4 that title bar has a maximise button on every window, fixed
# size or not. Pressing it on the board must change nothing: the game asks
# the compositor to leave the maximised state again at once, and the board
# stays where it was, at its size, with its title bar as before.
#
#   test_wayland_maximise.sh GAME
#
# The game's Wayland requests are logged (WAYLAND_DEBUG) to see that the
# click reached the button (set_maximized) and that the game undid it
# (unset_maximized).

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan
e2e_need xdotool convert compare

e2e_start_xvfb 1024x768
e2e_start_weston x11
WAYLAND_DEBUG=client e2e_start_game wayland
log="$E2E_TMP/game.log"
shot="$E2E_TMP/shot.png"

left= top=
for ((i = 0; i < 40; i++)); do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended on Wayland"
    e2e_screenshot "$shot"
    read -r left top < <(e2e_scan locate "$shot" 2>/dev/null) && [[ -n "${top:-}" ]] && break
    sleep 0.5
done
[[ -n "${top:-}" ]] || e2e_fail "no board on the Weston screen after 20 s"
e2e_wait_idle "$E2E_GAME_PID"

# Qt's title bar: 30 px high above the menu bar (20 px) and the client area,
# whose spot 0 is at 8,32; its maximise button's middle is 49 px left of the
# frame's right edge, which is 3 px right of the 497 px client area.
button_x=$((left - 8 + 497 + 3 - 40)) button_y=$((top - 32 - 20 - 15))
title_bar="503x80+$((left - 11))+$((top - 82))"

# Weston's X11 output follows the X pointer by relative motion: a move to
# the corner pins both pointers there, so the next move lands where it says.
xdotool mousemove 0 0
e2e_wait_idle "$E2E_GAME_PID"
xdotool mousemove "$button_x" "$button_y"
e2e_wait_idle "$E2E_GAME_PID"
e2e_screenshot "$shot"
convert "$shot" -crop "$title_bar" +repage "$E2E_TMP/title-before.png"
xdotool click 1

waited=0
until grep -q 'unset_maximized' "$log"; do
    ((waited++ < 50)) || break
    sleep 0.1
done
grep -q 'set_maximized' "$log" || e2e_fail "the click at $button_x,$button_y did not press the maximise button"
grep -q unset_maximized "$log" || e2e_fail "the board stayed maximised"
e2e_wait_idle "$E2E_GAME_PID"
e2e_log "maximise pressed and undone: $(grep -c 'set_maximized\|configure(' "$log") requests and configures"

# Same place, same pictures, and the title bar as before (not the restore
# button of a maximised window).
e2e_screenshot "$shot"
read -r left2 top2 < <(e2e_scan locate "$shot") || e2e_fail "the board left the screen"
[[ "$left2 $top2" == "$left $top" ]] || e2e_fail "the board moved from $left,$top to $left2,$top2"
board=($(e2e_scan classify "$shot" "$left" "$top"))
[[ ${#board[@]} -eq 25 ]] || e2e_fail "could not read the board"
for picture in "${board[@]}"; do
    [[ $picture == imgFacedown ]] || e2e_fail "the board is not 25 card backs: ${board[*]}"
done
convert "$shot" -crop "$title_bar" +repage "$E2E_TMP/title-after.png"
differ=$(compare -metric AE "$E2E_TMP/title-before.png" "$E2E_TMP/title-after.png" null: 2>&1)
[[ $differ == 0 ]] || e2e_fail "the title bar changed ($differ pixels): the window stayed maximised"

# The board still plays: a card turned up is a repaint, which Weston refuses
# (and drops the game) from a window that stays maximised at another size.
xdotool mousemove $((left + 48)) $((top + 64)) click 1
e2e_wait_idle "$E2E_GAME_PID"
if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
    e2e_fail "the game ended on a card click after maximise: $(grep -m1 'error' "$log")"
fi
e2e_screenshot "$shot"
board=($(e2e_scan classify "$shot" "$left" "$top"))
[[ ${board[0]} != imgFacedown ]] || grep -q "set_title(\"ZORP'D!\")" "$log" \
    || e2e_fail "a click on spot 0 after maximise turned nothing up"
e2e_log PASS
