#!/usr/bin/env bash
# A screen reader's click on a card may come as a mouse click followed at once
# by a press of the card's button through AT-SPI. That is one command: on the
# second card of a mismatch, both cards turn back and no new turn begins with
# that card turned up again.
#
#   test_atspi_single_pick.sh GAME

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan
e2e_need xdotool dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "missing python3-pyatspi"

e2e_start_xvfb 1024x768
e2e_start_wm openbox || e2e_fail "$E2E_WM_WHY"

# An accessibility bus on the test's own session bus, stopped with the test.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi.log" 2>&1 &
e2e_track $!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_game x11
board=$(e2e_wait_window "Zoodlewump") || exit 1

# What every spot shows now, one word each (see board_scan.cpp).
e2e_wait_board
left=$E2E_X0 top=$E2E_Y0
faces() { e2e_wait_idle "$E2E_GAME_PID"; e2e_faces "$left" "$top"; }
click_spot() { xdotool mousemove $(e2e_spot_xy "$left" "$top" "$1") click 1; }

coproc CLIENT { exec /usr/bin/python3 "$E2E_HERE/atspi_press.py" 2>"$E2E_TMP/client.log"; }
e2e_track "$CLIENT_PID"
# One read for the whole wait: a read that times out keeps what it has read
# of a line, so short reads in a loop can lose the start of "ready".
answer=
read -r -t 20 answer <&"${CLIENT[0]}" || true
[[ ${answer:-} == ready ]] || e2e_fail "the AT-SPI client found no cards: ${answer:-} $(cat "$E2E_TMP/client.log")"

# The deal is random: a turn that meets the Zorp or makes a pair shows
# nothing, and the next deal is tried.
for ((deal = 0; deal < 6; deal++)); do
    ((deal > 0)) && { xdotool windowfocus --sync "$board"; xdotool key F2; }
    click_spot 0
    read -r -a now < <(faces)
    if [[ ${now[0]} == imgZorp ]]; then
        e2e_wait_window "ZORP" 10 >/dev/null || exit 1
        xdotool key Return
        continue
    fi
    [[ ${now[0]} == imgCard* ]] || { xdotool key Return; continue; }
    click_spot 1
    echo "press 1" >&"${CLIENT[1]}"
    read -r -t 10 answer <&"${CLIENT[0]}"
    [[ $answer == pressed ]] || e2e_fail "the press was not made: $answer"
    e2e_wait_idle "$E2E_GAME_PID"
    read -r -a now < <(faces)
    # The Zorp's box may be still on its way to the screen when the game has
    # gone idle in it: the Zorp's face says it will come.
    if [[ ${now[1]} == imgZorp ]] || xdotool search --onlyvisible --name "ZORP" >/dev/null 2>&1; then
        e2e_wait_window "ZORP" 10 >/dev/null || exit 1
        xdotool key Return
        continue
    fi
    [[ ${now[0]} == imgEmpty && ${now[1]} == imgEmpty ]] && continue
    e2e_log "after the mismatch: ${now[*]}"
    for ((spot = 0; spot < 25; spot++)); do
        [[ ${now[spot]} == imgFacedown ]] || e2e_fail "spot $spot shows ${now[spot]}: the press made a pick of its own"
    done
    e2e_log PASS
    exit 0
done
e2e_fail "no deal gave a mismatch on the first two cards"
