#!/usr/bin/env bash
# GNOME's Wayland session, X11 through Xwayland against Wayland: where the
# windows come up and how soon the board is on the screen. Run by bench/run.sh
# (or by hand), not by CTest:
#
#   bench/gnome.sh [BUILD_DIR] [RUNS]      (defaults: build, 7)
#
# mutter runs nested in a private Xvfb with Xwayland, as GNOME does
# (tests/e2e/gnome.sh). "xwayland" is QT_QPA_PLATFORM=xcb (the game's own
# choice there before Qt 6.8), "wayland" QT_QPA_PLATFORM=wayland (its own
# choice from Qt 6.8).
#
# Placement: the middle of the board's client area against the screen's, and
# the middle of the how-to-play window's and the about box's client areas
# against the board's (dx,dy in px; 0,0 is centred). Read off screenshots
# of mutter's output, so both ways are measured alike. A framed window
# centred on the screen has its client area lower by half the difference of
# its title bar and bottom border: mutter's X frame (38 and 1 px) puts it
# 18.5 px low, Qt's own Wayland title bar (30 and 3 px) 13.5 px low.
#
# Start-up: the time from the start of the program to the first picture of
# its window that mutter receives (bench/compositor_first_frame.py, from
# mutter's own trace of the requests), median of RUNS, the game beside the
# bare Qt program (bench/bare.cpp) each way, alternately; and the processor
# time the program had used by then.
set -uo pipefail  # as the e2e helpers expect
cd "$(dirname "$0")/.." || exit 1
build=${1:-build}
runs=${2:-7}
game=$build/windows/zoodlewump
bare=$build/bench/bench_bare
scan=$build/tests/e2e/e2e_board_scan
for program in "$game" "$bare" "$scan"; do
    [[ -x $program ]] || { echo "missing $program: build $build first" >&2; exit 1; }
done
for tool in mutter Xwayland xdotool import python3; do
    command -v "$tool" >/dev/null || { echo "GNOME: skipped, $tool is not installed" >&2; exit 0; }
done

source tests/e2e/lib.sh
e2e_init "$game"
e2e_start_xvfb 1024x768
WAYLAND_DEBUG=server e2e_start_wm gnome || { echo "GNOME: skipped, $E2E_WM_WHY" >&2; exit 0; }
trace=$E2E_TMP/mutter.log
shot=$E2E_TMP/shot.png
scan() { QT_QPA_PLATFORM=offscreen "$scan" "$@"; }
shoot() { WAYLAND_DISPLAY='' e2e_screenshot "$shot"; }
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Waits until the picture REF (a client area, "W H" in REF_SIZE) is on the
# screen; prints the middle of it "X2 Y2", doubled to stay whole.
find_middle()
{
    local ref=$1 w=$2 h=$3 i x y
    for ((i = 0; i < 40; i++)); do
        e2e_wait_idle "$E2E_GAME_PID" 20
        shoot
        if read -r x y < <(scan find "$shot" "$ref" 2>/dev/null) && [[ -n ${y:-} ]]; then
            echo $((2 * x + w)) $((2 * y + h))
            return 0
        fi
        sleep 0.25
    done
    return 1
}

# The how-to-play window's and the about box's client areas, as pictures, and
# the board's size: taken on Xwayland, where X tells where each window is.
# Sets PAGER_*, ABOUT_* and BOARD_*.
client_rect() { e2e_on_xwayland e2e_client_rect "$1"; }
window_titled() { e2e_on_xwayland e2e_wait_window "$1" 10; }
references()
{
    local id x y
    e2e_start_game gnome-xcb
    id=$(window_titled Zoodlewump)
    [[ -n $id ]] || e2e_fail "no board on Xwayland"
    read -r x y BOARD_W BOARD_H < <(client_rect "$id")
    e2e_wait_idle "$E2E_GAME_PID"
    xdotool mousemove $((x + 100)) $((y - 12)) click 1 && e2e_wait_idle "$E2E_GAME_PID"
    xdotool key F1
    id=$(window_titled "PLZ HLP")
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y PAGER_W PAGER_H < <(client_rect "$id")
    shoot
    convert "$shot" -crop "${PAGER_W}x$PAGER_H+$x+$y" +repage "$E2E_TMP/pager.ppm"
    xdotool key alt+d
    e2e_wait_idle "$E2E_GAME_PID"
    xdotool key shift+F1
    id=$(window_titled "about info")
    e2e_wait_idle "$E2E_GAME_PID"
    read -r x y ABOUT_W ABOUT_H < <(client_rect "$id")
    shoot
    convert "$shot" -crop "${ABOUT_W}x$ABOUT_H+$x+$y" +repage "$E2E_TMP/about.ppm"
    e2e_stop "$E2E_GAME_PID"
}

