#!/usr/bin/env bash
# The board, the how-to-play window and the about box come up framed and
# centred under window manager WM: the middle of the frame lies within a
# pixel of the middle of the work area (the screen less any task bar, as the
# window manager publishes it in _NET_WORKAREA). Whatever the window manager
# does with the frame (answers the frame request at once, only at the map,
# never, or has crashed and left its properties behind), the game ends up
# there. And the window is the player's: each window of the game (the board,
# the pager, the about box, a message box), moved by another client at once
# after it is mapped and again while the game may still be correcting its
# frame, stays where it was put. The log gives the places each frame took
# from its map until it came to rest.
#
#   test_x11_placement.sh GAME WM      WM: a row of the table below
#
# One table, a row a window manager: "none", an X11 name from wm.sh,
# "crashed" (openbox killed with -9 before the game starts), "dies" (killed
# with -9 once the board is up) or "replaced" (killed once the board is up
# and xfwm4 started in its place); and what each window's frame must do
# besides: "stays", the window is placed before it is mapped, so that it
# stays where it was first seen, and the window manager publishes its frame
# (_NET_FRAME_EXTENTS); or "-", nothing more.
declare -A ROWS=(
    [openbox]=stays
    [xfwm4]=-
    [metacity]=-
    [fluxbox]=-
    [icewm]=-
    [twm]=-
    [i3]=-
    [none]=-
    [crashed]=-
    [dies]=-
    [replaced]=-
)

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
wm=${2:?which window manager}
[[ -n ${ROWS[$wm]:-} ]] || e2e_fail "no row for the window manager $wm"
e2e_need xdotool xprop xwininfo

e2e_start_xvfb 1024x768
case $wm in
    crashed | dies | replaced) e2e_start_wm openbox || e2e_fail "$E2E_WM_WHY" ;;
    *) e2e_start_wm "$wm" || e2e_fail "$E2E_WM_WHY" ;;
esac
[[ $wm == crashed ]] && e2e_crash_wm
e2e_watch_root
# Without a window manager at the end, what one left behind on the root
# (_NET_WORKAREA, _NET_FRAME_EXTENTS on the board) no longer counts.
unmanaged=
[[ $wm == crashed || $wm == dies ]] && unmanaged=1
e2e_start_game x11

# Prints "X Y W H" of window WID on the screen, its border included (xwininfo
# gives the outer corner, but the size inside the border).
window_rect()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$NF} /Absolute upper-left Y:/{y=$NF}
                             /^  Width:/{w=$NF} /^  Height:/{h=$NF} /Border width:/{b=$NF}
                             END {print x, y, w + 2 * b, h + 2 * b}'
}

# Prints "X Y W H" of the frame around client WID: the client widened by
# _NET_FRAME_EXTENTS where the window manager publishes them, else the window
# right under the root that holds the client (twm's frame, or the client
# itself where nothing frames it).
frame_rect()
{
    local wid=$1 extents l r t b x y w h
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    if [[ -n $extents && -z $unmanaged ]]; then
        read -r l r t b <<<"$extents"
        read -r x y w h < <(window_rect "$wid")
        echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
        return
    fi
    local top=$wid parent root
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    while parent=$(xwininfo -children -id "$top" | awk '/Parent window id:/{print $4}') \
        && [[ -n $parent && $parent != "$root" ]]; do
        top=$parent
    done
    window_rect "$top"
}

