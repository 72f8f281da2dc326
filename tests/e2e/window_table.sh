# shellcheck shell=bash
# For the tables that look, case by case, at the game's windows on the screen
# of a window manager or compositor (test_imposed_sizes.sh,
# test_wayland_title_bar.sh). Source it after lib.sh's e2e_init; the cases
# run on what e2e_start_wm started (E2E_WM_PLATFORM). The last screenshot is
# $shot; each failed case adds "CASE: why" to failures.
#
#   case_fail MSG...        the case $case_name fails for MSG; returns 1. While
#                           LOOK_AGAIN is set (a look that will be taken again) it
#                           only returns 1. E2E_SHOTS, when set, names a folder that
#                           keeps the last screenshot of each failed case.
#   alive WHEN              true while the game runs; else the case fails.
#   screen_shot FILE        the X screen, where a nested compositor shows its output.
#   settle                  waits (20 s at most) until the game, the display servers and
#                           the window manager are idle, then takes $shot.
#   WINDOWS                 the game's windows: name, the key that opens it from the
#                           board, the key that closes it, its title.
#   window_field NAME N     field N of NAME's row (1 opens, 2 closes, 3 the title).
#   window_titled NAME      prints the visible X window NAME, if there is one.
#   reference [NAME...]     the game once on the bare X screen (before any window
#                           manager): sets BOARD_W and BOARD_H, and for each box NAME
#                           keeps its picture ($E2E_TMP/NAME.ppm), its top left corner
#                           ($E2E_TMP/NAME-corner.ppm) and its size in SIZE_NAME ("W H").
#   find_layout NAME [gone] sets LAYOUT ("X Y W H") to where NAME's layout is shown
#                           whole on $shot, or returns 1. The board is looked for where
#                           it was (BOARD_LAYOUT), as it was ($E2E_TMP/board.ppm), if a
#                           script keeps that picture; with "gone", only there.
#   wait_layout NAME [gone] settles until find_layout finds NAME (or, with "gone", does
#                           not); returns 1 after ten looks.
#   start_table_game        starts the game on the window manager's platform (on
#                           Wayland with WAYLAND_DEBUG=client, so that told_size can
#                           read its requests) and waits until the board is shown
#                           whole; sets BOARD_LAYOUT, or returns 1.
#   told_size NAME          prints "W H", the size the game last committed for NAME on
#                           Wayland (wayland_log.py), or returns 1.
#   end_table PASSED        logs how many cases passed (PASSED) and failed, and each
#                           failure; exits 1 on any failure, else logs PASS.

failures=()
# Uncompressed pictures: the machine is busy enough.
shot="$E2E_TMP/shot.ppm"

WINDOWS=(
    # name  opens     closes  title
    "board  -         -       Gorvat's Zoodlewump!!!1"
    "pager  F1        alt+d   ZOMG PLZ HLP ME WIN GAEMZ!"
    "about  shift+F1  Return  For the n00b who needs about info... don't you feel special?"
    "message F3       Return  Solution"
)

window_field()
{
    local line name opens closes title
    for line in "${WINDOWS[@]}"; do
        read -r name opens closes title <<<"$line"
        [[ $name == "$1" ]] || continue
        case $2 in 1) echo "$opens" ;; 2) echo "$closes" ;; 3) echo "$title" ;; esac
        return 0
    done
    e2e_fail "no window $1 in WINDOWS"
}

# An extended regular expression for exactly the title of window NAME.
window_pattern() { printf '^%s$' "$(window_field "$1" 3 | sed 's/[][\\.*^$?+(){}|]/\\&/g')"; }

window_titled() { xdotool search --onlyvisible --name "$(window_pattern "$1")" 2>/dev/null | head -n1; }

case_fail()
{
    [[ -n ${LOOK_AGAIN:-} ]] && return 1
    failures+=("$case_name: $*")
    e2e_log "FAIL $case_name: $*"
    [[ -n ${E2E_SHOTS:-} && -f $shot ]] && mkdir -p "$E2E_SHOTS" && convert "$shot" "$E2E_SHOTS/${case_name//\//_}.png"
    return 1
}

