#!/usr/bin/env bash
# Installs the Debian 12 packages a step needs, if any are missing. The list
# is debian/control's Build-Depends; only the art generator's fonts are here.
#   scripts/deps.sh play   building and running the game: Build-Depends
#                          without the test packages (the nocheck profile)
#   scripts/deps.sh test   all of Build-Depends: the test suite's packages too
#   scripts/deps.sh art    play, plus what tools/make-art/make-art.sh needs
# As root it runs apt-get; otherwise it prints the one line to run and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# The pictures are redrawn with giflib and these fonts; the game's build
# never runs the generator, so they are no build dependency.
art_packages=(
    libgif-dev
    fonts-noto-color-emoji fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35
)

profile=()
extra=()
case "${1:-}" in
    play) profile=(-P nocheck) ;;
    test) ;;
    art) profile=(-P nocheck) extra=("${art_packages[@]}") ;;
    *) echo "usage: $0 play|test|art" >&2; exit 64 ;;
esac

# dpkg-checkbuilddeps (in dpkg-dev, which a build needs anyway) names what is
# missing; without it, everything is.
if ! command -v dpkg-checkbuilddeps >/dev/null; then
    unmet="dpkg-dev and the rest of debian/control's Build-Depends"
elif ! unmet=$(dpkg-checkbuilddeps "${profile[@]}" 2>&1); then
    unmet=${unmet##*Unmet build dependencies: }
else
    unmet=""
fi
missing_extra=()
for package in "${extra[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing_extra+=("$package")
done
missing="$unmet${unmet:+${missing_extra[*]:+ }}${missing_extra[*]}"
[[ -z "$missing" ]] && exit 0

# apt-get reads the list from this folder's debian/control (apt >= 1.1).
build_dep=(apt-get build-dep -y -q --no-install-recommends "${profile[@]}" "$PWD")
install=(apt-get install -y -q --no-install-recommends "${missing_extra[@]}")
if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    [[ -z "$unmet" ]] || "${build_dep[@]}" -o DPkg::Lock::Timeout=600
    [[ ${#missing_extra[@]} -eq 0 ]] || "${install[@]}" -o DPkg::Lock::Timeout=600
else
    line=""
    [[ -z "$unmet" ]] || line="sudo $(printf '%q ' "${build_dep[@]}")"
    [[ ${#missing_extra[@]} -eq 0 ]] || line="${line:+$line&& }sudo ${install[*]}"
    echo "Missing Debian packages: $missing"
    echo "Run this, then try again:"
    echo "${line% }"
    exit 1
fi