# Twice the middle of the work area, in mid_x2 and mid_y2. Read at each look,
# not once: fluxbox publishes its tool bar's share of the screen a little
# after it manages the screen, and the game centres on the area as it finds it.
work_area_middle()
{
    local area ax ay aw ah
    read -r area < <(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    read -r ax ay aw ah _ <<<"${area:-0 0 1024 768}"
    [[ -n $unmanaged ]] && read -r ax ay aw ah <<<"0 0 1024 768"
    mid_x2=$((2 * ax + aw)) mid_y2=$((2 * ay + ah)) work_area="${aw}x$ah at $ax,$ay"
}

# Waits until the framed window WID is centred, or fails after 5 s; in a
# "stays" row, fails unless its client area is still FIRST ("X Y W H"), where
# it was first seen, and its frame was published.
check_centred()
{
    local what=$1 wid=$2 first=$3 i x y w h cx2 cy2
    for ((i = 0; i < 50; i++)); do
        e2e_wait_idle "$E2E_GAME_PID"
        work_area_middle
        read -r x y w h < <(frame_rect "$wid")
        cx2=$((2 * x + w)) cy2=$((2 * y + h))
        ((cx2 >= mid_x2 - 2 && cx2 <= mid_x2 + 2 && cy2 >= mid_y2 - 2 && cy2 <= mid_y2 + 2)) && break
        sleep 0.1
    done
    e2e_log "$what under $wm: frame ${w}x$h at $x,$y, middle off by $(((cx2 - mid_x2) / 2)),$(((cy2 - mid_y2) / 2)) from the work area's ($work_area)"
    ((cx2 >= mid_x2 - 2 && cx2 <= mid_x2 + 2 && cy2 >= mid_y2 - 2 && cy2 <= mid_y2 + 2)) \
        || e2e_fail "$what under $wm: frame middle not within 1 px of the work area's"
    [[ ${ROWS[$wm]} == stays ]] || return 0
    [[ -n $(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p') ]] \
        || e2e_fail "$what under $wm: no _NET_FRAME_EXTENTS"
    local now
    now=$(e2e_client_rect "$wid")
    [[ $now == "$first" ]] || e2e_fail "$what under $wm: first seen at $first, now at $now: it moved"
}

# Sets WID to the visible window of the game titled TITLE, and FIRST to
# where its client area was first seen.
first_sight()
{
    WID=$(e2e_wait_window "$1" 10) || exit 1
    FIRST=$(e2e_client_rect "$WID")
}

# Moves window WID (WHAT) with xdotool to X,Y, as a script or a window
# manager's placement rule would, and checks once all is idle that it is
# still there: the client at X,Y or its frame there (a window manager may
# take the place for either).
moved_stays()
{
    local what=$1 wid=$2 to_x=$3 to_y=$4 x y w h fx fy
    xdotool windowmove "$wid" "$to_x" "$to_y"
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y w h < <(window_rect "$wid")
    read -r fx fy w h < <(frame_rect "$wid")
    e2e_log "$what moved to $to_x,$to_y under $wm: client at $x,$y, frame at $fx,$fy"
    near "$x,$y" "$to_x,$to_y" || near "$fx,$fy" "$to_x,$to_y" \
        || e2e_fail "$what under $wm: moved to $to_x,$to_y, but it is back at $x,$y (frame $fx,$fy)"
}

# Whether the points "X,Y" and "X,Y" lie within a pixel of each other.
near()
{
    local ax ay bx by
    IFS=, read -r ax ay <<<"$1"
    IFS=, read -r bx by <<<"$2"
    ((ax - bx <= 1 && bx - ax <= 1 && ay - by <= 1 && by - ay <= 1))
}

first_sight "Zoodlewump"
board=$WID
e2e_frame_places "$board" "board under $wm"
check_centred "board" "$board" "$FIRST"

if [[ $wm == dies || $wm == replaced ]]; then
    # Mid-game: the board stays up, and no longer framed by the one that
    # placed it.
    e2e_crash_wm
    [[ $wm == replaced ]] && { e2e_start_wm xfwm4 || e2e_fail "$E2E_WM_WHY"; }
fi

# A click on the board gives it the keyboard, as a player would: on its
# menu bar, right of the menus. Waits until it has it (5 s at most).
click_board()
{
    local x y w h i
    read -r x y w h < <(window_rect "$board")
    xdotool mousemove $((x + w - 30)) $((y + 8)) click 1
    for ((i = 0; i < 50; i++)); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$board" ]] && return 0
        sleep 0.1
    done
    e2e_fail "a click on the board under $wm did not give it the keyboard"
}

click_board
xdotool key F1
first_sight "PLZ HLP"
e2e_frame_places "$WID" "how-to-play window under $wm"
check_centred "how-to-play window" "$WID" "$FIRST"
xdotool key alt+d
e2e_wait_gone "PLZ HLP"

click_board
xdotool key shift+F1
first_sight "about info"
e2e_frame_places "$WID" "about box under $wm"
check_centred "about box" "$WID" "$FIRST"
xdotool key Return
e2e_wait_gone "about info"

# Moved at once after the map, then again once that settled: each window of
# the game stays where it is put. "WINDOW|TITLE|KEY TO OPEN|KEY TO CLOSE";
# no key to open: a new game, whose board is moved.
moves=(
    "board|Zoodlewump||"
    "how-to-play window|PLZ HLP|F1|alt+d"
    "about box|about info|shift+F1|Return"
    "message box|^Solution$|F3|Return"
)
for row in "${moves[@]}"; do
    IFS='|' read -r what title open close <<<"$row"
    if [[ -z $open ]]; then
        e2e_stop "$E2E_GAME_PID"
        e2e_start_game x11
        wid=$(e2e_wait_window "$title" 10) || exit 1
        board=$wid
    else
        click_board
        xdotool key "$open"
        wid=$(e2e_wait_window "$title" 10) || exit 1
    fi
    # Sideways only: a window manager keeps a frame as tall as the board
    # within the screen's height.
    read -r x y _ < <(window_rect "$wid")
    moved_stays "$what" "$wid" 137 "$y"
    moved_stays "$what" "$wid" 161 "$y"
    if [[ -n $close ]]; then
        xdotool windowfocus --sync "$wid" 2>/dev/null
        xdotool key "$close"
        e2e_wait_gone "$title"
    fi
done
e2e_log PASS
