#!/usr/bin/env bash
# Whatever size a window manager or compositor imposes, and however often,
# the game keeps running and keeps its input, and each window stays fully
# painted with its layout at the designed size in the middle of the window.
# Once the imposition ends, the window is back at its designed size.
#
#   test_imposed_sizes.sh GAME [PATTERN | ci]
#
# One table: each window manager or compositor (wm.sh starts them on one
# Xvfb, one after the other, with one game each) against each request it can
# be asked for, at each moment of play. PATTERN (an extended regular
# expression over "wm/request/moment") runs only the matching cases; "ci"
# runs one case for each way the game went wrong here before, which is what
# CTest runs (the whole table takes too long for every build).
#
# Per case: the game is alive; the window (the board, or the how-to-play
# window at the "pager" moment) shows its layout whole, centred within 1 px
# in the window, with the window's background all around it (full screen: to
# the screen's edges); after the imposition ends it is at its designed size
# again; and a card click afterwards turns a card. On Wayland the game runs
# with WAYLAND_DEBUG=client: a window's size is read from what it committed
# (wayland_log.py), and no commit may declare an opaque region beyond its
# buffer.
#
# E2E_SHOTS, when set, names a folder that keeps the last screenshot of each
# failed case.

source "$(dirname "$0")/lib.sh"
# The screenshots measure the whole screen: no tool bar or task bar on it.
export E2E_WM_NO_PANEL=1
e2e_init "$1"
source "$(dirname "$0")/window_table.sh"
pattern=${2:-.}
if [[ $pattern == ci ]]; then
    pattern='^(none/resize/fresh|fluxbox/max-twice/faceup|fluxbox/full/faceup|icewm/full/pager|weston/max-key/faceup'
    pattern+='|weston/max-button/pager|weston/full/fresh|weston-kiosk/none/pager|sway/full/faceup'
    pattern+='|kwin/full/fresh|kwin-full/none/fresh|openbox/full/fresh|kwin/board-click/pager|sway/board-click/pager)$'
fi
e2e_need_scan
e2e_need xdotool wmctrl xwininfo convert compare
export E2E_WM_PRESENT=${E2E_WM_PRESENT:-}

readonly SCREEN_W=1024 SCREEN_H=768
e2e_start_xvfb ${SCREEN_W}x$SCREEN_H

# Requests: none (the window as it comes up), max-message (_NET_WM_STATE by client message), max-button (the
# title bar's maximise button), max-twice (two maximise requests 0.35 s
# apart), full (full screen), resize (a programmatic move and resize to
# 760 x 720 at 40,30: larger than each window and within the screen),
# board-click (with the pager open, a click on the board where the pager
# leaves it in sight, then the pager's own Alt+D, unfocused: the box keeps
# the keyboard; at the pager moment only).
declare -A REQUESTS=(
    [none]="max-message max-twice full resize board-click"
    [openbox]="max-message max-twice full resize board-click"
    [xfwm4]="max-message max-twice full resize board-click"
    [metacity]="max-message max-twice full resize board-click"
    [fluxbox]="max-message max-twice full resize board-click"
    [icewm]="max-message max-twice full resize board-click"
    [twm]="max-message full resize board-click"
    [i3]="max-message full resize board-click"
    [mutter-x11]="max-message max-twice full resize board-click"
    [weston]="max-button max-key max-twice full board-click"
    [weston-kiosk]="none max-button board-click"
    [sway]="full resize board-click"
    [mutter]="none board-click"
    [kwin]="none full board-click"
    [kwin-full]="none board-click"
)
# mutter nested takes no request that the test can send without its session
# services: there the board must come up whole and play. KWin takes full
# screen from a script over its session bus; kwin-full makes the board full
# screen as it comes up (a window rule).
WMS=(none openbox xfwm4 metacity fluxbox icewm twm i3 mutter-x11 weston weston-kiosk sway mutter kwin kwin-full)
MOMENTS=(fresh faceup pager)

# Whether the table has the case "WM/REQUEST/MOMENT".
in_table() { [[ $1 != */board-click/* || $1 == */pager ]]; }

# Qt's own title bar on Wayland has a border of the window's colour.
readonly BORDER=3 TITLE=30
passed=0
KWIN_SCRIPTS=0

# The X window of the target, on X11.
target_window() { window_titled "$target"; }

