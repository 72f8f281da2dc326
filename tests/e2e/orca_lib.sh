# shellcheck shell=bash
# A screen reader session for the end-to-end tests, sourced after lib.sh:
# on the test's own session bus (e2e_init starts it), the accessibility bus,
# speech-dispatcher whose
# only voice appends each utterance to a file, and the screen reader with
# mouse review on. Everything lives under $E2E_TMP and goes with it.
#
#   orca_private_home           a private HOME, XDG dirs and runtime dir under $E2E_TMP.
#   orca_share_environment      hands DISPLAY and those dirs to the services the session
#                               bus starts (call once the X server is up).
#   orca_start_speech           speech-dispatcher on a private socket; utterances go
#                               to $ORCA_SPEECH, one a line: "<epoch seconds> <text>".
#   orca_start                  the screen reader; waits until it has said it is on.
#   orca_mark                   prints the number of utterances so far (for orca_said_since).
#   orca_said_since MARK        prints the utterances after MARK, without their times.
#   orca_wait_said MARK REGEX [S]
#                               waits (default 5 s) until an utterance after MARK matches
#                               REGEX (grep -E); prints its time; fails when none comes.
#   orca_count_since MARK REGEX prints how many utterances after MARK match REGEX.
#   orca_key KEYS...            keys at a person's pace: a chord holds its modifiers
#                               ~0.15 s, as a screen reader needs to see them.
#   orca_click X Y              moves the pointer there, waits, clicks like a hand.
#   orca_game_session [S]       a blind player's desktop: a private home, Xvfb, openbox,
#                               speech, the screen reader, then the game (play_start_game,
#                               so source play_common.sh too), once the screen reader has
#                               said its title (within S s, default 15). Sets ORCA_SESSION_MARK,
#                               the mark before the game started.
# Set ORCA_DEBUG=1 to keep the screen reader's own debug log in $E2E_TMP/orca-debug.txt.

orca_private_home()
{
    export HOME="$E2E_TMP/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # GSettings without dconf: the screen reader's setting of the
    # accessibility key stays in this process tree.
    export GSETTINGS_BACKEND=memory
}

# Services the session bus starts (the accessibility bus and its registry,
# which follows the pointer for mouse review) take the bus's environment,
# which was fixed before the X server existed.
orca_share_environment()
{
    dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
        XDG_RUNTIME_DIR GSETTINGS_BACKEND 2>>"$E2E_TMP/dbus-env.log" || e2e_fail "cannot set the session bus's environment"
}

