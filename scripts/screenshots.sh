#!/usr/bin/env bash
# Makes the README's screenshots again: runs the game under Xvfb, drives it
# with keys as a player would and saves each window as a PNG.
#
#   scripts/screenshots.sh [BINARY]
#
# Without BINARY it builds the game in build-screenshots/. The pictures go to
# docs/screenshots/: board.png, solution.png, help-1.png .. help-6.png, about.png,
# and the board once more at a scale factor of 2 after Game, Solution:
# solution-scale2.png.
# There is no window manager, so the shots show the windows without frames.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
out_dir=$source_dir/docs/screenshots

binary=${1:-}
if [[ -z "$binary" ]]; then
    build_dir=$source_dir/build-screenshots
    if [[ ! -f "$build_dir/build.ninja" ]]; then
        cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOODLEWUMP_TESTS=OFF >/dev/null
    fi
    cmake --build "$build_dir" --target zoodlewump -- -j2 >/dev/null
    binary=$build_dir/windows/zoodlewump
fi
[[ -x "$binary" ]] || { echo "no game binary at $binary" >&2; exit 1; }

source "$here/lib/xvfb.sh"
game_pid=""
cleanup() {
    if [[ -n "$game_pid" ]]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    stop_xvfb
}
trap cleanup EXIT

board_title="Gorvat's Zoodlewump!!!1"
help_title="ZOMG PLZ HLP ME WIN GAEMZ!"
about_title="For the n00b who needs about info... don't you feel special?"

window_of() {
    wait_for_window "$1" 15 || { echo "no window \"$1\" came up" >&2; exit 1; }
}

# Waits until no visible window has the title $1 (at most 10 s).
wait_gone() {
    local i
    for i in $(seq 100); do
        wait_for_window "$1" 0 >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window \"$1\" did not close" >&2
    exit 1
}

# Gives window $1 the keyboard and types the keys after it.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$@"
}

shoot() {
    # Let the window finish painting before the picture is taken.
    sleep 0.5
    import -window "$1" "$out_dir/$2"
    echo "saved docs/screenshots/$2 ($(identify -format '%wx%h' "$out_dir/$2"))"
}

mkdir -p "$out_dir"
start_xvfb 1024x768x24
# Nothing of the user's desktop settings should change the look.
env -u QT_SCALE_FACTOR -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
game_pid=$!

board=$(window_of "$board_title")
shoot "$board" board.png

# Game, Solution: its message box first, then every card face up.
keys_to "$board" F3
box=$(window_of "Solution")
keys_to "$box" Return
wait_gone "Solution"
shoot "$board" solution.png

keys_to "$board" F1
pager=$(window_of "$help_title")
shoot "$pager" help-1.png
for page in 2 3 4 5 6; do
    keys_to "$pager" alt+n
    shoot "$pager" "help-$page.png"
done
keys_to "$pager" alt+d
wait_gone "$help_title"

keys_to "$board" shift+F1
about=$(window_of "$about_title")
shoot "$about" about.png
keys_to "$about" Return
wait_gone "$about_title"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

# The board again at a scale factor of 2, as on most laptop screens: a screen
# tall enough for its 994 x 1402 pixels.
stop_xvfb
start_xvfb 1280x1600x24
env -u QT_STYLE_OVERRIDE QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$binary" >/dev/null 2>&1 &
game_pid=$!
board=$(window_of "$board_title")
keys_to "$board" F3
box=$(window_of "Solution")
keys_to "$box" Return
wait_gone "Solution"
shoot "$board" solution-scale2.png
