# shellcheck shell=bash
# What the project's two private X servers (xvfb.sh, vnc.sh) share: a free
# display number, and the wait for a server just started. Sourced by them.
#
#   x_display_taken N
#       true when display :N has a lock file or a socket (a file, or an
#       abstract one), so somebody else owns the number.
#   x_server_wait PID COMMAND...
#       runs COMMAND every 0.1 s, for up to 10 s, until it succeeds, and
#       returns 0 then. When the server PID ends first (another server took
#       the number, or the port) or COMMAND never succeeds, stops the server
#       and returns 1.

x_display_taken() {
    [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 ]] && return 0
    # A server started in another /tmp (a build chroot, a container sharing
    # the network) leaves no file here, but listens on the abstract socket.
    grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

x_server_wait() {
    local pid=$1 i
    shift
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        "$@" && return 0
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
}
