# shellcheck shell=bash
# Shared by the play and no-files end-to-end scripts, on top of lib.sh:
#   play_runtime_dir         private XDG_RUNTIME_DIR (mode 700) and an empty HOME
#                            under $E2E_TMP, so the game finds no session state.
#   play_wait_window         waits (bounded) for the board window; sets PLAY_WID.
#   play_board_key KEY...    gives the board the keyboard focus, then types. With
#                            no window manager the focus stays where the last
#                            window left it (a closed dialog leaves it nowhere).
#   play_wait_named TEXT [S] waits up to S seconds (default 5) for a visible window
#                            whose title contains TEXT; e2e_wait_gone TEXT [S]
#                            waits until there is none.
#   play_start_game          the game on the X display; sets E2E_GAME_PID, then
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
#   play_exit_game PID       Game, Exit from the keyboard (X only once the menu is
#                            open); fails unless PID, the game's own process, ends
#                            within 10 s, with status 0 when it is a child of this
#                            shell (a tracer's child leaves its status to the caller).

play_runtime_dir()
{
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime" HOME="$E2E_TMP/home"
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
}

play_wait_window()
{
    local i
    PLAY_WID=
    for ((i = 0; i < 150; i++)); do
        PLAY_WID=$(xdotool search --onlyvisible --name "Zoodlewump" 2>/dev/null | head -n1)
        if [[ -n "$PLAY_WID" ]]; then
            # Keys go to the focus window, or with none to the one under the pointer.
            xdotool mousemove --window "$PLAY_WID" 250 10
            xdotool windowfocus --sync "$PLAY_WID" 2>/dev/null || true
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "the board window did not appear in 15 s"
}

play_start_game()
{
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$E2E_GAME" >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
    e2e_track "$E2E_GAME_PID"
    play_wait_window
    local x y h
    read -r x y h < <(xdotool getwindowgeometry --shell "$PLAY_WID" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^HEIGHT=/{h=$2} END {print x, y, h}')
    # The client area (682 px high) is the bottom of the window, under the
    # menu bar; spot 0 sits 8 px from its left and 32 px from its top.
    PLAY_X=$((x + 8))
    PLAY_Y=$((y + h - 682 + 32))
    e2e_log "board window $PLAY_WID, spot 0 at $PLAY_X,$PLAY_Y"
}

play_click()
{
    local spot=$1
    xdotool mousemove $((PLAY_X + 96 * (spot % 5) + 48)) $((PLAY_Y + 128 * (spot / 5) + 64)) click 1
}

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
    mapfile -t SIGS < <(convert "$shot" -crop "480x640+$PLAY_X+$PLAY_Y" +repage -crop 96x128 +repage \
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

play_wait_named()
{
    local text=$1 seconds=${2:-5} i
    for ((i = 0; i < seconds * 10; i++)); do
        xdotool search --onlyvisible --name "$text" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    e2e_fail "no window titled \"$text\" within $seconds s"
}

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
