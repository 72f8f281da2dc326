# Sourced by the scripts that need an X server of their own.
#   start_xvfb [WxHxD]   starts Xvfb on the first free display of 80..89 and
#                        exports DISPLAY; stop_xvfb stops it again.
# The range keeps clear of displays that desktops and other tools use.

XVFB_PID=""

start_xvfb() {
    local screen=${1:-1024x768x24} n
    for n in 80 81 82 83 84 85 86 87 88 89; do
        [[ -e /tmp/.X${n}-lock || -e /tmp/.X11-unix/X${n} ]] && continue
        Xvfb ":${n}" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
        XVFB_PID=$!
        local tries
        for tries in $(seq 50); do
            if ! kill -0 "$XVFB_PID" 2>/dev/null; then
                break   # lost the display to someone else: try the next one
            fi
            if xdpyinfo -display ":${n}" >/dev/null 2>&1; then
                export DISPLAY=":${n}"
                return 0
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    echo "no free X display in 80..89" >&2
    return 1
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
