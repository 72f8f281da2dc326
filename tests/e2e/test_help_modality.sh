#!/usr/bin/env bash
# The how-to-play pager and the about box are modal over the board: while
# one is open, clicks on cards and the board's keys do nothing; once it is
# closed the board shows the same game, first pick still face up, and takes
# input again. Real keys and clicks (xdotool) on a private Xvfb.
#
#   test_help_modality.sh GAME

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need xdotool import compare

e2e_start_xvfb 1024x768
e2e_start_game x11
board_window=$(e2e_wait_window "Zoodlewump") || exit 1

e2e_wait_board
left=$E2E_X0 top=$E2E_Y0
board_now() { e2e_faces "$left" "$top"; }

click_spot()
{
    local spot=$1
    xdotool mousemove $(e2e_spot_xy "$left" "$top" "$spot") click 1
    e2e_wait_idle "$E2E_GAME_PID"
}

# The board shows the game as it was before WINDOW opened: the first pick
# still face up, the click given under the window lost.
same_game_after()
{
    board=($(board_now))
    [[ ${board[first]} == "$face" ]] || e2e_fail "after the $1 spot $first shows ${board[first]}, not $face"
    [[ ${board[second]} == imgFacedown ]] || e2e_fail "the click under the $1 turned spot $second"
}

is_open() { xdotool search --all --onlyvisible --pid "$E2E_GAME_PID" --name "$1" >/dev/null 2>&1; }

# The pager and the about box are centred over the middle of the board; the
# top and bottom rows stay in sight. A first pick in the top row, a second
# in the bottom row.
e2e_turn_up "$left" "$top" 0 1 2 3 4
first=$E2E_TURNED board=("${E2E_FACES[@]}")
[[ -n "$first" ]] || e2e_fail "could not turn up a first pick"
face=${board[first]}
second=$((20 + first))
e2e_log "first pick: spot $first shows $face"

# Rows 0 and 4, the part of the board that no window covers.
rows_0_and_4() { local b=("$@"); echo "${b[@]:0:5} ${b[@]:20:5}"; }
expected=$(rows_0_and_4 "${board[@]}")

xdotool key F1
help=$(e2e_wait_window "ZOMG PLZ HLP ME WIN GAEMZ!" 10) || exit 1
e2e_log "help window $help open"

# A card click and the board's New (F2) while the pager is open do nothing.
click_spot "$second"
xdotool windowfocus "$board_window" 2>/dev/null
xdotool key F2
e2e_wait_idle "$E2E_GAME_PID"
now=$(rows_0_and_4 $(board_now))
[[ "$now" == "$expected" ]] || e2e_fail "the board changed under the pager: '$now', was '$expected'"
is_open "ZOMG" || e2e_fail "the pager closed on a click or key meant for the board"

# Escape leaves the pager open; Alt+D closes it.
xdotool windowfocus --sync "$help" 2>/dev/null
xdotool key Escape
e2e_wait_idle "$E2E_GAME_PID"
is_open "ZOMG" || e2e_fail "Escape closed the pager"
e2e_window_shot "$help" "$E2E_TMP/page1.png"
xdotool key alt+n
e2e_wait_repaint "$help" "$E2E_TMP/page1.png"
xdotool key alt+d
e2e_wait_gone "ZOMG"
e2e_log "pager closed by Alt+D"

same_game_after "pager"

# The about box: Escape closes it, and the board is as it was.
xdotool windowfocus --sync "$board_window" 2>/dev/null
xdotool key shift+F1
about=$(e2e_wait_window "For the n00b" 10) || exit 1
e2e_log "about box $about open"
click_spot "$second"
is_open "For the n00b" || e2e_fail "the about box closed on a card click"
xdotool windowfocus --sync "$about" 2>/dev/null
xdotool key Escape
e2e_wait_gone "For the n00b"
e2e_log "about box closed by Escape"
same_game_after "about box"

# The board takes clicks again: the second pick settles the try, so the first
# card does not stay as it was (a pair leaves, a mismatch or the Zorp turns
# it back).
xdotool windowfocus --sync "$board_window" 2>/dev/null
click_spot "$second"
if is_open "ZORP'D!"; then
    xdotool key Return
    e2e_wait_gone "ZORP'D!"
    e2e_wait_idle "$E2E_GAME_PID"
fi
board=($(board_now))
[[ ${board[first]} != "$face" ]] || e2e_fail "the board took no click after the windows closed"
e2e_log PASS
