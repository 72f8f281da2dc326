# shellcheck shell=bash
# Helpers for the end-to-end tests: a private display server, the game on it,
# real input, screenshots, and clean-up of everything a test started.
#
# Source it from a test script run as `bash test.sh <path-to-zoodlewump>`:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"                 # checks tools, makes $E2E_TMP, installs the clean-up trap
#
# Everything below is bounded in time; a wait that runs out calls e2e_fail.
#
#   e2e_init GAME                 GAME is the binary to test (CTest passes it). Sets
#                                 E2E_GAME, E2E_TMP (removed at exit), E2E_HERE, and
#                                 starts the test's own session bus (e2e_session_bus).
#   e2e_session_bus               a D-Bus session bus of the test's own, as every desktop
#                                 session has: the daemon and configuration that
#                                 dbus-run-session starts, stopped at exit. Exports
#                                 DBUS_SESSION_BUS_ADDRESS; sets E2E_BUS_PID. e2e_init
#                                 calls it; a second call does nothing. Without a bus,
#                                 libdbus (asked by Qt's accessibility bridge) starts one
#                                 through dbus-launch where dbus-x11 is installed: that
#                                 daemon outlives the game, is traced along with it, and
#                                 writes under HOME.
#   e2e_start_xvfb [WxH]          private Xvfb on a free display in :60..:79 (default
#                                 1024x768, depth 24), started by scripts/lib/xvfb.sh;
#                                 exports DISPLAY; sets E2E_XVFB_PID.
#   e2e_start_vnc                 instead of Xvfb: the X server `scripts/play.sh --vnc`
#                                 serves (scripts/lib/vnc.sh: Xvnc on loopback, 1024x768),
#                                 on a free display in :60..:79 and a free port in
#                                 5910..5999; exports DISPLAY, sets E2E_VNC_PORT and
#                                 E2E_XVFB_PID. From then on e2e_screenshot reads the
#                                 screen as a VNC viewer does (vnc_look.py).
#   e2e_start_wm NAME             a window manager or Wayland compositor, GNOME's session
#                                 among them (wm.sh and gnome.sh, sourced at the end of
#                                 this file).
#   e2e_start_game PLATFORM       starts the game on PLATFORM: x11, vnc (on X, in the
#                                 Xvnc of e2e_start_vnc), wayland or a Wayland one by the
#                                 name of Qt's plugin (e.g. wayland-egl), gnome (the
#                                 game's own choice in `e2e_start_wm gnome`'s session) or
#                                 gnome-wayland or gnome-xcb (QT_QPA_PLATFORM=wayland or
#                                 xcb there). Sets
#                                 E2E_GAME_PID. Its output goes to $E2E_TMP/game.log.
#                                 With E2E_GAME_WRAP set (an array: a tracer and its
#                                 options), the game runs under it: E2E_GAME_WRAP_PID is
#                                 the wrapper, E2E_GAME_PID the game, its child.
#   e2e_wait_window TITLE [S]     waits (default 15 s) until a window of the game whose
#                                 title matches TITLE is mapped on X; prints its id.
#   e2e_client_rect WID           prints "X Y W H" of window WID's client area on the screen.
#
#   The board window at scale 1: its menu bar, and under it the board.
#   E2E_SPOT_W, E2E_SPOT_H        a card spot, 96 x 128; 5 columns and 5 rows of them.
#   E2E_BOARD_W, E2E_BOARD_H      the board under the menu bar, 497 x 682: the bottom
#                                 of the board window's client area.
#   E2E_SPOT0_X, E2E_SPOT0_Y      where spot 0 lies in the board: 8, 32.
#   e2e_spot_xy X0 Y0 SPOT [DX DY]
#                                 prints the screen point DX,DY (default the middle,
#                                 48,64) into spot SPOT of a board whose spot 0 is at X0,Y0.
#   e2e_spot0_of X Y W H          prints where spot 0 is in a board window whose client
#                                 area is X Y W H.
#   e2e_layout_of X0 Y0 W H       prints the client area "X Y W H" of a W x H board
#                                 window whose spot 0 is at X0,Y0.
#
#   e2e_wait_board [SCALE] [S]    waits (default 20 s) until the board is on the screen, its
#                                 first card back found on a screenshot; sets E2E_X0 and
#                                 E2E_Y0 to spot 0's place. Fails when the game ends or no
#                                 board shows. E2E_SHOOT may name the function that takes a
#                                 screenshot (default e2e_screenshot).
#   e2e_faces X0 Y0 [SCALE]       prints the 25 pictures on the spots now, from a fresh
#                                 screenshot: imgFacedown, imgCard07, imgZorp, ...
#   e2e_turn_up X0 Y0 SPOT...     clicks the spots in turn until one turns up a card (a
#                                 Zorp's box is answered, and the next spot tried); sets
#                                 E2E_TURNED to that spot (empty if none did) and E2E_FACES
#                                 to the pictures then. Fails on a click that turns nothing.
#
#   e2e_screenshot FILE           picture of the whole screen: `import` on X (the X root
#                                 window), weston-screenshooter when WAYLAND_DISPLAY is set,
#                                 a VNC viewer's look (PPM) after e2e_start_vnc.
#   e2e_wait_exit PID SECONDS     waits for process PID to end, or fails when it does not
#                                 end in time. For a process this shell started it sets
#                                 E2E_EXIT_STATUS to its exit status; for another (the game
#                                 under a tracer, say) it waits until the process is gone
#                                 or a zombie and sets E2E_EXIT_STATUS empty. Call it
#                                 directly, not in $(...): only the shell that started a
#                                 process can read its status.
#   e2e_running PID               true while PID runs (not a zombie).
#   e2e_is_child PID              true when PID is a child of this shell (or already gone).
#   e2e_cpu_ticks PID             user+system CPU clock ticks used so far by PID.
#   e2e_busy_ms PID MS            samples PID for MS milliseconds; prints the CPU time it
#                                 used meanwhile, in ms (the busy pause shows as ~MS).
#   e2e_wait_idle PID [S]         waits until every thread of PID and of the display
#                                 servers and window manager started here is asleep for
#                                 100 ms (fails after S s, default 30): the game has done all it will do with the input
#                                 given so far. Sleeping is read from /proc, so a loaded
#                                 machine that keeps the game waiting for the processor
#                                 does not pass for idle. Qt timers (a button's animated
#                                 press, 100 ms) need their own wait, e.g. e2e_wait_repaint.
#   e2e_wait_menu [S]             waits until a menu popup is mapped (after Alt+letter).
#   e2e_wait_gone TITLE [S]       waits until no visible window's title matches TITLE.
#   e2e_window_shot WID FILE      picture of one window (import).
#   e2e_wait_repaint WID BEFORE [S]
#                                 waits until window WID differs from the picture BEFORE.
#   e2e_freeze_in PID FUNCTION [SECONDS]
#                                 waits until the main thread of PID is executing
#                                 FUNCTION (a symbol of $E2E_GAME, e.g. the busy count) and
#                                 leaves the process stopped there (SIGSTOP), so a
#                                 screenshot shows what reached the display by then.
#                                 Returns 1 if it was not caught there within SECONDS
#                                 (default 3), e.g. because the function never ran.
#   e2e_thaw PID                  SIGCONT after e2e_freeze_in.
#   e2e_watch_root                records every window made, moved, mapped or reparented
#                                 straight under the X root from now on (xev), for
#                                 e2e_frame_places.
#   e2e_frame_places WID [WHAT]   once all is idle, sets E2E_FRAME_PLACES to the places
#                                 ("X,Y ...") that the
#                                 frame around client WID (the window right under the
#                                 root that holds it) took from its map until now, and
#                                 logs them; the first is where it was mapped. Needs
#                                 e2e_watch_root before the window was mapped.
#   e2e_track PID                 adds PID to the processes stopped at exit.
#   e2e_stop PID                  TERM, then KILL after 3 s, one pid.
#   e2e_fail MSG / e2e_log MSG    report and exit 1 / report.
#   e2e_need_scan                 fails unless E2E_SCAN names the screenshot reader; call it
#                                 early, since e2e_scan often runs inside $(...), where a
#                                 failure would only end the subshell.
#   e2e_scan ARGS...              runs the screenshot reader (locate SHOT, classify SHOT X Y;
#                                 see board_scan.cpp). CTest sets E2E_SCAN, E2E_WM_CLOSE
#                                 (the WM_DELETE_WINDOW sender) and E2E_WM_PRESENT (wm.sh)
#                                 to the helpers it built.