# Prints "board dx,dy  pager dx,dy  about dx,dy" for the game started on
# PLATFORM ("" for its own choice).
placement()
{
    local x y bx2 by2 px2 py2 ax2 ay2 i
    e2e_start_game "gnome${1:+-$1}"
    for ((i = 0; i < 40; i++)); do
        e2e_wait_idle "$E2E_GAME_PID" 20
        shoot
        read -r x y < <(scan locate "$shot" 2>/dev/null) && [[ -n ${y:-} ]] && break
        sleep 0.25
    done
    [[ -n ${y:-} ]] || e2e_fail "no board on the screen"
    local bx by
    read -r bx by _ < <(e2e_layout_of "$x" "$y" "$BOARD_W" "$BOARD_H")
    bx2=$((2 * bx + BOARD_W)) by2=$((2 * by + BOARD_H))
    # Into the title bar, for the keys.
    xdotool mousemove $((x + 100)) $((by - 12)) click 1
    xdotool key F1
    read -r px2 py2 < <(find_middle "$E2E_TMP/pager.ppm" "$PAGER_W" "$PAGER_H") || px2=
    xdotool key alt+d
    e2e_wait_idle "$E2E_GAME_PID"
    xdotool key shift+F1
    read -r ax2 ay2 < <(find_middle "$E2E_TMP/about.ppm" "$ABOUT_W" "$ABOUT_H") || ax2=
    xdotool key Return
    e2e_stop "$E2E_GAME_PID"
    off() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN {printf "%g,%g", (a - c) / 2, (b - d) / 2}'; }
    printf '%-16s %-16s %-16s\n' "$(off "$bx2" "$by2" 1024 768)" \
        "$([[ -n $px2 ]] && off "$px2" "$py2" "$bx2" "$by2" || echo "not found")" \
        "$([[ -n $ax2 ]] && off "$ax2" "$ay2" "$bx2" "$by2" || echo "not found")"
}

references
echo "GNOME (mutter $(mutter --version | awk '{print $2}') nested, 1024x768), middles of the client areas (dx,dy px):"
printf '  %-10s %-16s %-16s %-16s\n' "" "board/screen" "how-to-play/board" "about/board"
printf '  %-10s %s\n' xwayland "$(placement xcb)"
printf '  %-10s %s\n' wayland "$(placement wayland)"

# Start-up. The pointer stays off the windows, so that no cursor picture
# is attached meanwhile.
xdotool mousemove 1023 767
# frame [VAR=VALUE...] PROGRAM
frame()
{
    local settings=()
    while [[ $1 == *=* ]]; do settings+=("$1"); shift; done
    e2e_gnome_env "${settings[@]}" timeout 40 python3 bench/compositor_first_frame.py "$trace" "$@" \
        | sed -n 's/^frame_ms=\([0-9.]*\) cpu_ms=\([0-9.]*\)$/\1 \2/p'
    # The last program's window gone, before the next one's is timed.
    e2e_wait_idle "$E2E_WM_PID" 10
}
# Two figures a run: the time to the first picture, and the program's
# processor time by then.
declare -a gx=() bx=() gw=() bw=() gxc=() bxc=() gwc=() bwc=()
frame QT_QPA_PLATFORM=xcb "$game" >/dev/null
frame QT_QPA_PLATFORM=wayland "$game" >/dev/null
for ((r = 0; r < runs; r++)); do
    read -r ms cpu < <(frame QT_QPA_PLATFORM=xcb "$bare") && bx+=("$ms") bxc+=("$cpu")
    read -r ms cpu < <(frame QT_QPA_PLATFORM=xcb "$game") && gx+=("$ms") gxc+=("$cpu")
    read -r ms cpu < <(frame QT_QPA_PLATFORM=wayland "$bare") && bw+=("$ms") bwc+=("$cpu")
    read -r ms cpu < <(frame QT_QPA_PLATFORM=wayland "$game") && gw+=("$ms") gwc+=("$cpu")
done
# The fastest run too: on a loaded machine it is the steadier figure.
least() { printf '%s\n' "$@" | sort -g | head -n1; }
row()
{
    local -n g=$2 b=$3 gc=$4 bc=$5
    printf '  %-10s %8s %8s %8s %8s %8s %8s\n' "$1" "$(median "${g[@]}")" "$(median "${b[@]}")" \
        "$(least "${g[@]}")" "$(least "${b[@]}")" "$(median "${gc[@]}")" "$(median "${bc[@]}")"
}
echo "GNOME start-up to the window's first picture in mutter, of $runs runs (ms):"
printf '  %-10s %17s %17s %17s\n' "" "median" "fastest" "CPU, median"
printf '  %-10s %8s %8s %8s %8s %8s %8s\n' "" game bare game bare game bare
row xwayland gx bx gxc bxc
row wayland gw bw gwc bwc
echo "  game runs, xwayland: ${gx[*]}; wayland: ${gw[*]}"
