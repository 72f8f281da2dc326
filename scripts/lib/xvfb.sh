# shellcheck shell=bash
# The one way this project starts a private X server. Sourced by the scripts,
# the benchmark (bench/run.sh) and the end-to-end tests (tests/e2e/lib.sh).
#
#   xvfb_start FIRST LAST [WxHxD] [LOG]
#       starts Xvfb on the first free display number in FIRST..LAST and waits,
#       up to 10 s, until it answers; sets XVFB_PID and XVFB_DISPLAY (":N").
#       Returns 1, with a message on stderr, when no number in the range works.
#       Each caller keeps its own range, so that they can run side by side and
#       keep clear of the displays that desktops and other tools use.
#   start_xvfb [WxHxD]   xvfb_start on 80..89, exports DISPLAY; stop_xvfb
#                        stops it again.
#   wait_for_window TITLE [SECONDS]

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

XVFB_PID=""
XVFB_DISPLAY=""

# Whether the Xvfb PID started on :N answers there. Another container's
# server on the same number is out of sight of x_display_taken (its lock and
# socket files are in its own /tmp) but shares the abstract socket, which
# xdpyinfo tries first: an answer counts only while our own server runs and
# has made its socket file.
xvfb_answers() {
    kill -0 "$2" 2>/dev/null && [[ -S /tmp/.X11-unix/X$1 ]] \
        && DISPLAY=":$1" xdpyinfo >/dev/null 2>&1 && kill -0 "$2" 2>/dev/null
}

xvfb_start() {
    local first=$1 last=$2 screen=${3:-1024x768x24} log=${4:-/dev/null} n pid
    XVFB_PID="" XVFB_DISPLAY=""
    for ((n = first; n <= last; n++)); do
        x_display_taken "$n" && continue
        Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >"$log" 2>&1 &
        pid=$!
        if x_server_wait "$pid" xvfb_answers "$n" "$pid"; then
            XVFB_PID=$pid XVFB_DISPLAY=":$n"
            return 0
        fi
    done
    echo "no free X display in :$first..:$last that answers" >&2
    return 1
}

start_xvfb() {
    xvfb_start 80 89 "${1:-1024x768x24}" || return 1
    export DISPLAY=$XVFB_DISPLAY
}

stop_xvfb() {
    if [[ -n "$XVFB_PID" ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

# Prints the id of the visible top-level window whose title is exactly $1,
# waiting up to $2 seconds (default 15; 0 looks once); fails if none comes up.
wait_for_window() {
    local title=$1 seconds=${2:-15} id i
    local pattern
    pattern="^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
    for i in $(seq 0 $((seconds * 10))); do
        [[ $i -gt 0 ]] && sleep 0.1
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        if [[ -n "$id" ]]; then
            printf '%s\n' "$id"
            return 0
        fi
    done
    return 1
}