alive()
{
    kill -0 "$E2E_GAME_PID" 2>/dev/null && return 0
    case_fail "$1: the game ended: $(grep -m1 -i 'error' "$E2E_TMP/game.log")"
}

screen_shot() { WAYLAND_DISPLAY='' e2e_screenshot "$1"; }

settle()
{
    e2e_wait_idle "$E2E_GAME_PID" 20
    screen_shot "$shot"
}

reference()
{
    local board box name x y w h
    e2e_start_game x11
    board=$(e2e_wait_window "Zoodlewump") || exit 1
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y BOARD_W BOARD_H < <(e2e_client_rect "$board")
    for name in "$@"; do
        xdotool windowfocus --sync "$board" 2>/dev/null
        xdotool key "$(window_field "$name" 1)"
        box=$(e2e_wait_window "$(window_pattern "$name")" 10) || exit 1
        e2e_wait_idle "$E2E_GAME_PID"
        read -r x y w h < <(e2e_client_rect "$box")
        screen_shot "$shot"
        convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_TMP/$name.ppm"
        # Its top left corner, picture and all, is what it is looked for by:
        # few places on the screen resemble that, while a plain stretch of
        # the box's grey would resemble many.
        convert "$shot" -crop "60x60+$x+$y" +repage "$E2E_TMP/$name-corner.ppm"
        declare -g "SIZE_$name=$w $h"
        xdotool key "$(window_field "$name" 2)"
        e2e_wait_gone "$(window_pattern "$name")" 10
    done
    e2e_stop "$E2E_GAME_PID"
    e2e_log "designed sizes: board ${BOARD_W}x$BOARD_H$(for name in "$@"; do size="SIZE_$name"; printf ', %s %s' "$name" "${!size/ /x}"; done)"
}

find_layout()
{
    local x y
    if [[ $1 == board ]]; then
        # Where it was, as it was (a fresh deal), else anywhere by its cards.
        if [[ -n ${BOARD_LAYOUT:-} && -s $E2E_TMP/board.ppm ]]; then
            read -r x y _ <<<"$BOARD_LAYOUT"
            if e2e_scan match "$shot" "$E2E_TMP/board.ppm" "$x" "$y" >/dev/null; then
                LAYOUT=$BOARD_LAYOUT
                return 0
            fi
        fi
        [[ ${2:-} != gone ]] || return 1
        read -r x y < <(e2e_scan locate "$shot" 2>/dev/null) && [[ -n $y ]] || return 1
        LAYOUT=$(e2e_layout_of "$x" "$y" "$BOARD_W" "$BOARD_H")
    else
        read -r x y < <(e2e_scan find "$shot" "$E2E_TMP/$1-corner.ppm" 2>/dev/null) && [[ -n $y ]] || return 1
        e2e_scan match "$shot" "$E2E_TMP/$1.ppm" "$x" "$y" >/dev/null || return 1
        local size="SIZE_$1"
        LAYOUT="$x $y ${!size}"
    fi
}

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

start_table_game()
{
    local i
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        WAYLAND_DEBUG=client e2e_start_game wayland
    else
        e2e_start_game x11
    fi
    BOARD_LAYOUT=
    for ((i = 0; i < 60; i++)); do
        kill -0 "$E2E_GAME_PID" 2>/dev/null || return 1
        settle
        find_layout board && break
        sleep 0.2
    done
    ((i < 60)) || return 1
    BOARD_LAYOUT=$LAYOUT
}

told_size() { python3 "$E2E_HERE/wayland_log.py" size "$E2E_TMP/game.log" "$(window_field "$1" 3)"; }

end_table()
{
    local f
    e2e_log "$1 cases passed, ${#failures[@]} failed"
    for f in ${failures[@]+"${failures[@]}"}; do e2e_log "  $f"; done
    ((${#failures[@]} == 0)) || exit 1
    e2e_log PASS
}
