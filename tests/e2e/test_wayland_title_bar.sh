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

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wm.sh"
e2e_init "$1"
e2e_need_scan
e2e_need xdotool xwininfo convert compare
export E2E_WM_PRESENT=${E2E_WM_PRESENT:-}

CASES=(board/max board/min pager/max pager/min about/max about/min message/max message/min)
(($# > 1)) && CASES=("${@:2}")
# Qt's title bar (Qt 6.4's only one): 30 px high over the window's content,
# 3 px borders; its buttons 18 px wide, 5 px apart, 8 px from the frame's
# right edge: their middles lie this far left of that edge.
declare -A BUTTON_FROM_RIGHT=([max]=40 [min]=63)
readonly BORDER=3
shot="$E2E_TMP/shot.ppm"
failures=()

case_fail()
{
    failures+=("$case_name: $*")
    e2e_log "FAIL $case_name: $*"
    [[ -n ${E2E_KEEP:-} ]] && cp "$shot" "$E2E_TMP/fail-${case_name/\//-}.ppm"
    return 1
}

# The X screen, on which Weston shows its output.
screen_shot() { WAYLAND_DISPLAY='' e2e_screenshot "$1"; }
settle() { e2e_wait_idle "$E2E_GAME_PID" 20; screen_shot "$shot"; }

client_rect()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$NF} /Absolute upper-left Y:/{y=$NF}
                             /^  Width:/{w=$NF} /^  Height:/{h=$NF} END {print x, y, w, h}'
}

# The boxes as they look, taken once on the bare X screen: their pictures,
# by which they are found on Weston's, and the board's size.
reference()
{
    local id box x y w h name
    e2e_start_game x11
    id=$(e2e_wait_x11_window)
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y BOARD_W BOARD_H < <(client_rect "$id")
    for name in pager about message; do
        xdotool windowfocus --sync "$id" 2>/dev/null
        xdotool key "$(open_key $name)"
        box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$(box_title $name)" | head -n1)
        [[ -n $box ]] || e2e_fail "no $name on the bare X screen"
        e2e_wait_idle "$E2E_GAME_PID"
        read -r x y w h < <(client_rect "$box")
        screen_shot "$shot"
        convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_TMP/$name.ppm"
        # Its top left corner, picture and all, is what it is looked for by:
        # few places on the screen resemble that, while a plain stretch of
        # the box's grey would resemble many.
        convert "$shot" -crop "60x60+$x+$y" +repage "$E2E_TMP/$name-corner.ppm"
        declare -g "SIZE_$name=$w $h"
        xdotool key "$(close_key $name)"
        e2e_wait_gone "^$(box_title $name)" 10
    done
    e2e_stop "$E2E_GAME_PID"
}

# Game, Solution shows every card and says so in a message box.
open_key() { case $1 in pager) echo F1 ;; about) echo shift+F1 ;; message) echo F3 ;; esac; }
close_key() { case $1 in pager) echo alt+d ;; *) echo Return ;; esac; }
box_title() { case $1 in board) echo "Gorvat" ;; pager) echo "ZOMG PLZ HLP" ;; about) echo "For the n00b" ;; message) echo "Solution" ;; esac; }

