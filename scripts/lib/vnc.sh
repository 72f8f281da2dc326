# shellcheck shell=bash
# Serves a private X server to VNC viewers on this machine only. Sourced by
# scripts/play.sh (--vnc) and the end-to-end tests (tests/e2e/lib.sh).
#
# The X server is TigerVNC's Xvnc: the game draws into it as into any X
# server, and Xvnc, a process of its own, sends the screen to the viewer even
# while the game is busy (during the pause after a mismatch, say). It listens
# on the loopback interface only (-localhost) and asks for no password, so
# another machine reaches it only through an SSH tunnel.
#
#   vnc_start FIRST LAST PORT [LOG]
#       starts Xvnc on the first free display number in FIRST..LAST, with its
#       VNC port on PORT, and waits up to 10 s until both answer; sets VNC_PID
#       and VNC_DISPLAY (":N"). Returns 1, with a message on stderr, when it
#       cannot (no free display, the port taken).
#   vnc_stop             stops it again.

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

VNC_PID=""
VNC_DISPLAY=""

# True when something listens on TCP port $1 of any address.
vnc_port_taken() {
    [[ -n $(ss -ltnH "sport = :$1" 2>/dev/null) ]]
}

# Both the X display :$1 and the VNC port $2 answer.
vnc_answers() {
    [[ -S /tmp/.X11-unix/X$1 ]] && vnc_port_taken "$2"
}

vnc_start() {
    local first=$1 last=$2 port=$3 log=${4:-/dev/null} n pid
    VNC_PID="" VNC_DISPLAY=""
    if vnc_port_taken "$port"; then
        echo "port $port is already in use" >&2
        return 1
    fi
    for ((n = first; n <= last; n++)); do
        x_display_taken "$n" && continue
        Xvnc ":$n" -localhost -rfbport "$port" -SecurityTypes None -AlwaysShared \
            -geometry 1024x768 -depth 24 -nolisten tcp \
            -desktop "Gorvat's Zoodlewump!!!1" >"$log" 2>&1 &
        pid=$!
        if x_server_wait "$pid" vnc_answers "$n" "$port"; then
            VNC_PID=$pid VNC_DISPLAY=":$n"
            return 0
        fi
        # Somebody else took the port meanwhile: no other number helps.
        vnc_port_taken "$port" && break
    done
    echo "no VNC server started on port $port with a free display in :$first..:$last" >&2
    return 1
}

vnc_stop() {
    if [[ -n "$VNC_PID" ]]; then
        kill "$VNC_PID" 2>/dev/null || true
        wait "$VNC_PID" 2>/dev/null || true
        VNC_PID=""
    fi
}