# Where the Wayland compositor puts a window that it made full screen
# ("X Y W H"), or nothing where the window keeps its designed size: a
# maximised state that the game undoes, or a size that the configure only
# suggests (sway's resize of a floating window, a kiosk shell's size for the
# how-to-play window).
wayland_area()
{
    case "$E2E_WM_NAME/$target/$1" in
        */*/full | weston-kiosk/board/* | kwin-full/board/*) echo "0 0 $SCREEN_W $SCREEN_H" ;;
    esac
}

# Checks the target: alive, whole, centred, painted around. AREA names what
# gives the window's client area ("X Y W H"): a request (window_area) or
# "end" (wayland_area); it is read once all is idle. Looks again for up to
# 3 s: a compositor's own animation (KWin's full screen) may still be on the
# screen when all is idle; a window left unpainted stays so far longer.
check_window()
{
    local deadline want i
    # A compositor may take a while to grant a request on a busy machine
    # (KWin runs a script for its full screen): first the game's commit at
    # the size the compositor gives, if one is known, for up to 15 s.
    if [[ $E2E_WM_PLATFORM == wayland && $1 != end ]]; then
        want=$(wayland_area "$1")
        for ((i = 0; i < 75; i++)); do
            [[ -n $want ]] || break
            [[ $(told_size "$target" 2>/dev/null) == "${want#* * }" ]] && break
            sleep 0.2
        done
    fi
    deadline=$((SECONDS + 3))
    while ((SECONDS < deadline)); do
        LOOK_AGAIN=1 look_at_window "$@" && return 0
        alive "$2" || return 1
        sleep 0.2
    done
    look_at_window "$@"
}

look_at_window()
{
    local area=$1 what=$2 expect x y w h l r t b ex ey ew eh
    alive "$what" || return 1
    settle
    if [[ $area == end ]]; then expect=$(wayland_area end); else expect=$(window_area "$area"); fi
    find_layout "$target" || { case_fail "$what: the layout is not shown whole"; return 1; }
    read -r x y w h <<<"$LAYOUT"
    read -r l r t b < <(e2e_scan margins "$shot" "$x" "$y" "$w" "$h")
    if [[ -n $expect ]]; then
        read -r ex ey ew eh <<<"$expect"
        local cx=$((ex + (ew - w) / 2)) cy=$((ey + (eh - h) / 2))
        ((x >= cx - 1 && x <= cx + 1 && y >= cy - 1 && y <= cy + 1)) \
            || { case_fail "$what: layout at $x,$y, not centred in the window ${ew}x$eh+$ex+$ey (expected $cx,$cy)"; return 1; }
        if ((ew > w || eh > h)); then
            ((l + w + r == ew && t + h + b == eh)) \
                || { case_fail "$what: the window ${ew}x$eh is not painted around the layout (background $l,$r,$t,$b)"; return 1; }
        fi
    elif [[ $E2E_WM_PLATFORM == wayland ]]; then
        # Unknown only where the window should have kept its designed size.
        # The screen cannot tell: a neighbouring window of the same colour
        # (mutter opens the boxes beside the board) runs on from the border.
        kept_designed_size "$what" "$w" "$h" || return 1
    else
        ((l <= BORDER && r <= BORDER && b <= BORDER)) \
            || { case_fail "$what: the window grew around its layout (background $l,$r,$t,$b)"; return 1; }
    fi
    e2e_log "$case_name $what: layout ${w}x$h at $x,$y, background $l,$r,$t,$b"
}

# Whether the target's window, as the game last committed it on Wayland, is
# its layout (W x H) and at most Qt's own frame around it: a border on three
# sides and the title bar.
kept_designed_size()
{
    local what=$1 w=$2 h=$3 ww wh
    read -r ww wh < <(told_size "$target") \
        || { case_fail "$what: the game committed no window titled $(window_field "$target" 3)"; return 1; }
    ((ww - w >= 0 && ww - w <= 2 * BORDER && wh - h >= 0 && wh - h <= 2 * BORDER + TITLE)) \
        || { case_fail "$what: the window grew around its layout (${ww}x$wh for a ${w}x$h layout)"; return 1; }
}

# The opaque region that the game declared never exceeds the buffer it
# attached, in any commit since the last check (since the start, for the
# first case of a game).
opaque_within_buffer()
{
    [[ $E2E_WM_PLATFORM == wayland ]] || return 0
    local report from=$OPAQUE_FROM
    OPAQUE_FROM=$(wc -l <"$E2E_TMP/game.log")
    report=$(python3 "$E2E_HERE/wayland_log.py" opaque "$E2E_TMP/game.log" "$from") \
        || { case_fail "the opaque region exceeds what is drawn: $(sed -n 2p <<<"$report")"; return 1; }
    e2e_log "$case_name opaque region: $report"
}

# The window's client area on X11 (empty on Wayland unless the compositor's
# area is known for REQUEST). A window that a window manager made full screen
# fills the screen, even where the window manager would keep a fixed-size
# window's size (openbox); one that refused leaves it whole where it was.
window_area()
{
    if [[ $E2E_WM_PLATFORM == x11 ]]; then
        local wid
        wid=$(target_window)
        if [[ $1 == full ]] && grep -q _NET_WM_STATE_FULLSCREEN < <(xprop -id "$wid" _NET_WM_STATE 2>/dev/null); then
            echo "0 0 $SCREEN_W $SCREEN_H"
        else
            e2e_client_rect "$wid"
        fi
    else
        wayland_area "$1"
    fi
}

# The designed size again once the imposition is over.
check_designed()
{
    local x y w h
    if [[ $E2E_WM_PLATFORM == x11 ]]; then
        local i wid
        wid=$(target_window)
        for ((i = 0; i < 30; i++)); do
            read -r x y w h < <(e2e_client_rect "$wid")
            [[ "$w $h" == "$LAYOUT_SIZE" ]] && return 0
            e2e_wait_idle "$E2E_GAME_PID" 20
            sleep 0.1
        done
        case_fail "after the request ended the window is ${w}x$h, not $LAYOUT_SIZE"
    elif [[ -n $(wayland_area end) ]]; then
        # A kiosk shell keeps the board full screen.
        check_window end "after the request ended"
    else
        settle
        find_layout "$target" || { case_fail "after the request ended the layout is not shown whole"; return 1; }
        read -r x y w h <<<"$LAYOUT"
        kept_designed_size "after the request ended" "$w" "$h"
    fi
}

# Asks for REQUEST on the target; "end" undoes what needs undoing.
send_request()
{
    local request=$1 phase=$2 wid
    if [[ $request == board-click ]]; then
        box_keeps_keys "$phase"
        return
    fi
    if [[ $E2E_WM_PLATFORM == x11 ]]; then
        wid=$(target_window)
        case "$request/$phase" in
            max-message/start) wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz ;;
            max-twice/start)
                wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
                sleep 0.35  # the request itself: two of them, 0.35 s apart
                wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
                ;;
            max-*/end) wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz ;;
            full/start) wmctrl -i -r "$wid" -b add,fullscreen ;;
            full/end) wmctrl -i -r "$wid" -b remove,fullscreen ;;
            resize/start) xdotool windowmove "$wid" 40 30 windowsize "$wid" 760 720 ;;
            resize/end) xdotool windowsize "$wid" ${LAYOUT_SIZE/ / } ;;
        esac
        return 0
    fi
    local x y w h
    read -r x y w h <<<"$LAYOUT"
    case "$request/$phase" in
        max-button/start | max-twice/start)
            # Qt's own title bar: 30 px above the layout, 3 px borders; its
            # maximise button's middle 40 px left of the frame's right edge.
            xdotool mousemove 0 0 mousemove $((x + w + 3 - 40)) $((y - 15)) click 1
            if [[ $request == max-twice ]]; then
                sleep 0.35  # the request itself: two of them, 0.35 s apart
                xdotool click 1
            fi
            ;;
        max-key/start) focus_target && xdotool key super+shift+m ;;
        full/*)
            focus_target
            case "$E2E_WM_NAME" in
                weston) xdotool key super+shift+f ;;
                sway) xdotool key super+f ;;
                kwin) kwin_full_screen "$phase" ;;
            esac
            ;;
        resize/start) swaymsg resize set 700 760 >/dev/null && swaymsg move position 40 0 >/dev/null ;;
        resize/end) swaymsg resize set ${LAYOUT_SIZE/ / } >/dev/null ;;
    esac
}

# With the pager open, "start" clicks the top row of the board, which the
# pager leaves in sight; "end" then gives Alt+D without focusing anything,
# and the pager must close within 3 s: the click handed the keyboard back to
# it. Sets BOX_CLOSED.
box_keeps_keys()
{
    local sx sy i
    if [[ $1 == start ]]; then
        read -r sx sy < <(spot_middle 2)
        xdotool mousemove 0 0 mousemove "$sx" "$sy" click 1
        e2e_wait_idle "$E2E_GAME_PID" 20
        return
    fi
    xdotool key alt+d
    for ((i = 0; i < 15; i++)); do
        settle
        find_layout "$target" || { BOX_CLOSED=1; return 0; }
        sleep 0.2
    done
    case_fail "after a click on the board, the pager's Alt+D did nothing: the box lost the keyboard"
}

# KWin's own request path for full screen, as its shortcut or window menu
# would take (nested, KWin has neither without its session services): a
# KWin script, loaded over KWin's session bus, that sets the target window's
# full-screen property; "end" clears it. (KWin 5 lists its windows with
# clientList, KWin 6 with windowList.)
kwin_full_screen()
{
    local on=true script="$E2E_TMP/kwin-full-$((++KWIN_SCRIPTS)).js" caption
    [[ $1 == end ]] && on=false
    caption=$(window_field "$target" 3)
    cat >"$script" <<EOF
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < windows.length; ++i)
    if (windows[i].caption === "$caption")
        windows[i].fullScreen = $on;
EOF
    local name=${script##*/} bus=(dbus-send --session --dest=org.kde.KWin --print-reply /Scripting)
    DBUS_SESSION_BUS_ADDRESS=$E2E_WM_BUS "${bus[@]}" org.kde.kwin.Scripting.loadScript string:"$script" string:"$name" >/dev/null \
        && DBUS_SESSION_BUS_ADDRESS=$E2E_WM_BUS "${bus[@]}" org.kde.kwin.Scripting.start >/dev/null \
        && DBUS_SESSION_BUS_ADDRESS=$E2E_WM_BUS "${bus[@]}" org.kde.kwin.Scripting.unloadScript string:"$name" >/dev/null
}