set -uo pipefail

E2E_PIDS=()
E2E_LIB_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

e2e_log() { printf '[e2e %s] %s\n' "$(date +%T.%3N)" "$*" >&2; }

e2e_fail()
{
    e2e_log "FAIL: $*"
    if [[ -n "${E2E_TMP:-}" && -s "$E2E_TMP/game.log" ]]; then
        e2e_log "game output:"
        sed 's/^/    /' "$E2E_TMP/game.log" >&2
    fi
    exit 1
}

e2e_track() { E2E_PIDS+=("$1"); }

e2e_stop()
{
    local pid=$1 i
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    kill -CONT "$pid" 2>/dev/null  # in case a test left it frozen
    for ((i = 0; i < 30; i++)); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

e2e_cleanup()
{
    local i
    # Newest first: the game before its compositor, the compositor before its X server.
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_stop "${E2E_PIDS[i]}"
    done
    if [[ -n "${E2E_TMP:-}" && -d "$E2E_TMP" ]]; then
        if [[ -n "${E2E_KEEP:-}" ]]; then
            e2e_log "kept $E2E_TMP"
        else
            rm -rf "$E2E_TMP"
        fi
    fi
}

e2e_init()
{
    E2E_GAME=${1:-${ZOODLEWUMP_BINARY:-}}
    [[ -n "$E2E_GAME" && -x "$E2E_GAME" ]] || e2e_fail "usage: $0 <path to the game binary>"
    E2E_HERE=$E2E_LIB_HERE
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zoodlewump-e2e.XXXXXX") || e2e_fail "mktemp"
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    # The game must not find the caller's session.
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY DBUS_SESSION_BUS_ADDRESS
    e2e_session_bus
}

e2e_session_bus()
{
    [[ -n "${E2E_BUS_PID:-}" ]] && return 0
    local address="$E2E_TMP/bus.address" i
    e2e_need dbus-daemon
    # Started before any display server, so that the services it activates
    # (the accessibility bus) do not attach themselves to the test's display.
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$address" >"$E2E_TMP/bus.log" 2>&1 &
    E2E_BUS_PID=$!
    e2e_track "$E2E_BUS_PID"
    # The address is written once the bus listens.
    for ((i = 0; i < 100; i++)); do
        [[ -s $address ]] && break
        kill -0 "$E2E_BUS_PID" 2>/dev/null || { cat "$E2E_TMP/bus.log" >&2; e2e_fail "dbus-daemon exited"; }
        sleep 0.1
    done
    [[ -s $address ]] || e2e_fail "the session bus gave no address in 10 s"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Fails unless every named program is on PATH.
e2e_need()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || e2e_fail "missing program: $tool (scripts/deps.sh test installs it)"
    done
}

e2e_start_xvfb()
{
    local size=${1:-1024x768}
    e2e_need Xvfb xdpyinfo
    # shellcheck source=../../scripts/lib/xvfb.sh
    source "$E2E_HERE/../../scripts/lib/xvfb.sh"
    xvfb_start 60 79 "${size}x24" "$E2E_TMP/xvfb.log" || e2e_fail "no X server started in :60..:79"
    e2e_track "$XVFB_PID"
    E2E_XVFB_PID=$XVFB_PID
    export DISPLAY=$XVFB_DISPLAY
    e2e_log "Xvfb on $DISPLAY (${size})"
}

e2e_start_vnc()
{
    local port
    e2e_need Xvnc ss python3
    # shellcheck source=../../scripts/lib/vnc.sh
    source "$E2E_HERE/../../scripts/lib/vnc.sh"
    # Clear of 5900, where a viewer of the player's own may be looking.
    for ((port = 5910; port <= 5999; port++)); do
        vnc_port_taken "$port" || break
    done
    vnc_start 60 79 "$port" "$E2E_TMP/xvnc.log" || e2e_fail "no VNC server started: $(tail -n 3 "$E2E_TMP/xvnc.log")"
    e2e_track "$VNC_PID"
    E2E_XVFB_PID=$VNC_PID
    E2E_VNC_PORT=$port
    export DISPLAY=$VNC_DISPLAY
    e2e_log "Xvnc on $DISPLAY, VNC port $port"
}

# The board's geometry, as the game lays it out (see the list above).
# shellcheck disable=SC2034  # for the scripts that source this file
readonly E2E_SPOT_W=96 E2E_SPOT_H=128 E2E_SPOT0_X=8 E2E_SPOT0_Y=32 E2E_BOARD_W=497 E2E_BOARD_H=682

e2e_spot_xy()
{
    local x0=$1 y0=$2 spot=$3 dx=${4:-$((E2E_SPOT_W / 2))} dy=${5:-$((E2E_SPOT_H / 2))}
    echo $((x0 + E2E_SPOT_W * (spot % 5) + dx)) $((y0 + E2E_SPOT_H * (spot / 5) + dy))
}

e2e_spot0_of() { echo $(($1 + E2E_SPOT0_X)) $(($2 + $4 - E2E_BOARD_H + E2E_SPOT0_Y)); }

e2e_layout_of() { echo $(($1 - E2E_SPOT0_X)) $(($2 - E2E_SPOT0_Y - ($4 - E2E_BOARD_H))) "$3" "$4"; }

e2e_client_rect()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$NF} /Absolute upper-left Y:/{y=$NF}
                             /^  Width:/{w=$NF} /^  Height:/{h=$NF} END {print x, y, w, h}'
}

