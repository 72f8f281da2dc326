# shellcheck shell=bash
# Shared by the play and no-files end-to-end scripts, on top of lib.sh:
#   play_begin               a 1024x768 Xvfb, play_runtime_dir, play_start_game and
#                            play_settle: where a game through the screen starts.
#   play_runtime_dir         private XDG_RUNTIME_DIR (mode 700) and an empty HOME
#                            under $E2E_TMP, so the game finds no session state.
#   play_wait_window         waits (bounded) for the board window; sets PLAY_WID
#                            and gives it the pointer and the keyboard.
#   play_board_key KEY...    gives the board the keyboard focus, then types. With
#                            no window manager the focus stays where the last
#                            window left it (a closed dialog leaves it nowhere).
#   play_wait_named TEXT [S] waits up to S seconds (default 5) for a visible window
#                            of the game whose title matches TEXT; e2e_wait_gone
#                            TEXT [S] waits until there is none.
#   play_start_game          the game on the X display (under E2E_GAME_WRAP, if
#                            set: see e2e_start_game); sets E2E_GAME_PID, then
#                            waits for its window (play_wait_window) and sets
#                            PLAY_X/PLAY_Y, the screen position of spot 0.
#   play_click SPOT          a real left click in the middle of card spot SPOT.
#   play_settle              waits (bounded) until the game and the X server are
#                            idle (e2e_wait_idle): the input sent so far is handled.
#                            PLAY_SETTLE_SECONDS (default 30) bounds the wait.
#   play_read                screenshot; sets SIGS[0..24] to a digest of each
#                            spot's pixels. Equal digests mean equal pictures:
#                            the tests learn the cards only from these.
#   play_boxes               answers the message boxes that are open, one after
#                            another, as a player would (Return); sets BOXES to
#                            their titles in order.
#   play_boxes_are TITLES WHAT
#                            fails unless BOXES, space-separated, are TITLES.
#   play_exit_game PID       Game, Exit from the keyboard (X only once the menu is
#                            open); fails unless PID, the game's own process, ends
#                            within 10 s, with status 0 when it is a child of this
#                            shell (a tracer's child leaves its status to the caller).

play_begin()
{
    e2e_need xdotool convert import
    e2e_start_xvfb 1024x768
    play_runtime_dir
    play_start_game
    play_settle
}

play_runtime_dir()
{
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime" HOME="$E2E_TMP/home"
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
}

play_wait_window()
{
    PLAY_WID=$(e2e_wait_window "Zoodlewump") || exit 1
    # Keys go to the focus window, or with none to the one under the pointer.
    xdotool mousemove --window "$PLAY_WID" 250 10
    xdotool windowfocus --sync "$PLAY_WID" 2>/dev/null || true
}

play_start_game()
{
    e2e_start_game x11
    play_wait_window
    read -r PLAY_X PLAY_Y < <(e2e_spot0_of $(e2e_client_rect "$PLAY_WID"))
    e2e_log "board window $PLAY_WID, spot 0 at $PLAY_X,$PLAY_Y"
}

play_click() { xdotool mousemove $(e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$1") click 1; }

play_settle()
{
    e2e_wait_idle "$E2E_GAME_PID" "${PLAY_SETTLE_SECONDS:-30}"
}

play_read()
{
    local shot="$E2E_TMP/shot.png" try
    # import now and then gives up on a busy machine; three tries, each bounded.
    for ((try = 0; try < 3; try++)); do
        rm -f "$shot"
        timeout 10 import -window root "$shot" 2>>"$E2E_TMP/import.log" && [[ -s $shot ]] && break
        sleep 0.2
    done
    [[ -s $shot ]] || e2e_fail "no screenshot of $DISPLAY: $(tail -n 3 "$E2E_TMP/import.log" 2>/dev/null)"
    mapfile -t SIGS < <(convert "$shot" -crop "$((5 * E2E_SPOT_W))x$((5 * E2E_SPOT_H))+$PLAY_X+$PLAY_Y" +repage \
        -crop "${E2E_SPOT_W}x$E2E_SPOT_H" +repage \
        -format '%#\n' info: | cut -c1-16)
    [[ ${#SIGS[@]} -eq 25 ]] || e2e_fail "could not read 25 spots from the screen"
}

# The message boxes the game can open, by title.
PLAY_BOX_TITLES=("ZORP'D!" "Oh noez!" "Teh supar w00t!" "Obligatory nonsensical message!" "Solution")

play_boxes()
{
    local round title wid found
    BOXES=()
    for ((round = 0; round < 6; round++)); do
        play_settle
        found=
        for title in "${PLAY_BOX_TITLES[@]}"; do
            wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)
            [[ -n $wid ]] && { found=$title; break; }
        done
        [[ -z $found ]] && return 0
        BOXES+=("$found")
        xdotool windowfocus --sync "$wid" 2>/dev/null || true
        xdotool key Return
        e2e_wait_gone "^${found}\$"
    done
    e2e_fail "message boxes keep opening: ${BOXES[*]}"
}

play_boxes_are() { [[ "${BOXES[*]}" == "$1" ]] || e2e_fail "$2: message boxes [${BOXES[*]}], expected [$1]"; }

play_wait_named() { e2e_wait_window "$1" "${2:-5}" >/dev/null; }

play_board_key()
{
    xdotool windowfocus --sync "$PLAY_WID" 2>/dev/null || true
    xdotool key "$@"
}

play_exit_game()
{
    local pid=$1 i status child=
    e2e_is_child "$pid" && child=1
    play_board_key alt+g
    e2e_wait_menu
    xdotool key x
    # Not e2e_wait_exit in $(...): a subshell cannot reap the process, and an
    # e2e_fail there would only end the subshell.
    for ((i = 0; i < 100; i++)); do
        e2e_running "$pid" || break
        sleep 0.1
    done
    e2e_running "$pid" && e2e_fail "the game did not end within 10 s of Game, Exit"
    [[ -n $child ]] || return 0
    wait "$pid"
    status=$?
    [[ $status -eq 0 ]] || e2e_fail "the game ended with status $status after Game, Exit"
}
