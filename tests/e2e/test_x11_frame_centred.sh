#!/usr/bin/env bash
# Under an X window manager that draws frames, the board, the how-to-play
# window and the about box come up centred frame included: the middle of the
# frame (the window's place on the screen, widened by _NET_FRAME_EXTENTS) lies
# within a pixel of the middle of the screen. They are placed so before they
# are mapped: each stays where it was first seen.
#
#   test_x11_frame_centred.sh GAME

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need xdotool xprop xwininfo

e2e_start_xvfb 1024x768
e2e_start_openbox
e2e_start_game x11

# Prints "X Y W H" of window WID's client area on the screen.
client_rect()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$NF} /Absolute upper-left Y:/{y=$NF}
                             /^  Width:/{w=$NF} /^  Height:/{h=$NF} END {print x, y, w, h}'
}

# Checks that the framed window WID is centred on the 1024 x 768 screen and
# has not moved since it was first seen at FIRST ("X Y W H").
check_centred()
{
    local what=$1 wid=$2 first=$3 i extents x y w h l r t b
    for ((i = 0; i < 50; i++)); do
        extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        [[ -n $extents ]] && break
        sleep 0.1
    done
    read -r l r t b <<<"$extents"
    [[ -n ${b:-} ]] || e2e_fail "$what: no _NET_FRAME_EXTENTS"
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y w h < <(client_rect "$wid")
    [[ "$x $y $w $h" == "$first" ]] || e2e_fail "$what: first seen at $first, now at $x $y $w $h: it moved"
    # Twice the frame's middle, to stay with whole numbers; the screen's is 1024,768.
    local cx2=$((2 * (x - l) + l + w + r)) cy2=$((2 * (y - t) + t + h + b))
    e2e_log "$what: client ${w}x$h at $x,$y, frame $l,$r,$t,$b, frame middle $((cx2 / 2)).$((cx2 % 2 * 5)),$((cy2 / 2)).$((cy2 % 2 * 5))"
    ((cx2 >= 1022 && cx2 <= 1026 && cy2 >= 766 && cy2 <= 770)) \
        || e2e_fail "$what: frame middle not within 1 px of the screen's 512,384"
}

# Prints the id of the visible window titled TITLE and its first rectangle.
first_sight()
{
    local id
    id=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$E2E_GAME_PID" --name "$1" 2>/dev/null | head -n1)
    [[ -n $id ]] || e2e_fail "no window '$1' within 10 s"
    printf '%s %s\n' "$id" "$(client_rect "$id")"
}

read -r board rect < <(first_sight "Zoodlewump")
check_centred "board" "$board" "$rect"

xdotool windowfocus --sync "$board" 2>/dev/null
xdotool key F1
read -r help rect < <(first_sight "PLZ HLP")
check_centred "how-to-play window" "$help" "$rect"
xdotool key alt+d
e2e_wait_gone "PLZ HLP"

xdotool windowfocus --sync "$board" 2>/dev/null
xdotool key shift+F1
read -r about rect < <(first_sight "about info")
check_centred "about box" "$about" "$rect"
xdotool key Return
e2e_wait_gone "about info"
e2e_log PASS
