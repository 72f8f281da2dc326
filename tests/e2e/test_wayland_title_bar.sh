#!/usr/bin/env bash
# The buttons of Qt's own title bar on Wayland, pressed on each of the game's
# windows: the board, the pager, the about box and a message box (Game,
# Solution's). Where the compositor leaves the title bar to the client
# (Weston's desktop shell here), Qt 6.4 draws minimise, maximise and close on
# every window, whatever the window asks for. None of them may end or spoil
# the game: the board's minimise is its own (the compositor gives it back),
# the boxes' minimise and every maximise change nothing that stays.
#
#   test_wayland_title_bar.sh GAME [CASE...]     (default: every case)
#
# One table, window x button, on one Weston and one game. Per case: the game
# is alive; the window is on the screen again, whole and at its designed size
# (its layout found on the screen, and its size with the title bar as the game
# gives it to the compositor); the game lives on while the pointer passes over
# a box; and, with the box closed, a card click on the board turns a card.
# The board's maximise also shows that the press reached the button (the
# game asked to be maximised) and was undone (it asked not to be), and that
# the board stayed where it was, all card backs, its title bar as before (not
# the restore button of a maximised window).
#
# E2E_SHOTS, when set, names a folder that keeps the last screenshot of each
# failed case.

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/window_table.sh"
e2e_need_scan
e2e_need xdotool xwininfo convert compare
export E2E_WM_PRESENT=${E2E_WM_PRESENT:-}