orca_start_speech()
{
    local conf="$XDG_CONFIG_HOME/speech-dispatcher" i
    e2e_need speech-dispatcher
    [[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] || e2e_fail "speech-dispatcher's generic module is missing"
    ORCA_SPEECH="$E2E_TMP/speech.txt"
    : >"$ORCA_SPEECH"
    mkdir -p "$conf/modules" "$E2E_TMP/speechd-log"
    cat >"$conf/speechd.conf" <<CONF
LogLevel 2
LogDir "$E2E_TMP/speechd-log"
DefaultVolume 100
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
DefaultLanguage "en"
CONF
    # The module hands the text to the shell inside single quotes; it
    # escapes the quotes of the text itself. A line break within an utterance
    # becomes a blank, so that each utterance is one line. It would cut an utterance into
    # sentences; the delimiter given instead never occurs, so one utterance
    # makes one line.
    cat >"$conf/modules/record.conf" <<CONF
GenericExecuteSynth "printf '%s %s\\\\n' \\"\$(date +%s.%N)\\" \\"\$(printf %s \\'\$DATA\\' | tr '\\\\n' ' ')\\" >>$ORCA_SPEECH"
GenericLanguage "en" "en" "utf-8"
GenericMaxChunkLength 100000
GenericDelimiters "\\036"
AddVoice "en" "MALE1" "record"
DefaultVoice "record"
CONF
    # The module opens a sound device even though its command makes no sound:
    # libao's null device needs no sound server.
    printf 'default_driver=null\n' >"$HOME/.libao"
    export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
    mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher -s -t 0 -C "$conf" -m /usr/lib/speech-dispatcher-modules \
        -c unix_socket -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
        -P "$E2E_TMP/speechd.pid" >"$E2E_TMP/speechd.out" 2>&1 &
    ORCA_SPEECHD_PID=$!
    e2e_track "$ORCA_SPEECHD_PID"
    for ((i = 0; i < 100; i++)); do
        kill -0 "$ORCA_SPEECHD_PID" 2>/dev/null || { cat "$E2E_TMP/speechd.out" >&2; e2e_fail "speech-dispatcher exited"; }
        [[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]] && return 0
        sleep 0.1
    done
    e2e_fail "speech-dispatcher's socket did not appear in 10 s"
}

orca_start()
{
    local prefs="$XDG_DATA_HOME/orca" debugfile=
    e2e_need /usr/bin/python3 xdotool
    /usr/bin/python3 -c 'import pyatspi, orca' 2>/dev/null || e2e_fail "the screen reader (orca, python3-pyatspi) is not installed"
    mkdir -p "$prefs"
    orca_share_environment
    [[ -n "${ORCA_DEBUG:-}" ]] && debugfile="$E2E_TMP/orca-debug.txt"
    /usr/bin/python3 "$E2E_HERE/orca_run.py" "$prefs" "$debugfile" >"$E2E_TMP/orca.out" 2>&1 &
    ORCA_PID=$!
    e2e_track "$ORCA_PID"
    orca_wait_said 0 "Screen reader on" 30 >/dev/null || e2e_fail "the screen reader did not start"
    e2e_log "screen reader on (pid $ORCA_PID)"
}

orca_mark() { wc -l <"$ORCA_SPEECH"; }

orca_said_since() { tail -n +$(($1 + 1)) "$ORCA_SPEECH" | cut -d' ' -f2-; }

orca_count_since() { orca_said_since "$1" | grep -cE -- "$2"; }

orca_wait_said()
{
    local mark=$1 regex=$2 seconds=${3:-5} deadline n
    deadline=$(($(date +%s%N) + seconds * 1000000000))
    while (($(date +%s%N) < deadline)); do
        n=$(orca_said_since "$mark" | grep -n -m1 -E -- "$regex" | cut -d: -f1)
        if [[ -n "$n" ]]; then
            tail -n +$((mark + n)) "$ORCA_SPEECH" | head -n1 | cut -d' ' -f1
            return 0
        fi
        [[ -n "${ORCA_PID:-}" ]] && ! kill -0 "$ORCA_PID" 2>/dev/null && { cat "$E2E_TMP/orca.out" >&2; e2e_fail "the screen reader exited"; }
        sleep 0.05
    done
    e2e_log "not said within ${seconds} s: /$regex/; said since:"
    orca_said_since "$mark" | sed 's/^/    /' >&2
    return 1
}

orca_key()
{
    local chord key mods i
    for chord in "$@"; do
        IFS=+ read -r -a key <<<"$chord"
        mods=("${key[@]:0:${#key[@]}-1}")
        for i in "${mods[@]}"; do xdotool keydown "$i"; done
        ((${#mods[@]})) && sleep 0.15
        xdotool keydown "${key[-1]}"
        sleep 0.05
        xdotool keyup "${key[-1]}"
        ((${#mods[@]})) && sleep 0.15
        for ((i = ${#mods[@]} - 1; i >= 0; i--)); do xdotool keyup "${mods[i]}"; done
        sleep 0.1
    done
}

orca_click()
{
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
}

orca_game_session()
{
    orca_private_home
    e2e_start_xvfb
    e2e_start_wm openbox || e2e_fail "$E2E_WM_WHY"
    orca_start_speech
    orca_start
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    ORCA_SESSION_MARK=$(orca_mark)
    play_start_game
    orca_wait_said "$ORCA_SESSION_MARK" "^Gorvat's Zoodlewump!!!1( frame)?\.?$" "${1:-15}" >/dev/null \
        || e2e_fail "the title was not said at start-up"
}
