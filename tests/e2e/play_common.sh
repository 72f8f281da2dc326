# shellcheck shell=bash
# Shared by the play and no-files end-to-end scripts, on top of lib.sh:
#   play_start_xvfb          private Xvfb on a free display in :40..:59 (kept
#                            apart from the displays lib.sh hands out), 1024x768.
#   play_runtime_dir         private XDG_RUNTIME_DIR (mode 700) and an empty HOME
#                            under $E2E_TMP, so the game finds no session state.
#   play_wait_window         waits (bounded) for the board window; sets PLAY_WID.
#   play_board_key KEY...    gives the board the keyboard focus, then types. With
#                            no window manager the focus stays where the last
#                            window left it (a closed dialog leaves it nowhere).
#   play_wait_named TEXT [S] waits up to S seconds (default 5) for a visible window
#                            whose title contains TEXT; play_wait_unnamed TEXT [S]
#                            waits until there is none.
#   play_exit_game PID       Game, Exit from the keyboard; fails unless PID ends
#                            with status 0 within 10 s.

play_start_xvfb()
{
    local n pid i
    e2e_need Xvfb xdpyinfo
    for ((n = 40; n <= 59; n++)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$E2E_TMP/xvfb-$n.log" 2>&1 &
        pid=$!
        for ((i = 0; i < 100; i++)); do
            if ! kill -0 "$pid" 2>/dev/null; then
                wait "$pid" 2>/dev/null
                pid=
                break  # somebody else took the number
            fi
            if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
                e2e_track "$pid"
                export DISPLAY=":$n"
                e2e_log "Xvfb on $DISPLAY"
                return 0
            fi
            sleep 0.1
        done
        [[ -n "$pid" ]] && { e2e_stop "$pid"; e2e_fail "Xvfb :$n did not answer in 10 s"; }
    done
    e2e_fail "no free X display number in 40..59"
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

play_wait_named()
{
    local text=$1 seconds=${2:-5} i
    for ((i = 0; i < seconds * 10; i++)); do
        xdotool search --onlyvisible --name "$text" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    e2e_fail "no window titled \"$text\" within $seconds s"
}

play_wait_unnamed()
{
    local text=$1 seconds=${2:-5} i
    for ((i = 0; i < seconds * 10; i++)); do
        xdotool search --onlyvisible --name "$text" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "the window titled \"$text\" is still open after $seconds s"
}

play_board_key()
{
    xdotool windowfocus --sync "$PLAY_WID" 2>/dev/null || true
    xdotool key "$@"
}

play_exit_game()
{
    local pid=$1 i status
    play_board_key alt+g
    sleep 0.4
    xdotool key x
    # Not e2e_wait_exit in $(...): a subshell cannot reap the process, and an
    # e2e_fail there would only end the subshell.
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && e2e_fail "the game did not end within 10 s of Game, Exit"
    wait "$pid"
    status=$?
    [[ $status -eq 0 ]] || e2e_fail "the game ended with status $status after Game, Exit"
}
