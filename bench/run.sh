#!/usr/bin/env bash
# The start-up and memory benchmark. Run by hand, not by CTest:
#
#   bench/run.sh [BUILD_DIR] [RUNS]      (defaults: build, 7)
#
# BUILD_DIR is a Release build of the project (the bench_* targets are built
# with everything else). On a private Xvfb it starts the game and the bare Qt
# program (bench/bare.cpp) RUNS times each, alternately, and reports the median
# time from process start to the window mapped and the median peak memory
# (VmHWM, taken a second after the map, once the first paint is done), each as
# a ratio game/bare. Then bench_game prints the cost of a deal, the length of
# the two pauses and the memory after a hundred games played through the board.
# Where valgrind is installed it also counts the instructions each program runs
# until it asks for its window to be mapped, the figure that load on the
# machine leaves alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-7}
game=$build/windows/zoodlewump
bare=$build/bench/bench_bare
watch=$build/bench/bench_map_watch
for program in "$game" "$bare" "$watch" "$build/bench/bench_game"; do
    [[ -x $program ]] || { echo "missing $program: build $build first" >&2; exit 1; }
done

xvfb_pid=
runtime=$(mktemp -d)
bench_pids=()
cleanup() {
    local i
    for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do kill "${bench_pids[i]}" 2>/dev/null; done
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$runtime"
    true
}
trap cleanup EXIT
# Qt wants a private runtime directory; without one it makes /tmp/runtime-$USER.
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
source scripts/lib/xvfb.sh
xvfb_start 40 59 1024x768x24 || exit 1
xvfb_pid=$XVFB_PID
export DISPLAY=$XVFB_DISPLAY
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# One untimed start of each first, so both find the libraries in the page cache.
measure() { timeout 60 "$watch" 1000 "$1" 2>>"$runtime/programs.log"; }
measure "$bare" >/dev/null
measure "$game" >/dev/null

declare -a game_ms game_cpu game_kb bare_ms bare_cpu bare_kb
figures() { sed -n 's/^map_ms=\([0-9.]*\) cpu_ms=\([0-9.-]*\) hwm_kb=\([0-9-]*\)$/\1 \2 \3/p'; }
for ((r = 0; r < runs; r++)); do
    read -r ms cpu kb < <(measure "$bare" | figures) || { echo "bare program: no figures" >&2; exit 1; }
    bare_ms+=("$ms"); bare_cpu+=("$cpu"); bare_kb+=("$kb")
    read -r ms cpu kb < <(measure "$game" | figures) || { echo "game: no figures" >&2; exit 1; }
    game_ms+=("$ms"); game_cpu+=("$cpu"); game_kb+=("$kb")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
spread() { printf '%s\n' "$@" | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "-" hi}'; }
gm=$(median "${game_ms[@]}"); bm=$(median "${bare_ms[@]}")
gc=$(median "${game_cpu[@]}"); bc=$(median "${bare_cpu[@]}")
gk=$(median "${game_kb[@]}"); bk=$(median "${bare_kb[@]}")
echo "start-up to window mapped, median of $runs: game $gm ms, bare $bm ms, ratio $(ratio "$gm" "$bm") (target <= 1.10)"
echo "  game runs: ${game_ms[*]}"
echo "  bare runs: ${bare_ms[*]}"
echo "CPU time used by then, median: game $gc ms, bare $bc ms, ratio $(ratio "$gc" "$bc")"
echo "peak memory, median of $runs: game $gk kB, bare $bk kB, ratio $(ratio "$gk" "$bk") (target <= 1.10)"

# The wall and CPU times swing with the machine's load; the instruction count
# to the map does not, so callgrind gives the steady figure where installed.
# It counts up to the program's first map request (callgrind writes that part
# to $out.1): the program runs on at valgrind's pace until the watcher's stop
# signal reaches it, and that tail would otherwise count as start-up.
instructions() {
    local out=$runtime/callgrind.out
    rm -f "$out" "$out".*
    timeout 300 "$watch" 0 valgrind --tool=callgrind --dump-before=xcb_map_window \
        --callgrind-out-file="$out" "$1" >/dev/null 2>>"$runtime/programs.log" || return 1
    [[ -f $out.1 ]] || return 1
    sed -n 's/^summary: //p' "$out.1"
}
if command -v valgrind >/dev/null; then
    gi=$(instructions "$game") && bi=$(instructions "$bare") \
        && echo "instructions to the map request (callgrind): game $gi, bare $bi, ratio $(ratio "$gi" "$bi")"