e2e_start_game()
{
    local platform=$1 settings=() i
    case "$platform" in
        x11 | vnc)
            [[ -n "${DISPLAY:-}" ]] || e2e_fail "no X display started"
            settings=(-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
            ;;
        wayland | wayland-*)
            [[ -n "${WAYLAND_DISPLAY:-}" ]] || e2e_fail "no Wayland compositor started"
            settings=(-u DISPLAY QT_QPA_PLATFORM="$platform")
            ;;
        gnome | gnome-wayland | gnome-xcb)
            [[ -n "${E2E_XWAYLAND_DISPLAY:-}" ]] || e2e_fail "no GNOME session started"
            settings=(-u QT_QPA_PLATFORM "${E2E_GNOME_SETTINGS[@]}")
            [[ $platform == gnome-* ]] && settings+=(QT_QPA_PLATFORM="${platform#gnome-}")
            ;;
        *) e2e_fail "unknown platform: $platform" ;;
    esac
    env "${settings[@]}" ${E2E_GAME_WRAP[@]+"${E2E_GAME_WRAP[@]}"} "$E2E_GAME" >"$E2E_TMP/game.log" 2>&1 &
    E2E_GAME_PID=$!
    e2e_track "$E2E_GAME_PID"
    if [[ -n ${E2E_GAME_WRAP[*]:-} ]]; then
        # The wrapper forks the game: watch that, and stop it too at exit.
        E2E_GAME_WRAP_PID=$E2E_GAME_PID
        E2E_GAME_PID=
        for ((i = 0; i < 100; i++)); do
            E2E_GAME_PID=$(pgrep -P "$E2E_GAME_WRAP_PID" | head -n1)
            [[ -n $E2E_GAME_PID ]] && break
            sleep 0.1
        done
        [[ -n $E2E_GAME_PID ]] || e2e_fail "${E2E_GAME_WRAP[0]} started no game in 10 s"
        e2e_track "$E2E_GAME_PID"
    fi
    e2e_log "game started on $platform, pid $E2E_GAME_PID"
}