# A click on an empty spot of the target's own layout gives it the keyboard
# without playing: the board's menu bar right of its menus, the how-to-play
# window's first page below its text. Not on a title bar: not every
# compositor draws one, and a click beside the pager lands on the board.
focus_target()
{
    local x y w h
    read -r x y w h <<<"$LAYOUT"
    if [[ $E2E_WM_PLATFORM == x11 ]]; then
        xdotool mousemove $((x + w / 2)) $((y + 2))
        xdotool windowfocus --sync "$(target_window)" 2>/dev/null
    elif [[ $target == pager ]]; then
        xdotool mousemove 0 0 mousemove $((x + w / 2)) $((y + 160)) click 1
    else
        xdotool mousemove 0 0 mousemove $((x + w - 120)) $((y + 10)) click 1
    fi
    e2e_wait_idle "$E2E_GAME_PID" 20
}

key() { e2e_wait_idle "$E2E_GAME_PID" 20; focus_target; xdotool key "$@"; e2e_wait_idle "$E2E_GAME_PID" 20; }

# Spot N's middle on the screen, from the board's layout.
spot_middle() { e2e_spot_xy $(e2e_spot0_of $BOARD_LAYOUT) "$1"; }

click_spot()
{
    read -r sx sy < <(spot_middle "$1")
    xdotool mousemove "$sx" "$sy" click 1
    e2e_wait_idle "$E2E_GAME_PID" 20
}

