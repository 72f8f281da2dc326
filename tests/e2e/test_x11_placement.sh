#!/usr/bin/env bash
# The board, the how-to-play window and the about box come up framed and
# centred under window manager WM: the middle of the frame lies within a
# pixel of the middle of the work area (the screen less any task bar, as the
# window manager publishes it in _NET_WORKAREA). Whatever the window manager
# does with the frame (answers the frame request at once, only at the map,
# never, or has crashed and left its properties behind), the game ends up
# there.
#
#   test_x11_placement.sh GAME WM      WM: a row of the table below
#
# One table, a row a window manager: "none", an X11 name from wm.sh, or
# "crashed" (openbox killed with -9 before the game starts); and what each
# window's frame must do besides: "stays", the window is placed before it is
# mapped, so that it stays where it was first seen, and the window manager
# publishes its frame (_NET_FRAME_EXTENTS); or "-", nothing more.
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
)

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
wm=${2:?which window manager}
[[ -n ${ROWS[$wm]:-} ]] || e2e_fail "no row for the window manager $wm"
e2e_need xdotool xprop xwininfo

e2e_start_xvfb 1024x768
if [[ $wm == crashed ]]; then
    e2e_start_wm openbox || e2e_fail "$E2E_WM_WHY"
    e2e_crash_wm
else
    e2e_start_wm "$wm" || e2e_fail "$E2E_WM_WHY"
fi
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
    if [[ -n $extents && $wm != crashed ]]; then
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
    [[ $wm == crashed ]] && read -r ax ay aw ah <<<"0 0 1024 768"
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

first_sight "Zoodlewump"
board=$WID
check_centred "board" "$board" "$FIRST"

# Keys go to the board; without a window manager nothing gives it the focus.
xdotool windowfocus --sync "$board" 2>/dev/null
xdotool key F1
first_sight "PLZ HLP"
check_centred "how-to-play window" "$WID" "$FIRST"
xdotool key alt+d
e2e_wait_gone "PLZ HLP"

if [[ $wm == crashed ]]; then
    # With a crashed window manager's properties left behind, the board
    # takes no key once a box has closed, a fault of its own: a fresh game
    # for the about box.
    e2e_stop "$E2E_GAME_PID"
    e2e_start_game x11
    first_sight "Zoodlewump"
    board=$WID
fi
xdotool windowfocus --sync "$board" 2>/dev/null
xdotool key shift+F1
first_sight "about info"
check_centred "about box" "$WID" "$FIRST"
xdotool key Return
e2e_wait_gone "about info"
e2e_log PASS
