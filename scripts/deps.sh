#!/usr/bin/env bash
# Installs the Debian 12 packages a step needs, if any are missing.
#   scripts/deps.sh play   what building and running the game needs
#   scripts/deps.sh test   that, plus everything the test suite uses
#   scripts/deps.sh art    what tools/make-art/make-art.sh needs to redraw the pictures
# As root it runs apt-get; otherwise it prints the one line to run and fails.
set -euo pipefail

play_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev libwayland-dev libxcb1-dev
    qt6-wayland qt6-qpa-plugins
    fonts-liberation2
)
test_packages=(
    "${play_packages[@]}"
    libgtest-dev libgif-dev
    xvfb xauth x11-utils xdotool imagemagick libx11-dev binutils openbox
    weston
    wmctrl xfwm4 metacity fluxbox icewm twm i3-wm mutter kwin-wayland sway dbus-daemon procps
    desktop-file-utils appstream
    dpkg-dev file strace fontconfig
    lintian devscripts
    libclang-rt-14-dev
)
art_packages=(
    "${play_packages[@]}"
    libgif-dev
    fonts-noto-color-emoji fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35
)

case "${1:-}" in
    play) wanted=("${play_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    art) wanted=("${art_packages[@]}") ;;
    *) echo "usage: $0 play|test|art" >&2; exit 64 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
else
    echo "Missing Debian packages. Run this, then try again:"
    echo "sudo apt-get install ${missing[*]}"
    exit 1
fi
