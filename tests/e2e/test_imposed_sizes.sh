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
source "$(dirname "$0")/wm.sh"
# The screenshots measure the whole screen: no tool bar or task bar on it.
export E2E_WM_NO_PANEL=1
e2e_init "$1"
pattern=${2:-.}
if [[ $pattern == ci ]]; then
    pattern='^(none/resize/fresh|fluxbox/max-twice/faceup|icewm/full/pager|weston/max-key/faceup'
    pattern+='|weston/max-button/pager|weston/full/fresh|weston-kiosk/none/pager|sway/full/faceup'
    pattern+='|kwin/full/fresh|kwin-full/none/fresh)$'
fi
e2e_need_scan
e2e_need xdotool wmctrl xwininfo convert compare
export E2E_WM_PRESENT=${E2E_WM_PRESENT:-}

readonly SCREEN_W=1024 SCREEN_H=768
e2e_start_xvfb ${SCREEN_W}x$SCREEN_H

# Requests: none (the window as it comes up), max-message (_NET_WM_STATE by client message), max-button (the
# title bar's maximise button), max-twice (two maximise requests 0.35 s
# apart), full (full screen), resize (a programmatic move and resize to
# 760 x 720 at 40,30: larger than each window and within the screen).
declare -A REQUESTS=(
    [none]="max-message max-twice full resize"
    [openbox]="max-message max-twice full resize"
    [xfwm4]="max-message max-twice full resize"
    [metacity]="max-message max-twice full resize"
    [fluxbox]="max-message max-twice full resize"
    [icewm]="max-message max-twice full resize"
    [twm]="max-message full resize"
    [i3]="max-message full resize"
    [mutter-x11]="max-message max-twice full resize"
    [weston]="max-button max-key max-twice full"
    [weston-kiosk]="none max-button"
    [sway]="full resize"
    [mutter]="none"
    [kwin]="none full"
    [kwin-full]="none"
)
# mutter nested takes no request that the test can send without its session
# services: there the board must come up whole and play. KWin takes full
# screen from a script over its session bus; kwin-full makes the board full
# screen as it comes up (a window rule).
WMS=(none openbox xfwm4 metacity fluxbox icewm twm i3 mutter-x11 weston weston-kiosk sway mutter kwin kwin-full)
MOMENTS=(fresh faceup pager)

# Uncompressed pictures: the machine is busy enough.
shot="$E2E_TMP/shot.ppm"
# Qt's own title bar on Wayland has a border of the window's colour.
readonly BORDER=3 TITLE=30
failures=()
passed=0
KWIN_SCRIPTS=0

case_fail()
{
    # A look that may still be taken again (check_window) fails quietly.
    [[ -n ${LOOK_AGAIN:-} ]] && return 1
    failures+=("$case_name: $*")
    e2e_log "FAIL $case_name: $*"
    [[ -n ${E2E_SHOTS:-} && -f $shot ]] && mkdir -p "$E2E_SHOTS" && convert "$shot" "$E2E_SHOTS/${case_name//\//_}.png"
    return 1
}

# A screenshot of the X screen; the Wayland compositors show theirs in a window on it.
screen_shot() { WAYLAND_DISPLAY='' e2e_screenshot "$1"; }

# Waits until the game, the display servers and the window manager are all
# idle (all painting done), and takes a screenshot.
settle()
{
    e2e_wait_idle "$E2E_GAME_PID" 20
    screen_shot "$shot"
}

# The game's designed windows, taken once on the bare X screen: the board's
# layout size and the how-to-play window's picture.
reference()
{
    local id
    e2e_start_game x11
    id=$(e2e_wait_x11_window)
    e2e_wait_idle "$E2E_GAME_PID"
    read -r BOARD_W BOARD_H < <(xwininfo -id "$id" | awk '/^  Width:/{w=$NF} /^  Height:/{h=$NF} END{print w, h}')
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key F1
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "ZOMG PLZ HLP" | head -n1)
    [[ -n $id ]] || e2e_fail "no how-to-play window on the bare X screen"
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y PAGER_W PAGER_H < <(client_rect "$id")
    screen_shot "$shot"
    convert "$shot" -crop "${PAGER_W}x$PAGER_H+$x+$y" +repage "$E2E_TMP/pager.ppm"
    e2e_stop "$E2E_GAME_PID"
    e2e_log "designed sizes: board ${BOARD_W}x$BOARD_H, how-to-play ${PAGER_W}x$PAGER_H"
}

client_rect()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$NF} /Absolute upper-left Y:/{y=$NF}
                             /^  Width:/{w=$NF} /^  Height:/{h=$NF} END {print x, y, w, h}'
}

# Sets LAYOUT to "X Y W H", where the target's layout is on the screen now.
find_layout()
{
    local x y
    if [[ $target == board ]]; then
        read -r x y < <(e2e_scan locate "$shot" 2>/dev/null) || return 1
        LAYOUT="$((x - 8)) $((y - 32 - (BOARD_H - 682))) $BOARD_W $BOARD_H"
    else
        read -r x y < <(e2e_scan find "$shot" "$E2E_TMP/pager.ppm") || return 1
        LAYOUT="$x $y $PAGER_W $PAGER_H"
    fi
}

# The X window of the target, on X11.
target_window()
{
    local title="Zoodlewump"
    [[ $target == pager ]] && title="ZOMG PLZ HLP"
    xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1
}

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

alive()
{
    kill -0 "$E2E_GAME_PID" 2>/dev/null && return 0
    case_fail "$1: the game ended: $(grep -m1 -i 'error' "$E2E_TMP/game.log")"
}

