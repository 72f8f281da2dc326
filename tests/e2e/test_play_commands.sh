#!/usr/bin/env bash
# The board's commands through a real X display, with real keys and clicks:
# Game, Solution and Game, New from the menu; the how-to-play pager (F1) and
# the about box (Shift+F1) block the board while they are open; a message box
# blocks it too, and input given meanwhile is not acted on later; input given
# during a mismatch pause is acted on after the pause, in order; a burst of
# clicks and F2 leaves a game that still plays.
#
# The cards are told apart only by the pixels of the spots on the screen.
#
#   test_play_commands.sh GAME

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$1"
play_begin

expect_all_backs()
{
    local i
    play_read
    for ((i = 0; i < 25; i++)); do
        [[ ${SIGS[i]} == "$BACK" ]] || e2e_fail "$1: spot $i does not show the card back"
    done
}

# The spots that a window with this title leaves uncovered.
uncovered_spots()
{
    local wid x y w h s sx sy
    wid=$(xdotool search --onlyvisible --name "$1" | head -n1)
    read -r x y w h < <(e2e_client_rect "$wid")
    for ((s = 0; s < 25; s++)); do
        read -r sx sy < <(e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$s" 0 0)
        # Some slack for the frame a window manager would add.
        if ((sx + E2E_SPOT_W < x - 10 || sx > x + w + 10 || sy + E2E_SPOT_H < y - 40 || sy > y + h + 10)); then
            printf '%s ' "$s"
        fi
    done
}

play_read
BACK=${SIGS[0]}
expect_all_backs "first deal"

# ---- Game, Solution and Game, New from the menu ----------------------------
play_board_key alt+g
e2e_wait_menu
xdotool key s
play_boxes
play_boxes_are "Solution" "Game, Solution"
play_read
declare -A count=()
for ((i = 0; i < 25; i++)); do
    [[ ${SIGS[i]} != "$BACK" ]] || e2e_fail "spot $i still shows the card back after the solution"
    count[${SIGS[i]}]=$((${count[${SIGS[i]}]:-0} + 1))
done
twos=0 ones=0
for sig in "${!count[@]}"; do
    case ${count[$sig]} in 2) twos=$((twos + 1)) ;; 1) ones=$((ones + 1)) ;; esac
