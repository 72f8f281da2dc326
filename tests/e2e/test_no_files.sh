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
# On X11 Qt touches nothing else. HOME is a directory of the session's own and
# must be as it was before the game started.
#
# Fontconfig rebuilds a font cache that is older than the fonts (just after
# fonts were installed, say), in the system cache when it may write there and
# under HOME otherwise. That would be fontconfig's doing, not the game's, so
# fc-cache brings the caches up to date, with this session's HOME, before the
# traced run: a write the trace then shows is the game's.
#
#   test_no_files.sh GAME

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$1"
e2e_need xdotool strace fc-cache import compare

e2e_start_xvfb 1024x768
play_runtime_dir
fc-cache || e2e_fail "fc-cache failed"
home_before=$(cd "$HOME" && find . | sort)

trace="$E2E_TMP/strace.log"
calls=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir
calls+=,link,linkat,symlink,symlinkat,truncate,ftruncate,mknod,mknodat
# strace is what this script starts; the game is its child and ends with it.
# In the sanitizer build LeakSanitizer cannot run under ptrace and would fail
# the exit; the other tests look for leaks, this one only for files.
E2E_GAME_WRAP=(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -q -o "$trace" -e trace="$calls")
play_start_game
tracer=$E2E_GAME_WRAP_PID
# The game itself, strace's child, is what the idle waits watch.
e2e_log "game up under strace (tracer $tracer, game $E2E_GAME_PID)"

# Clicks on a few spots: a first pick, maybe a pair, a mismatch or the Zorp.
for spot in 0 6 12 18 24; do
    play_click "$spot"
    play_boxes  # answers a Zorp box if one opened
done
play_board_key F3; play_wait_named "^Solution$"; xdotool key Return; e2e_wait_gone "^Solution$"
play_board_key F2; play_settle
play_board_key F1
help=$(e2e_wait_window "PLZ HLP" 5) || exit 1
e2e_window_shot "$help" "$E2E_TMP/page1.png"
xdotool key alt+n
e2e_wait_repaint "$help" "$E2E_TMP/page1.png"
xdotool key alt+d
e2e_wait_gone "PLZ HLP"
play_board_key shift+F1; play_wait_named "about info"; xdotool key Return; e2e_wait_gone "about info"
# The game's own process is what must end; strace then ends with it, unless
# something the game started lives on under it.
play_exit_game "$E2E_GAME_PID"
for ((i = 0; i < 50; i++)); do
    e2e_running "$tracer" || break
    sleep 0.1
done
if e2e_running "$tracer"; then
    left=$(grep -l "^TracerPid:[[:space:]]*$tracer\$" /proc/[0-9]*/status 2>/dev/null |
        while read -r f; do p=${f#/proc/}; p=${p%/status}; echo "$p $(tr '\0' ' ' <"/proc/$p/cmdline")"; done)
    e2e_fail "the game ended, but what it started still runs: ${left:-?}"
fi
wait "$tracer"
status=$?
[[ $status -eq 0 ]] || e2e_fail "the game ended with status $status after Game, Exit"

[[ -s $trace ]] || e2e_fail "strace wrote nothing"
writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(^|[ ])(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|ftruncate|mknod|mknodat)\(' "$trace" || true)
e2e_log "calls that could write: $(printf '%s\n' "$writes" | grep -c . || true)"
bad=$(printf '%s\n' "$writes" | grep . | grep -v -F "\"$XDG_RUNTIME_DIR" | grep -v -F '"/dev/null"' || true)
if [[ -n $bad ]]; then
    printf '%s\n' "$bad" | sed 's/^/    /' >&2
    e2e_fail "the game created, changed or removed files outside its runtime directory"
fi
home_after=$(cd "$HOME" && find . | sort)
[[ $home_after == "$home_before" ]] \
    || e2e_fail "the game changed HOME: $(diff <(printf '%s\n' "$home_before") <(printf '%s\n' "$home_after") | head -n 5)"
e2e_log "PASS: nothing written outside $XDG_RUNTIME_DIR"