# Closes the box that a Zorp brings up, if there is one. It has the keyboard
# as it comes up; on Wayland a click on the board would take it away. On X it
# is given the keyboard itself: with no window manager, a Return sent after
# the board was given it leaves the box open, and the next clicks then reach
# nothing.
close_zorp_box()
{
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        xdotool key Return
        e2e_wait_idle "$E2E_GAME_PID" 20
    else
        local box
        box=$(xdotool search --onlyvisible --name "^ZORP'D!\$" 2>/dev/null | head -n1)
        if [[ -n $box ]]; then
            xdotool windowfocus --sync "$box" 2>/dev/null
            xdotool key Return
            e2e_wait_gone "^ZORP'D!\$" 10
        fi
    fi
}

# The face-up moment: spot 24 face up as the first pick. In one deal of 25
# it holds the Zorp, whose box then blocks the board: no first pick, and
# the case would go on with a box open that keeps every later key and click
# from the board. Then the box is closed and the cards dealt again.
turn_up_first_pick()
{
    local deal board
    for ((deal = 0; deal < 5; deal++)); do
        click_spot 24
        settle
        board=($(e2e_scan classify "$shot" $(e2e_spot0_of $BOARD_LAYOUT)))
        [[ ${board[24]:-} != imgZorp ]] && return 0
        close_zorp_box
        key F2
    done
    case_fail "spot 24 held the Zorp in five deals running"
}