done
((${#count[@]} == 13 && twos == 12 && ones == 1)) \
    || e2e_fail "the solution shows ${#count[@]} pictures ($twos twice, $ones once), not 12 pairs and a Zorp"
solution=("${SIGS[@]}")
play_click 6
play_boxes
play_boxes_are "" "a click on the revealed board"
play_read
[[ "${SIGS[*]}" == "${solution[*]}" ]] || e2e_fail "a click changed the revealed board"
e2e_log "Game, Solution: 12 pairs and one Zorp face up"

play_board_key alt+g
e2e_wait_menu
xdotool key n
play_settle
expect_all_backs "Game, New"
e2e_log "Game, New: a fresh board"

# ---- F1 and Shift+F1 block the board while open -------------------------------
for keys in "F1|PLZ HLP|alt+d" "shift+F1|about info|Return"; do
    IFS='|' read -r key title close <<<"$keys"
    play_board_key "$key"
    play_wait_named "$title"
    open=($(uncovered_spots "$title"))
    ((${#open[@]} > 0)) || e2e_fail "the $title window covers the whole board"
    for s in "${open[@]:0:3}"; do play_click "$s"; done
    play_board_key F3
    play_board_key F2
    play_settle
    xdotool search --onlyvisible --name "$title" >/dev/null || e2e_fail "the $title window closed by itself"
    play_read
    for s in "${open[@]}"; do
        [[ ${SIGS[s]} == "$BACK" ]] || e2e_fail "spot $s turned while the $title window was open"
    done
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "$title" | head -n1)"
    xdotool key "$close"
    e2e_wait_gone "$title"
    play_boxes
    play_boxes_are "" "after closing the $title window"
    expect_all_backs "after closing the $title window"
    e2e_log "$key: the board took no input while it was open"
done

# ---- A message box blocks the board, and what it swallowed stays swallowed ---
play_board_key F3
play_wait_named "^Solution$"
open=($(uncovered_spots "^Solution$"))
for s in "${open[@]:0:3}"; do play_click "$s"; done
play_board_key F2
play_settle
xdotool search --onlyvisible --name "^Solution$" >/dev/null || e2e_fail "the Solution box closed by itself"
play_boxes
play_boxes_are "Solution" "the Solution box"
play_read
for ((i = 0; i < 25; i++)); do
    [[ ${SIGS[i]} != "$BACK" ]] || e2e_fail "F2 pressed while the box was open dealt afterwards (spot $i)"
done
e2e_log "the Solution box blocked clicks and F2"
play_board_key F2
play_settle
expect_all_backs "F2 after the solution"

# ---- Input during a mismatch pause is handled after it, in order -------------
caught=0
for ((attempt = 0; attempt < 6 && !caught; attempt++)); do
    a=$(((attempt * 5 + 1) % 25)) b=$(((attempt * 5 + 13) % 25)) c=$(((attempt * 5 + 7) % 25))
    play_click "$a"
    play_boxes
    if [[ -n ${BOXES[*]} ]]; then  # the Zorp as first card: deal again
        play_board_key F2; play_settle; continue
    fi
    # Second card, then at once: click a again, F2, click c, all in one
    # xdotool run of a few milliseconds (press and release rather than
    # "click", which waits between them); the mismatch pause takes hundreds,
    # so they arrive while the game is counting.
    xdotool windowfocus --sync "$PLAY_WID"
    before=$(e2e_cpu_ticks "$E2E_GAME_PID")
    started=$(date +%s%N)
    xdotool mousemove $(e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$b") mousedown 1 mouseup 1 \
        mousemove $(e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$a") mousedown 1 mouseup 1 \
        key --delay 0 F2 \
        mousemove $(e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$c") mousedown 1 mouseup 1
    sent_ms=$((($(date +%s%N) - started) / 1000000))
    play_boxes
    busy=$((($(e2e_cpu_ticks "$E2E_GAME_PID") - before) * 1000 / $(getconf CLK_TCK)))
    # The count's length is this processor's: 140 ms of CPU in the sanitizer
    # build here, about twice that in the release build. A pair's pause is a
    # tenth of it, so 60 ms of CPU tells the mismatch's pause, and it must have
    # outlasted the input by far.
    if ((busy < 60 || sent_ms * 2 > busy)) || [[ -n ${BOXES[*]} ]]; then
        e2e_log "attempt $attempt: no mismatch pause caught (CPU $busy ms, input sent in $sent_ms ms, boxes [${BOXES[*]}])"
        play_board_key F2; play_settle; continue
    fi
    # After the pause: a turned up, the new deal turned everything back, then
    # c was turned up as the first card of the new deal.
    play_read
    for ((i = 0; i < 25; i++)); do
        ((i == c)) && continue
        [[ ${SIGS[i]} == "$BACK" ]] || e2e_fail "spot $i is not the card back after the queued F2"
    done
    [[ ${SIGS[c]} != "$BACK" ]] || e2e_fail "the click on spot $c during the pause was lost"
    caught=1
done
((caught)) || e2e_fail "no mismatch pause caught in 6 attempts"
e2e_log "input during the pause was handled after it, in order"

# ---- A burst of clicks and F2 leaves a game that still plays ------------------
play_board_key F2
play_settle
burst=()
for s in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
    burst+=(mousemove $(e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$s") mousedown 1 mouseup 1)
done
xdotool "${burst[@]}"
xdotool windowfocus "$PLAY_WID" key --delay 0 F2 key --delay 0 F2
xdotool "${burst[@]}"
# Thirty clicks queue up to fifteen mismatch pauses, one after another; on a
# loaded machine each takes seconds.
PLAY_SETTLE_SECONDS=150
for ((round = 0; round < 20; round++)); do
    play_boxes
    [[ -z ${BOXES[*]} ]] && break
done
PLAY_SETTLE_SECONDS=30
play_board_key F2
play_settle
expect_all_backs "F2 after the burst"
play_click 24
play_boxes
play_read
[[ ${SIGS[24]} != "$BACK" || ${BOXES[*]} == "ZORP'D!" ]] || e2e_fail "the game takes no clicks after the burst"
e2e_log "after a burst of clicks and F2 the game still plays"

play_exit_game "$E2E_GAME_PID"
e2e_log "PASS"