e2e_wait_window()
{
    local title=$1 seconds=${2:-15} id= deadline
    e2e_need xdotool
    deadline=$((SECONDS + seconds))
    # xdotool's search gives up at once, finding nothing, when a window it
    # looks at is destroyed meanwhile (the game's start makes and destroys
    # windows of its own): search again until the time is up.
    while [[ -z $id ]] && ((SECONDS < deadline)); do
        id=$(timeout "$((deadline - SECONDS))" xdotool search --all --sync --onlyvisible --pid "$E2E_GAME_PID" \
            --name "$title" 2>>"$E2E_TMP/xdotool.log" | head -n1) || true
        [[ -n $id ]] || sleep 0.1
    done
    [[ -n "$id" ]] || e2e_fail "no window '$title' on $DISPLAY in $seconds s"
    printf '%s\n' "$id"
}

e2e_wait_board()
{
    local scale=${1:-1} seconds=${2:-20} deadline x y
    deadline=$((SECONDS + seconds))
    E2E_X0='' E2E_Y0=''
    while ((SECONDS < deadline)); do
        e2e_running "$E2E_GAME_PID" || e2e_fail "the game ended before its board showed"
        e2e_wait_idle "$E2E_GAME_PID"
        "${E2E_SHOOT:-e2e_screenshot}" "$E2E_TMP/board.png"
        if read -r x y < <(e2e_scan locate "$E2E_TMP/board.png" "$scale" 2>/dev/null) && [[ -n ${y:-} ]]; then
            E2E_X0=$x E2E_Y0=$y
            return 0
        fi
        sleep 0.2
    done
    e2e_fail "no board on the screen after $seconds s"
}