else
    echo "instructions to the map: skipped, valgrind is not installed"
fi

kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=

# Start-up under each X window manager against none: a window manager that
# answers the frame request late or never must cost the game nothing. Each
# gets a fresh Xvfb; the figure is the median time to the map of the game's
# (framed) window, beside the bare Qt program's under the same manager.
wm_ready=$build/tests/e2e/e2e_wm_present
if [[ -x $wm_ready ]]; then
    # The end-to-end tests' window-manager starter, with what it expects of them.
    E2E_TMP=$runtime E2E_WM_PRESENT=$wm_ready
    e2e_need() { :; }
    e2e_log() { :; }
    e2e_fail() { echo "$*" >&2; return 1; }
    e2e_track() { bench_pids+=("$1"); }
    source tests/e2e/wm.sh
    stop_all() {
        local i
        for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do
            kill "${bench_pids[i]}" 2>/dev/null || true  # a crashed one is gone already
            wait "${bench_pids[i]}" 2>/dev/null || true
        done
        bench_pids=()
        unset DBUS_SESSION_BUS_ADDRESS
    }
    wm_runs=$(((runs + 1) / 2 * 2 - 1))
    # One row: the medians, each program's fastest and slowest run, the
    # ratio of the medians; the processor time each had used by then (the
    # steadier figure on a loaded machine); then the peak memory.
    row() {
        local -n gm_=$2 bm_=$3 gc_=$4 bc_=$5 gk_=$6 bk_=$7
        local gmid bmid gcpu bcpu  # not g or b: the names the references point at
        gmid=$(median "${gm_[@]}") bmid=$(median "${bm_[@]}")
        gcpu=$(median "${gc_[@]}") bcpu=$(median "${bc_[@]}")
        printf '  %-22s %7s %7s %5s %13s %13s %6s %6s %5s %7s %7s %5s\n' "$1" "$gmid" "$bmid" "$(ratio "$gmid" "$bmid")" \
            "$(spread "${gm_[@]}")" "$(spread "${bm_[@]}")" "$gcpu" "$bcpu" "$(ratio "$gcpu" "$bcpu")" \
            "$(median "${gk_[@]}")" "$(median "${bk_[@]}")" "$(ratio "$(median "${gk_[@]}")" "$(median "${bk_[@]}")")"
    }
    heading() {
        echo "$1, median of $wm_runs runs each, game beside bare (ms; CPU: processor time by then, ms; peak memory kB):"
        printf '  %-22s %7s %7s %5s %13s %13s %6s %6s %5s %7s %7s %5s\n' "" game bare ratio "game range" "bare range" \
            "CPU g" "CPU b" ratio "game kB" "bare kB" ratio
    }
    heading "start-up to the map under each X window manager"
    for wm in none openbox xfwm4 metacity fluxbox icewm twm i3 crashed; do
        xvfb_start 40 59 1024x768x24 || exit 1
        bench_pids+=("$XVFB_PID")
        export DISPLAY=$XVFB_DISPLAY
        if [[ $wm == crashed ]]; then
            # openbox killed outright: its _NET_SUPPORTED stays on the root.
            e2e_start_wm openbox && e2e_crash_wm || { stop_all; continue; }
        else
            e2e_start_wm "$wm" || { echo "  $wm: skipped, $E2E_WM_WHY"; stop_all; continue; }
        fi
        export MAP_WATCH_ANY=1
        measure "$game" >/dev/null || true
        declare -a g=() b=() gc=() bc=() gk=() bk=()
        for ((r = 0; r < wm_runs; r++)); do
            read -r ms cpu kb < <(measure "$bare" | figures) && b+=("$ms") bc+=("$cpu") bk+=("$kb")
            read -r ms cpu kb < <(measure "$game" | figures) && g+=("$ms") gc+=("$cpu") gk+=("$kb")
        done
        label=$wm; [[ $wm == crashed ]] && label="openbox killed (-9)"
        row "$label" g b gc bc gk bk
        stop_all
        unset MAP_WATCH_ANY
    done

    # Each Wayland compositor the end-to-end tests use, nested in a fresh
    # Xvfb: the time to the window's first picture (the client's own trace,
    # bench/wayland_first_frame.py) and the peak memory a second later.
    heading "start-up to the first picture under each Wayland compositor (nested, QT_QPA_PLATFORM=wayland)"
    wframe() {
        local out
        out=$(QT_QPA_PLATFORM=wayland SETTLE_MS=1000 timeout 40 python3 bench/wayland_first_frame.py "$1" 2>/dev/null) \
            || return 1
        echo "$(sed -n 's/^frame_ms=//p' <<<"$out") $(sed -n 's/^cpu_ms=//p' <<<"$out") $(sed -n 's/^hwm_kb=//p' <<<"$out")"
    }
    for wm in weston mutter kwin sway; do
        xvfb_start 40 59 1024x768x24 || exit 1
        bench_pids+=("$XVFB_PID")
        export DISPLAY=$XVFB_DISPLAY
        e2e_start_wm "$wm" || { echo "  $wm: skipped, $E2E_WM_WHY"; stop_all; continue; }
        # kwin_wayland itself may be refused (its file capability); wm.sh ran a copy.
        version=$(case $wm in
            weston) weston --version ;; mutter) mutter --version ;;
            kwin) kwin_wayland --version || "$E2E_TMP/kwin_wayland" --version ;;
            sway) sway --version ;; esac 2>/dev/null | head -n1 | awk '{print $NF}') || version=
        wframe "$game" >/dev/null || true
        declare -a g=() b=() gc=() bc=() gk=() bk=()
        for ((r = 0; r < wm_runs; r++)); do
            read -r ms cpu kb < <(wframe "$bare") && b+=("$ms") bc+=("$cpu") bk+=("$kb")
            read -r ms cpu kb < <(wframe "$game") && g+=("$ms") gc+=("$cpu") gk+=("$kb")
        done
        if ((${#g[@]} && ${#b[@]})); then
            row "$wm $version" g b gc bc gk bk
        else
            echo "  $wm: no first picture"
        fi
        stop_all
        unset WAYLAND_DISPLAY SWAYSOCK
        export XDG_RUNTIME_DIR=$runtime
    done
    export DISPLAY=
else
    echo "start-up under window managers: skipped, build $wm_ready first"
fi

# Wayland against X11: the time to the first picture under Weston (headless,
# its pixman renderer) against the time to the map on Xvfb, each beside the
# bare Qt program's.
if command -v weston >/dev/null && command -v python3 >/dev/null; then
    socket=zoodlewump-bench-$$
    weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 \
        --idle-time=0 >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    for ((i = 0; i < 100; i++)); do [[ -S $runtime/$socket ]] && break; sleep 0.1; done
    frame() {
        WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=$2 timeout 30 python3 bench/wayland_first_frame.py "$1" \
            | sed -n 's/^frame_ms=//p'
    }
    for platform in wayland wayland-egl; do
        frame "$game" "$platform" >/dev/null
        declare -a g=() b=()
        for ((r = 0; r < runs; r++)); do
            b+=("$(frame "$bare" "$platform")")
            g+=("$(frame "$game" "$platform")")
        done
        echo "start-up to the first picture on Wayland ($platform, weston headless), median of $runs:" \
             "game $(median "${g[@]}") ms, bare $(median "${b[@]}") ms, ratio $(ratio "$(median "${g[@]}")" "$(median "${b[@]}")")"
    done
    echo "  (on X11, to the map, above: game $gm ms, bare $bm ms)"

    # Qt's own title bar: the desktop shell draws none, so Qt draws one on
    # every window. The same run with and without it, game beside bare.
    echo "start-up to the first picture on Wayland (weston headless), Qt's title bar or none, median of $runs (ms):"
    printf '  %-22s %8s %8s\n' "" game bare
    for bar in 0 1; do
        declare -a g=() b=()
        for ((r = 0; r < runs; r++)); do
            b+=("$(QT_WAYLAND_DISABLE_WINDOWDECORATION=$bar frame "$bare" wayland)")
            g+=("$(QT_WAYLAND_DISABLE_WINDOWDECORATION=$bar frame "$game" wayland)")
        done
        label="Qt's title bar"; ((bar)) && label="no title bar"
        printf '  %-22s %8s %8s\n' "$label" "$(median "${g[@]}")" "$(median "${b[@]}")"
    done
    kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null
fi

# GNOME's Wayland session: the game's own choice there, X11 through Xwayland,
# against Wayland; placement and the time to the first picture, each beside
# the bare Qt program's (bench/gnome.sh).
# Of the end-to-end helpers' log, only a failure is shown.
bench/gnome.sh "$build" "$runs" 2> >(awk '!/^\[e2e/ || /FAIL/' >&2) || echo "GNOME: the run failed" >&2

"$build/bench/bench_game"
