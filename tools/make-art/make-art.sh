#!/bin/sh
# Rebuilds the art generator and redraws every picture and the icon into
# assets/. Usage: tools/make-art/make-art.sh [contact-sheet.png]
# Needs qt6-base-dev, libgif-dev, fonts-noto-color-emoji, fonts-dejavu-extra,
# and fonts-urw-base35 (for the script captions): scripts/deps.sh art.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${MAKE_ART_BUILD:-/work/build-art}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2
QT_QPA_PLATFORM=offscreen "$build/make-art" "$root/assets" ${1:+"$1"}