# The game on the current window manager, its board found and focused.
start_game()
{
    start_table_game || return 1
    [[ $E2E_WM_PLATFORM == wayland ]] && OPAQUE_FROM=0
    LAYOUT_SIZE="$BOARD_W $BOARD_H"
    target=board focus_target
}

# One case on the running game.
run_case()
{
    local request=$1 moment=$2 before="$E2E_TMP/before.ppm" after="$E2E_TMP/after.ppm"
    target=board
    key F2
    case "$moment" in
        faceup) turn_up_first_pick || return 1 ;;
        pager)
            key F1
            target=pager
            wait_layout pager || { case_fail "the how-to-play window did not come up whole"; return 1; }
            ;;
    esac
    settle
    find_layout "$target" || { case_fail "the window is not shown whole before the request"; return 1; }
    LAYOUT_SIZE="${LAYOUT#* * }"
    [[ $target == board ]] && BOARD_LAYOUT=$LAYOUT

    BOX_CLOSED=
    send_request "$request" start
    check_window "$request" "during" || return 1
    send_request "$request" end || return 1
    if [[ -z $BOX_CLOSED ]]; then
        alive "after the request ended" && check_designed || return 1
    fi

    [[ $target == pager && -z $BOX_CLOSED ]] && key alt+d
    target=board
    settle
    find_layout board || { case_fail "the board is not shown whole at the end"; return 1; }
    BOARD_LAYOUT=$LAYOUT
    key F2
    settle
    read -r sx sy < <(spot_middle 12)
    local spot="${E2E_SPOT_W}x$E2E_SPOT_H+$((sx - E2E_SPOT_W / 2))+$((sy - E2E_SPOT_H / 2))"
    convert "$shot" -crop "$spot" +repage "$before"
    click_spot 12
    settle
    convert "$shot" -crop "$spot" +repage "$after"
    [[ $(compare -metric AE "$before" "$after" null: 2>&1) != 0 ]] || { case_fail "a card click afterwards turned nothing"; return 1; }
    close_zorp_box
    alive "after a card click" && opaque_within_buffer || return 1
    ((++passed))
    e2e_log "PASS $case_name"
}

reference pager
for wm in "${WMS[@]}"; do
    wanted=0
    for request in ${REQUESTS[$wm]}; do
        for moment in "${MOMENTS[@]}"; do
            [[ "$wm/$request/$moment" =~ $pattern ]] && in_table "$wm/$request/$moment" && wanted=1
        done
    done
    ((wanted)) || continue
    if ! e2e_start_wm "$wm"; then
        case_name=$wm case_fail "$E2E_WM_WHY"
        continue
    fi
    if ! start_game; then
        case_name=$wm case_fail "the board did not come up: $(tail -n 3 "$E2E_TMP/game.log")"
        e2e_stop_wm
        continue
    fi
    for request in ${REQUESTS[$wm]}; do
        for moment in "${MOMENTS[@]}"; do
            case_name="$wm/$request/$moment"
            [[ $case_name =~ $pattern ]] && in_table "$case_name" || continue
            if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
                start_game || { case_fail "the game could not be started again"; continue; }
            fi
            run_case "$request" "$moment"
            # A window left in a state: start afresh for the next case.
            if ! kill -0 "$E2E_GAME_PID" 2>/dev/null || [[ ${#failures[@]} -gt 0 && ${failures[-1]} == "$case_name:"* ]]; then
                e2e_stop "$E2E_GAME_PID"
            fi
        done
    done
    e2e_stop "$E2E_GAME_PID"
    e2e_stop_wm
done

end_table "$passed"
