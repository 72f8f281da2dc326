#!/usr/bin/env bash
# The game stores nothing: no settings, no scores, no caches, no logs. A whole
# session runs under strace (deal, clicks, Solution and its box, New, the
# how-to-play pager, the about box, Exit) and every call that could create,
# change or remove a file is checked.
#
# What is allowed, and why:
#   - anything inside $XDG_RUNTIME_DIR: Qt checks the directory exists (a mkdir
#     that fails with EEXIST) and may keep sockets or locks there;
#   - /dev/null, which a thread of Qt's opens read-write (the null device stores
#     nothing).
# On X11 Qt touches nothing else. HOME is an empty directory for the session
# and must still be empty afterwards.
#
#   test_no_files.sh GAME

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$1"
e2e_need xdotool strace

e2e_start_xvfb 1024x768
play_runtime_dir

trace="$E2E_TMP/strace.log"
calls=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir
calls+=,link,linkat,symlink,symlinkat,truncate,ftruncate,mknod,mknodat
# strace is what this script starts; the game is its child and ends with it.
# In the sanitizer build LeakSanitizer cannot run under ptrace and would fail
# the exit; the other tests look for leaks, this one only for files.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -q -o "$trace" -e trace="$calls" \
    "$E2E_GAME" >"$E2E_TMP/game.log" 2>&1 &
tracer=$!
e2e_track "$tracer"
play_wait_window
e2e_log "game up under strace (pid $tracer)"

# Clicks on a few spots: a first pick, maybe a pair, a mismatch or the Zorp.
read -r x y w h < <(xdotool getwindowgeometry --shell "$PLAY_WID" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END {print x, y, w, h}')
for spot in 0 6 12 18 24; do
    xdotool mousemove $((x + 8 + 96 * (spot % 5) + 48)) $((y + h - 682 + 32 + 128 * (spot / 5) + 64)) click 1
    sleep 0.8
    xdotool key Return  # closes a Zorp box if one opened (it has the focus)
    sleep 0.2
done
play_board_key F3; play_wait_named "^Solution$"; xdotool key Return; play_wait_unnamed "^Solution$"
play_board_key F2; sleep 0.3
play_board_key F1; play_wait_named "PLZ HLP"; xdotool key alt+n; sleep 0.2; xdotool key alt+d
play_wait_unnamed "PLZ HLP"
play_board_key shift+F1; play_wait_named "about info"; xdotool key Return; play_wait_unnamed "about info"
play_exit_game "$tracer"

[[ -s $trace ]] || e2e_fail "strace wrote nothing"
writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(^|[ ])(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|ftruncate|mknod|mknodat)\(' "$trace" || true)
e2e_log "calls that could write: $(printf '%s\n' "$writes" | grep -c . || true)"
bad=$(printf '%s\n' "$writes" | grep . | grep -v -F "\"$XDG_RUNTIME_DIR" | grep -v -F '"/dev/null"' || true)
if [[ -n $bad ]]; then
    printf '%s\n' "$bad" | sed 's/^/    /' >&2
    e2e_fail "the game created, changed or removed files outside its runtime directory"
fi
left=$(find "$HOME" -mindepth 1 | head -n 5)
[[ -z $left ]] || e2e_fail "the game left files in HOME: $left"
e2e_log "PASS: nothing written outside $XDG_RUNTIME_DIR"
