#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
#   scripts/play.sh          play on this desktop (X11 or Wayland)
#   scripts/play.sh --vnc    no desktop here: serve the game to a VNC viewer
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOODLEWUMP_TESTS=OFF >/dev/null
cmake --build build --target zoodlewump

game=build/windows/zoodlewump
vnc_port=5900
if [[ "${1:-}" == "--vnc" ]]; then
    # The game on an X server of its own, which only this machine's VNC viewers
    # reach (loopback); see scripts/lib/vnc.sh.
    if ! command -v Xvnc >/dev/null; then
        if [[ $(id -u) -eq 0 ]]; then
            echo "Installing: tigervnc-standalone-server"
            export DEBIAN_FRONTEND=noninteractive
            apt-get update -q
            apt-get install -y -q --no-install-recommends tigervnc-standalone-server
        else
            echo "Missing Debian packages. Run this, then try again:"
            echo "sudo apt-get install tigervnc-standalone-server"
            exit 1
        fi
    fi
    source scripts/lib/vnc.sh
    vnc_start 20 59 "$vnc_port" || exit 1
    trap vnc_stop EXIT
    echo "Serving the game on 127.0.0.1:${vnc_port} only: connect a VNC viewer to localhost:${vnc_port} (from another machine through an SSH tunnel, see README). Game, Exit ends it."
    # A session bus of its own, as on a desktop, which ends with the game. The
    # bus and what it starts are kept off the display: they would outlive it.
    bus=()
    command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
    status=0
    env -u WAYLAND_DISPLAY -u DISPLAY "${bus[@]}" \
        env DISPLAY="$VNC_DISPLAY" QT_QPA_PLATFORM=xcb "$game" || status=$?
    exit "$status"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set); to play through a VNC viewer on localhost:${vnc_port}, run: scripts/play.sh --vnc" >&2
    exit 1
fi
exec "$game"