# Checks the target: alive, whole, centred, painted around. AREA names what
# gives the window's client area ("X Y W H"): a request (window_area) or
# "end" (wayland_area); it is read once all is idle. Looks again for up to
# 3 s: a compositor's own animation (KWin's full screen) may still be on the
# screen when all is idle; a window left unpainted stays so far longer.
check_window()
{
    local deadline=$((SECONDS + 3))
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
    find_layout || { case_fail "$what: the layout is not shown whole"; return 1; }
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
    local what=$1 w=$2 h=$3 title="Gorvat's Zoodlewump!!!1" ww wh
    [[ $target == pager ]] && title="ZOMG PLZ HLP ME WIN GAEMZ!"
    read -r ww wh < <(python3 "$E2E_HERE/wayland_log.py" size "$E2E_TMP/game.log" "$title") \
        || { case_fail "$what: the game committed no window titled $title"; return 1; }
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
# area is known for REQUEST).
window_area()
{
    if [[ $E2E_WM_PLATFORM == x11 ]]; then
        client_rect "$(target_window)"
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
            read -r x y w h < <(client_rect "$wid")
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
        find_layout || { case_fail "after the request ended the layout is not shown whole"; return 1; }
        read -r x y w h <<<"$LAYOUT"
        kept_designed_size "after the request ended" "$w" "$h"
    fi
}

# Asks for REQUEST on the target; "end" undoes what needs undoing.
send_request()
{
    local request=$1 phase=$2 wid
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

# KWin's own request path for full screen, as its shortcut or window menu
# would take (nested, KWin has neither without its session services): a
# KWin script, loaded over KWin's session bus, that sets the target window's
# full-screen property; "end" clears it. (KWin 5 lists its windows with
# clientList, KWin 6 with windowList.)
kwin_full_screen()
{
    local on=true script="$E2E_TMP/kwin-full-$((++KWIN_SCRIPTS)).js" caption="Gorvat's Zoodlewump!!!1"
    [[ $1 == end ]] && on=false
    [[ $target == pager ]] && caption="ZOMG PLZ HLP ME WIN GAEMZ!"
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
spot_middle()
{
    local x y w h
    read -r x y w h <<<"$BOARD_LAYOUT"
    echo $((x + 8 + 96 * ($1 % 5) + 48)) $((y + h - 682 + 32 + 128 * ($1 / 5) + 64))
}

click_spot()
{
    read -r sx sy < <(spot_middle "$1")
    xdotool mousemove "$sx" "$sy" click 1
    e2e_wait_idle "$E2E_GAME_PID" 20
}

# The game on the current window manager, its board found and focused.
start_game()
{
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        # What it asks of the compositor: its windows' sizes and opaque regions.
        WAYLAND_DEBUG=client e2e_start_game wayland
        OPAQUE_FROM=0
    else
        e2e_start_game x11
    fi
    local i
    for ((i = 0; i < 60; i++)); do
        kill -0 "$E2E_GAME_PID" 2>/dev/null || return 1
        screen_shot "$shot"
        read -r x y < <(e2e_scan locate "$shot" 2>/dev/null) && [[ -n ${y:-} ]] && break
        sleep 0.2
    done
    [[ -n ${y:-} ]] || return 1
    settle
    target=board find_layout
    BOARD_LAYOUT=$LAYOUT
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
        faceup) click_spot 24 ;;
        pager)
            key F1
            target=pager
            local i
            for ((i = 0; i < 10; i++)); do
                settle
                find_layout && break
            done
            ((i < 10)) || { case_fail "the how-to-play window did not come up whole"; return 1; }
            ;;
    esac
    settle
    find_layout || { case_fail "the window is not shown whole before the request"; return 1; }
    LAYOUT_SIZE="${LAYOUT#* * }"
    [[ $target == board ]] && BOARD_LAYOUT=$LAYOUT

    send_request "$request" start
    check_window "$request" "during" || return 1
    send_request "$request" end
    alive "after the request ended" && check_designed || return 1

    [[ $target == pager ]] && key alt+d
    target=board
    settle
    find_layout || { case_fail "the board is not shown whole at the end"; return 1; }
    BOARD_LAYOUT=$LAYOUT
    key F2
    settle
    read -r sx sy < <(spot_middle 12)
    convert "$shot" -crop "96x128+$((sx - 48))+$((sy - 64))" +repage "$before"
    click_spot 12
    settle
    convert "$shot" -crop "96x128+$((sx - 48))+$((sy - 64))" +repage "$after"
    [[ $(compare -metric AE "$before" "$after" null: 2>&1) != 0 ]] || { case_fail "a card click afterwards turned nothing"; return 1; }
    # The box after a Zorp, if that was the card. It has the keyboard as it
    # comes up; on Wayland a click on the board would take it away.
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        xdotool key Return
        e2e_wait_idle "$E2E_GAME_PID" 20
    else
        key Return
    fi
    alive "after a card click" && opaque_within_buffer || return 1
    ((++passed))
    e2e_log "PASS $case_name"
}

reference
for wm in "${WMS[@]}"; do
    wanted=0
    for request in ${REQUESTS[$wm]}; do
        for moment in "${MOMENTS[@]}"; do
            [[ "$wm/$request/$moment" =~ $pattern ]] && wanted=1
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
            [[ $case_name =~ $pattern ]] || continue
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

e2e_log "$passed cases passed, ${#failures[@]} failed"
for f in ${failures[@]+"${failures[@]}"}; do e2e_log "  $f"; done
((${#failures[@]} == 0)) || exit 1
e2e_log PASS
