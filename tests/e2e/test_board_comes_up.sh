#!/usr/bin/env bash
# The board comes up as 25 card backs, each the picture for its scale, and
# plays, on each display server:
#
#   test_board_comes_up.sh GAME ROW
#
# One table, a row a display server; each row then checks what only its
# display shows:
#   wayland      headless Weston, with no X server to fall back on.
#   x11-scale-2  Xvfb at QT_SCALE_FACTOR=2: the card backs and a card turned
#                up by a click reach the screen as their twice-size pictures,
#                pixel for pixel, and not as the designed GIFs blown up.
#   x11          Xvfb, driven with real keys: the board window's title and
#                icon, that it offers no maximise and cannot be resized, that
#                it comes up centred, that F2 deals again, and that both
#                Game, Exit and a close request from the window manager end
#                the program with status 0.
ROWS=(
    # row        display server   screen     scale
    "wayland     weston-headless  -          1"
    "x11-scale-2 xvfb             1280x1600  2"
    "x11         xvfb             1024x768   1"
)
# (At scale 2 the board takes 994 x ~1420 pixels.)

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
row=${2:?which row}
for line in "${ROWS[@]}"; do
    read -r name server screen scale <<<"$line"
    [[ $name == "$row" ]] && break
done
[[ $name == "$row" ]] || e2e_fail "no row $row"
e2e_need_scan
[[ $server == xvfb ]] && e2e_need xdotool xprop

# Starts the game and waits (20 s at most) until the board is on the
# screen, all card backs; sets left/top (spot 0) and, on X, window.
start_and_find_board()
{
    if [[ $server == xvfb ]]; then
        QT_SCALE_FACTOR=$scale e2e_start_game x11
        window=$(e2e_wait_window "Zoodlewump") || exit 1
    else
        e2e_start_game wayland
    fi
    e2e_wait_board "$scale"
    left=$E2E_X0 top=$E2E_Y0
    board=($(board_now))
    all_backs "${board[@]}" || e2e_fail "$row: first sight is not 25 card backs: ${board[*]}"
}

board_now() { e2e_faces "$left" "$top" "$scale"; }

all_backs()
{
    local picture
    for picture in "$@"; do
        [[ $picture == imgFacedown ]] || return 1
    done
    [[ $# -eq 25 ]]
}

# The Wayland row: the game lives on with the board up.
row_wayland()
{
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended on Wayland"
    e2e_log "board at $left,$top on Weston"
}

# The scale-2 row: a card turned up shows its twice-size picture.
row_x11-scale-2()
{
    # Spot 0, in the corner: a message box (after a Zorp) opens over the middle.
    xdotool mousemove $(e2e_spot_xy "$left" "$top" 0 "$E2E_SPOT_W" "$E2E_SPOT_H") click 1
    for ((i = 0; i < 40; i++)); do
        board=($(board_now))
        [[ ${board[0]} != imgFacedown ]] && break
    done
    case "${board[0]}" in
        imgCard0[1-9] | imgCard1[0-2] | imgZorp) e2e_log "spot 0 shows the twice-size ${board[0]}" ;;
        *"(blown-up)") e2e_fail "spot 0 shows ${board[0]}: the GIF enlarged, not its twice-size file" ;;
        *) e2e_fail "spot 0 shows no twice-size face after the click: ${board[*]}" ;;
    esac
}

# The X11 row: the window itself, F2, Game, Exit; then a close request.
row_x11()
{
    [[ -x "${E2E_WM_CLOSE:-}" ]] || e2e_fail "E2E_WM_CLOSE is not set to the close-request helper"
    local title icon i flags functions decorations hints min max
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
    local motif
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
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    e2e_log "window ${WIDTH}x${HEIGHT} at $X,$Y; board at $left,$top"
    ((WIDTH == E2E_BOARD_W)) || e2e_fail "window width $WIDTH, not $E2E_BOARD_W"
    ((X == (1024 - WIDTH) / 2 && Y == (768 - HEIGHT) / 2)) \
        || e2e_fail "window at $X,$Y is not centred for ${WIDTH}x$HEIGHT on 1024x768"

    # F2 deals again: a card turned up goes face down, and the game keeps running.
    e2e_turn_up "$left" "$top" 12 6 18
    [[ -n "$E2E_TURNED" ]] || e2e_fail "could not turn a card up"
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

    # The window manager asks the window to close, mid-game.
    start_and_find_board
    xdotool mousemove $(e2e_spot_xy "$left" "$top" 0) click 1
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
}

if [[ $server == xvfb ]]; then
    e2e_start_xvfb "$screen"
else
    e2e_start_wm "$server" || e2e_fail "$E2E_WM_WHY"
fi
start_and_find_board
"row_$row"
e2e_log "PASS $row"