# The size WINDOW last gave itself, title bar included ("W H"), from the
# game's own log of its requests: xdg_surface.set_window_geometry of the
# surface whose toplevel bears the window's title. The screen cannot tell a
# box's edge from a neighbour of the same grey.
told_size()
{
    # (libwayland 1.23 writes an object as xdg_toplevel#38, before as @38.)
    awk -v title="$(box_title "$1")" '
        /\.get_toplevel\(new id xdg_toplevel[@#]/ {
            match($0, /xdg_surface[@#][0-9]+/); s = substr($0, RSTART, RLENGTH)
            match($0, /xdg_toplevel[@#][0-9]+\)/); of[substr($0, RSTART, RLENGTH - 1)] = s
        }
        index($0, ".set_title(\"" title) { match($0, /xdg_toplevel[@#][0-9]+/); surface = of[substr($0, RSTART, RLENGTH)]; size = "" }
        surface != "" && index($0, "-> " surface ".set_window_geometry(") {
            split(substr($0, index($0, "geometry(") + 9), v, /[,)] */); size = v[3] " " v[4]
        }
        END { print size }' "$E2E_TMP/game.log"
}

# Sets LAYOUT ("X Y W H") to where WINDOW's layout is on the last screenshot;
# with "gone", the board is looked for only where it was.
find_layout()
{
    local x y
    if [[ $1 == board ]]; then
        # Where it was, as it was (a fresh deal), else anywhere by its cards.
        if [[ -n ${BOARD_LAYOUT:-} ]]; then
            read -r x y _ <<<"$BOARD_LAYOUT"
            if e2e_scan match "$shot" "$E2E_TMP/board.ppm" "$x" "$y" >/dev/null; then
                LAYOUT=$BOARD_LAYOUT
                return 0
            fi
        fi
        [[ ${2:-} != gone ]] || return 1
        read -r x y < <(e2e_scan locate "$shot" 2>/dev/null) && [[ -n $y ]] || return 1
        LAYOUT="$((x - 8)) $((y - 32 - (BOARD_H - 682))) $BOARD_W $BOARD_H"
    else
        read -r x y < <(e2e_scan find "$shot" "$E2E_TMP/$1-corner.ppm" 2>/dev/null) && [[ -n $y ]] || return 1
        e2e_scan match "$shot" "$E2E_TMP/$1.ppm" "$x" "$y" >/dev/null || return 1
        local size="SIZE_$1"
        LAYOUT="$x $y ${!size}"
    fi
}

# Waits (bounded) until WINDOW is shown whole, or, with "gone", until it is not.
wait_layout()
{
    local i
    for ((i = 0; i < 10; i++)); do
        settle
        if find_layout "$1" "${2:-}"; then [[ ${2:-} != gone ]] && return 0
        else [[ ${2:-} == gone ]] && return 0
        fi
        sleep 0.1
    done
    return 1
}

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

start_game()
{
    local x y w h
    WAYLAND_DEBUG=client e2e_start_game wayland
    BOARD_LAYOUT=
    wait_layout board || e2e_fail "no board on Weston's screen: $(tail -n 3 "$E2E_TMP/game.log")"
    BOARD_LAYOUT=$LAYOUT
    read -r x y w h <<<"$LAYOUT"
    convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_TMP/board.ppm"
}

alive() { kill -0 "$E2E_GAME_PID" 2>/dev/null || case_fail "the game ended $1: $(grep -m1 -i error "$E2E_TMP/game.log")"; }

run_case()
{
    local window=${1%/*} button=${1#*/} x y w h
    # A fresh deal: the board looks as it did at the start.
    LAYOUT=$BOARD_LAYOUT
    focus
    xdotool key F2
    if [[ $window != board ]]; then
        focus
        xdotool key "$(open_key "$window")"
        wait_layout "$window" || { case_fail "the $window did not come up"; return 1; }
    fi
    press "$button"
    alive "at the press" || return 1
    if [[ $1 == board/min ]]; then
        # The board's own button: it goes, and the compositor gives it back.
        wait_layout board gone || { case_fail "the board was not minimised"; return 1; }
        xdotool key super+Tab
    fi
    wait_layout "$window" || { case_fail "the $window is not on the screen after the press"; return 1; }
    alive "after the press" || return 1
    read -r x y w h <<<"$LAYOUT"
    local told
    told=$(told_size "$window")
    [[ $told == "$((w + 2 * BORDER)) $((h + 30 + BORDER))" ]] \
        || { case_fail "the $window is not at its designed size: ${told:-no size} with its title bar, not $((w + 2 * BORDER)) $((h + 30 + BORDER))"; return 1; }
    if [[ $window != board ]]; then
        # The pointer passes over the box, its buttons light up: the box
        # draws itself anew at the size it has now.
        sweep
        alive "while the pointer passed over the $window" || return 1
        focus
        xdotool key "$(close_key "$window")"
        e2e_wait_idle "$E2E_GAME_PID" 20
        LAYOUT=$BOARD_LAYOUT
        focus
        xdotool key F2
    fi
    wait_layout board || { case_fail "the board is not shown whole at the end"; return 1; }
    BOARD_LAYOUT=$LAYOUT
    # A card click turns a card.
    read -r x y w h <<<"$LAYOUT"
    local sx=$((x + 8 + 2 * 96)) sy=$((y + h - 682 + 32 + 2 * 128))
    convert "$shot" -crop "96x128+$sx+$sy" +repage "$E2E_TMP/before.ppm"
    xdotool mousemove 0 0 mousemove $((sx + 48)) $((sy + 64)) click 1 mousemove 0 0
    settle
    convert "$shot" -crop "96x128+$sx+$sy" +repage "$E2E_TMP/after.ppm"
    [[ $(compare -metric AE "$E2E_TMP/before.ppm" "$E2E_TMP/after.ppm" null: 2>&1) != 0 ]] \
        || { case_fail "a card click afterwards turned nothing"; return 1; }
    # The Zorp's box, if that was the card.
    xdotool key Return
    e2e_wait_idle "$E2E_GAME_PID" 20
    alive "after a card click" || return 1
    e2e_log "PASS $case_name"
}

e2e_start_xvfb 1024x768
reference
e2e_start_wm weston || e2e_fail "$E2E_WM_WHY"
start_game
for case_name in "${CASES[@]}"; do
    if ! run_case "$case_name"; then
        # A window left behind: the next case starts afresh.
        e2e_stop "$E2E_GAME_PID"
        start_game
    fi
done
e2e_log "$((${#CASES[@]} - ${#failures[@]})) cases passed, ${#failures[@]} failed"
for f in ${failures[@]+"${failures[@]}"}; do e2e_log "  $f"; done
((${#failures[@]} == 0)) || exit 1
e2e_log PASS