CASES=(board/max board/min pager/max pager/min about/max about/min message/max message/min)
(($# > 1)) && CASES=("${@:2}")
# Qt's title bar (Qt 6.4's only one): 30 px high over the window's content,
# 3 px borders; its buttons 18 px wide, 5 px apart, 8 px from the frame's
# right edge: their middles lie this far left of that edge.
declare -A BUTTON_FROM_RIGHT=([max]=40 [min]=63)
readonly BORDER=3 TITLE=30

# A click on the title bar away from its buttons gives the window the keyboard.
# After each click the pointer rests in the screen's corner, on Weston's
# panel, where it hides nothing that a screenshot is looked at for.
focus()
{
    local x y w h
    read -r x y w h <<<"$LAYOUT"
    xdotool mousemove 0 0 mousemove $((x + w / 2)) $((y - 15)) click 1 mousemove 0 0
    e2e_wait_idle "$E2E_GAME_PID" 20
}

# The pointer across the window's lower half, row by row, where the buttons are.
sweep()
{
    local x y w h row col moves=(mousemove 0 0)
    read -r x y w h <<<"$LAYOUT"
    for row in $((h - 20)) $((h - 47)) $((h / 2)); do
        for col in 1 2 3 4 5; do
            moves+=(mousemove $((x + w * col / 6)) $((y + row)) sleep 0.02)
        done
    done
    xdotool "${moves[@]}" mousemove 0 0
    e2e_wait_idle "$E2E_GAME_PID" 20
}

press()
{
    local x y w h
    read -r x y w h <<<"$LAYOUT"
    # Weston's X11 output follows the X pointer by relative motion: from the
    # corner, the second move lands where it says.
    xdotool mousemove 0 0 mousemove $((x + w + BORDER - BUTTON_FROM_RIGHT[$1])) $((y - 15)) click 1 mousemove 0 0
    e2e_wait_idle "$E2E_GAME_PID" 20
}

# The board's title bar and the top of its content, as a picture in FILE.
title_bar_shot()
{
    local x y w h
    read -r x y w h <<<"$BOARD_LAYOUT"
    convert "$shot" -crop "$((w + 2 * BORDER))x80+$((x - BORDER))+$((y - TITLE))" +repage "$1"
}

start_game()
{
    local x y w h
    start_table_game || e2e_fail "no board on Weston's screen: $(tail -n 3 "$E2E_TMP/game.log")"
    read -r x y w h <<<"$BOARD_LAYOUT"
    convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_TMP/board.ppm"
}

# What the board's maximise must leave, beyond every case's checks: the game
# asked the compositor to maximise the board after line FROM of its log, and
# to leave that state again; the board is where it was, all card backs, and
# its title bar looks as in the picture BEFORE.
board_max_undone()
{
    local from=$1 before=$2 i board x y differ
    for ((i = 0; i < 50; i++)); do
        grep -q 'unset_maximized' < <(tail -n +"$from" "$E2E_TMP/game.log") && break
        sleep 0.1
    done
    grep -q 'set_maximized' < <(tail -n +"$from" "$E2E_TMP/game.log") \
        || { case_fail "the click did not press the maximise button"; return 1; }
    grep -q 'unset_maximized' < <(tail -n +"$from" "$E2E_TMP/game.log") \
        || { case_fail "the board stayed maximised"; return 1; }
    wait_layout board || { case_fail "the board left the screen"; return 1; }
    [[ $LAYOUT == "$BOARD_LAYOUT" ]] || { case_fail "the board moved from $BOARD_LAYOUT to $LAYOUT"; return 1; }
    read -r x y < <(e2e_spot0_of $LAYOUT)
    board=($(e2e_scan classify "$shot" "$x" "$y"))
    [[ ${#board[@]} -eq 25 ]] || { case_fail "could not read the board"; return 1; }
    for i in "${board[@]}"; do
        [[ $i == imgFacedown ]] || { case_fail "the board is not 25 card backs: ${board[*]}"; return 1; }
    done
    title_bar_shot "$E2E_TMP/title-after.ppm"
    differ=$(compare -metric AE "$before" "$E2E_TMP/title-after.ppm" null: 2>&1)
    [[ $differ == 0 ]] || { case_fail "the title bar changed ($differ pixels): the window stayed maximised"; return 1; }
}

run_case()
{
    local window=${1%/*} button=${1#*/} x y w h from
    # A fresh deal: the board looks as it did at the start.
    LAYOUT=$BOARD_LAYOUT
    focus
    xdotool key F2
    if [[ $window != board ]]; then
        focus
        xdotool key "$(window_field "$window" 1)"
        wait_layout "$window" || { case_fail "the $window did not come up"; return 1; }
    elif [[ $1 == board/max ]]; then
        settle
        title_bar_shot "$E2E_TMP/title-before.ppm"
    fi
    from=$(($(wc -l <"$E2E_TMP/game.log") + 1))
    press "$button"
    alive "at the press" || return 1
    if [[ $1 == board/min ]]; then
        # The board's own button: it goes, and the compositor gives it back.
        wait_layout board gone || { case_fail "the board was not minimised"; return 1; }
        xdotool key super+Tab
    elif [[ $1 == board/max ]]; then
        board_max_undone "$from" "$E2E_TMP/title-before.ppm" || return 1
    fi
    wait_layout "$window" || { case_fail "the $window is not on the screen after the press"; return 1; }
    alive "after the press" || return 1
    read -r x y w h <<<"$LAYOUT"
    local told
    told=$(told_size "$window")
    [[ $told == "$((w + 2 * BORDER)) $((h + TITLE + BORDER))" ]] \
        || { case_fail "the $window is not at its designed size: ${told:-no size} with its title bar, not $((w + 2 * BORDER)) $((h + TITLE + BORDER))"; return 1; }
    if [[ $window != board ]]; then
        # The pointer passes over the box, its buttons light up: the box
        # draws itself anew at the size it has now.
        sweep
        alive "while the pointer passed over the $window" || return 1
        focus
        xdotool key "$(window_field "$window" 2)"
        e2e_wait_idle "$E2E_GAME_PID" 20
        LAYOUT=$BOARD_LAYOUT
        focus
        xdotool key F2
    fi
    wait_layout board || { case_fail "the board is not shown whole at the end"; return 1; }
    BOARD_LAYOUT=$LAYOUT
    # A card click turns a card: spot 12, from the corner and back.
    read -r x y < <(e2e_spot_xy $(e2e_spot0_of $LAYOUT) 12 0 0)
    local spot="${E2E_SPOT_W}x$E2E_SPOT_H+$x+$y"
    convert "$shot" -crop "$spot" +repage "$E2E_TMP/before.ppm"
    xdotool mousemove 0 0 mousemove $((x + E2E_SPOT_W / 2)) $((y + E2E_SPOT_H / 2)) click 1 mousemove 0 0
    settle
    convert "$shot" -crop "$spot" +repage "$E2E_TMP/after.ppm"
    [[ $(compare -metric AE "$E2E_TMP/before.ppm" "$E2E_TMP/after.ppm" null: 2>&1) != 0 ]] \
        || { case_fail "a card click afterwards turned nothing"; return 1; }
    # The Zorp's box, if that was the card.
    xdotool key Return
    e2e_wait_idle "$E2E_GAME_PID" 20
    alive "after a card click" || return 1
    e2e_log "PASS $case_name"
}

e2e_start_xvfb 1024x768
reference pager about message
e2e_start_wm weston || e2e_fail "$E2E_WM_WHY"
start_game
for case_name in "${CASES[@]}"; do
    if ! run_case "$case_name"; then
        # A window left behind: the next case starts afresh.
        e2e_stop "$E2E_GAME_PID"
        start_game
    fi
done
end_table "$((${#CASES[@]} - ${#failures[@]}))"