e2e_faces()
{
    "${E2E_SHOOT:-e2e_screenshot}" "$E2E_TMP/board.png"
    e2e_scan classify "$E2E_TMP/board.png" "$@"
}

e2e_turn_up()
{
    local x0=$1 y0=$2 spot
    shift 2
    E2E_TURNED=
    for spot in "$@"; do
        xdotool mousemove $(e2e_spot_xy "$x0" "$y0" "$spot") click 1
        e2e_wait_idle "$E2E_GAME_PID"
        E2E_FACES=($(e2e_faces "$x0" "$y0"))
        if [[ ${E2E_FACES[spot]} == imgCard* ]]; then
            E2E_TURNED=$spot
            return 0
        fi
        [[ ${E2E_FACES[spot]} != imgFacedown ]] || e2e_fail "a click on spot $spot turned nothing up"
        # The Zorp, whose box may already cover it: with no window manager
        # the box opens over the middle of the board, and the spot shows
        # neither a card nor the Zorp. Either way the box must come.
        e2e_wait_window "^ZORP'D!\$" 10 >/dev/null
        xdotool key Return  # the Zorp turns back
        e2e_wait_gone "ZORP'D!"
        e2e_wait_idle "$E2E_GAME_PID"
    done
}

e2e_screenshot()
{
    local file=$1 i shot
    if [[ -n "${E2E_VNC_PORT:-}" ]]; then
        python3 "$E2E_HERE/vnc_look.py" 127.0.0.1 "$E2E_VNC_PORT" "$file" >/dev/null \
            || e2e_fail "no picture from the VNC server on port $E2E_VNC_PORT"
    elif [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
        # The screenshooter writes wayland-screenshot-<time>.png into its working directory.
        local dir="$E2E_TMP/shooter.$RANDOM$RANDOM"
        mkdir -p "$dir"
        (cd "$dir" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || e2e_fail "weston-screenshooter failed"
        shot=$(find "$dir" -name 'wayland-screenshot*.png' | head -n1)
        [[ -n "$shot" ]] || e2e_fail "weston-screenshooter wrote no picture"
        mv "$shot" "$file"
        rm -rf "$dir"
    else
        e2e_need import
        # import now and then gives up on a busy machine; three tries, each bounded.
        for ((i = 0; i < 3; i++)); do
            timeout 10 import -window root "$file" 2>>"$E2E_TMP/import.log" && [[ -s $file ]] && break
            sleep 0.2
        done
        [[ -s $file ]] || e2e_fail "import failed on $DISPLAY: $(tail -n 2 "$E2E_TMP/import.log")"
    fi
    [[ -s "$file" ]] || e2e_fail "empty screenshot $file"
}

# True while PID runs: a zombie has ended, though kill -0 still reaches it.
e2e_running()
{
    local stat
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
    [[ ! ${stat##*) } =~ ^[ZX] ]]
}

# True when PID is a child of this shell, whose exit status `wait` can read.
# A process already gone counts as one: bash reaps its own children as they
# end, while a process started by another (the game under strace) is asked
# about while it runs.
e2e_is_child()
{
    local stat
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 0
    read -r -a stat <<<"${stat##*) }"
    [[ ${stat[1]} == "$$" ]]
}

e2e_wait_exit()
{
    local pid=$1 seconds=$2 i child=
    e2e_is_child "$pid" && child=1
    for ((i = 0; i < seconds * 10; i++)); do
        if ! e2e_running "$pid"; then
            E2E_EXIT_STATUS=
            if [[ -n $child ]]; then
                wait "$pid"
                E2E_EXIT_STATUS=$?
            fi
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "process $pid did not end within $seconds s"
}

e2e_cpu_ticks()
{
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || { echo 0; return; }
    # Fields after the parenthesised name: utime is the 14th field, stime the 15th.
    stat=${stat##*) }
    read -r -a f <<<"$stat"
    echo $((f[11] + f[12]))
}

e2e_busy_ms()
{
    local pid=$1 ms=$2 before after hz
    hz=$(getconf CLK_TCK)
    before=$(e2e_cpu_ticks "$pid")
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    after=$(e2e_cpu_ticks "$pid")
    echo $(((after - before) * 1000 / hz))
}

# The state letters of every thread of the given processes, e.g. "SSRS".
e2e_thread_states()
{
    local pid stat states=
    for pid in "$@"; do
        for stat in /proc/"$pid"/task/*/stat; do
            { stat=$(<"$stat"); } 2>/dev/null || continue  # a thread that ended meanwhile
            stat=${stat##*) }
            states+=${stat:0:1}
        done
    done
    printf '%s
' "$states"
}

e2e_wait_idle()
{
    local pid=$1 seconds=${2:-30} quiet=0 states deadline
    # The display servers take part: a reaction that waits on them (a map, an
    # expose, a reply) leaves the game asleep meanwhile.
    local pids=("$pid" ${E2E_XVFB_PID:-} ${E2E_WM_PID:-})
    # Idle means every thread of them asleep, five looks in a row 20 ms apart.
    # A thread that wants the processor counts as busy even when a loaded
    # machine does not give it any: running (R), in a system call under a
    # tracer (t), or in uninterruptible sleep (D).
    # The bound is generous: on a loaded machine a burst of clicks queues
    # one mismatch pause after another, each a busy count that takes longer
    # the less processor the game gets.
    deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        kill -0 "$pid" 2>/dev/null || return 0
        states=$(e2e_thread_states "${pids[@]}")
        if [[ $states == *[RtD]* ]]; then
            quiet=0
        elif ((++quiet >= 5)); then
            return 0
        fi
        sleep 0.02
    done
    e2e_fail "process $pid stayed busy for $seconds s (thread states $states)"
}

# Waits up to SECONDS (default 5) until a menu popup is mapped, so that the
# next key reaches it. Qt's menus are untitled override-redirect windows
# straight under the root, frame or not (their window type hint is not
# reliable: a menu shown again may come up as a plain normal window).
e2e_wait_menu()
{
    local seconds=${1:-5} i id
    for ((i = 0; i < seconds * 20; i++)); do
        for id in $(xdotool search --onlyvisible --maxdepth 1 --name '^$' 2>/dev/null); do
            grep -q 'Override Redirect State: yes' < <(xwininfo -id "$id" 2>/dev/null) && return 0
        done
        sleep 0.05
    done
    e2e_fail "no menu opened within $seconds s"
}

# Waits up to SECONDS (default 5) until no visible window's title matches the
# regular expression.
e2e_wait_gone()
{
    local title=$1 seconds=${2:-5} i
    for ((i = 0; i < seconds * 20; i++)); do
        xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    e2e_fail "a window titled \"$title\" is still open after $seconds s"
}

# Saves a picture of window WID into FILE (for e2e_wait_repaint).
e2e_window_shot()
{
    timeout 10 import -window "$1" "$2" 2>/dev/null && [[ -s $2 ]] || e2e_fail "no picture of window $1"
}

# Waits up to SECONDS (default 5) until window WID no longer looks as in
# BEFORE (taken by e2e_window_shot): the window has repainted.
e2e_wait_repaint()
{
    local wid=$1 before=$2 seconds=${3:-5} i now="$E2E_TMP/repaint.png" differ
    for ((i = 0; i < seconds * 10; i++)); do
        e2e_window_shot "$wid" "$now"
        differ=$(compare -metric AE "$before" "$now" null: 2>&1 >/dev/null)
        [[ $differ =~ ^[0-9]+$ && $differ -gt 0 ]] && return 0
        sleep 0.1
    done
    e2e_fail "window $wid did not repaint within $seconds s"
}

# Prints "START END" of FUNCTION in the running PID's address space.
e2e_symbol_range()
{
    local pid=$1 function=$2 value size exe base line
    read -r value size < <(nm -C --print-size --defined-only "$E2E_GAME" 2>/dev/null \
        | awk -v f="$function" '{ name = $0; sub(/^[0-9a-f]+ [0-9a-f]+ [A-Za-z] /, "", name)
                                 if (name == f || index(name, f "(") == 1) { print $1, $2; exit } }')
    [[ -n "${size:-}" ]] || e2e_fail "no symbol '$function' in $E2E_GAME (stripped?)"
    exe=$(readlink -f "/proc/$pid/exe")
    base=
    while read -r line; do
        read -r -a m <<<"$line"
        # The mapping of the file's start is the load address of a PIE binary.
        if [[ ${m[5]:-} == "$exe" && ${m[2]} == 00000000 ]]; then
            base=${m[0]%%-*}
            break
        fi
    done <"/proc/$pid/maps"
    [[ -n "$base" ]] || e2e_fail "cannot find where $exe is loaded"
    echo $((16#$base + 16#$value)) $((16#$base + 16#$value + 16#$size))
}

e2e_freeze_in()
{
    local pid=$1 function=$2 seconds=${3:-3} start end deadline call i
    read -r start end < <(e2e_symbol_range "$pid" "$function")
    [[ -n "${end:-}" ]] || e2e_fail "cannot place $function in process $pid"
    deadline=$((SECONDS + seconds))
    while ((SECONDS <= deadline)); do
        kill -STOP "$pid" 2>/dev/null || return 1
        # Wait until the stop has taken effect ("T" in /proc/PID/stat).
        for ((i = 0; i < 200; i++)); do
            [[ $(<"/proc/$pid/stat") =~ \)\ T ]] && break
        done
        # In user space the main thread's /proc/PID/syscall reads "-1 SP PC";
        # inside a system call it starts with the call's number.
        read -r -a call <"/proc/$pid/syscall"
        if [[ ${call[0]} == -1 ]]; then
            local pc=$((call[2]))
            if ((pc >= start && pc < end)); then
                return 0
            fi
        fi
        kill -CONT "$pid"
        sleep 0.002
    done
    return 1
}

e2e_thaw() { kill -CONT "$1" 2>/dev/null; }

e2e_watch_root()
{
    e2e_need xev
    E2E_ROOT_EVENTS="$E2E_TMP/root-events.log"
    xev -root -event substructure >"$E2E_ROOT_EVENTS" 2>&1 &
    e2e_track $!
}

e2e_frame_places()
{
    local wid=$1 what=${2:-window $1} top parent root places
    [[ -n ${E2E_ROOT_EVENTS:-} ]] || e2e_fail "e2e_frame_places needs e2e_watch_root first"
    e2e_wait_idle "$E2E_GAME_PID"
    root=$(xwininfo -root | awk '/Window id:/{print $4}')
    top=$(printf '0x%x' "$wid")
    while parent=$(xwininfo -children -id "$top" 2>/dev/null | awk '/Parent window id:/{print $4}') \
        && [[ -n $parent && $parent != "$root" ]]; do
        top=$parent
    done
    # xev writes one event in a block of lines; each names the window it is
    # about after "window" (the last such word), and its place as "(X,Y)".
    places=$(awk -v top="$top" '
        function done_event() {
            if (about == top && place != "") {
                if (kind == "MapNotify") mapped = 1
                if (mapped && place != last) { out = out (out == "" ? "" : " ") place }
                last = place
            } else if (about == top && kind == "MapNotify" && !mapped) {
                mapped = 1; out = last
            }
            kind = ""; about = ""; place = ""
        }
        /^[A-Za-z]+ event,/ { done_event(); kind = $1 }
        {
            for (i = 1; i < NF; ++i) if ($i == "window") { about = $(i + 1); sub(/,$/, "", about) }
            if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) place = substr($0, RSTART + 1, RLENGTH - 2)
        }
        END { done_event(); print out }' "$E2E_ROOT_EVENTS")
    e2e_log "$what: the frame took $(wc -w <<<"$places") place(s) from its map: $places"
    E2E_FRAME_PLACES=$places
}

e2e_need_scan()
{
    [[ -x "${E2E_SCAN:-}" ]] || e2e_fail "E2E_SCAN must name the board_scan helper (ctest sets it)"
}

e2e_scan()
{
    [[ -x "${E2E_SCAN:-}" ]] || e2e_fail "E2E_SCAN is not set to the screenshot reader"
    QT_QPA_PLATFORM=offscreen "$E2E_SCAN" "$@"
}

# The window managers, compositors and GNOME's session.
# shellcheck source=wm.sh
source "$E2E_LIB_HERE/wm.sh"
# shellcheck source=gnome.sh
source "$E2E_LIB_HERE/gnome.sh"
