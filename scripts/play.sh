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
    echo "Serving the game on port ${vnc_port}: connect a VNC viewer to localhost:${vnc_port}. Game, Exit ends it."
    exec env QT_QPA_PLATFORM="vnc:size=1024x768:port=${vnc_port}" "$game"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set); to play through a VNC viewer on localhost:${vnc_port}, run: scripts/play.sh --vnc" >&2
    exit 1
fi
exec "$game"
