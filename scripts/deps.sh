#!/usr/bin/env bash
# Installs the Debian packages a step needs, if any are missing. The lists
# are Debian's own: debian/control's Build-Depends (the build and its unit
# and widget tests), the game's Recommends, and the Depends of the
# autopkgtests in debian/tests/control (the end-to-end suite). Only the
# project's own checks and the art generator's fonts are listed here.
#   scripts/deps.sh play   building and running the game: Build-Depends
#                          without the test packages (the nocheck profile),
#                          and what the installed game would recommend
#   scripts/deps.sh test   all of Build-Depends, the autopkgtests' Depends and
#                          the project's checks: every test's packages
#   scripts/deps.sh build  all of Build-Depends and the project's checks: the
#                          build and every test but the end-to-end suite
#   scripts/deps.sh art    play, plus what tools/make-art/make-art.sh needs
# As root it runs apt-get; otherwise it prints the one line to run and fails.
# Works on every Debian release the README names: no list names a package of
# one release's version.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project's own checks, which neither Debian's build nor its CI runs:
# static analysis, the desktop entry and metainfo validators, and the
# package checks (lintian, hardening-check, autopkgtest).
check_packages=(clang-tidy desktop-file-utils appstream lintian devscripts autopkgtest)
# The pictures are redrawn with giflib and these fonts; the game's build
# never runs the generator, so they are no build dependency.
art_packages=(libgif-dev fonts-noto-color-emoji fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35)

# control_field FILE FIELD: each value of FIELD in the deb822 FILE, one per
# line, continuation lines joined and comments dropped (as autopkgtest reads
# them: a comment may stand between continuation lines).
control_field() {
    awk -v field="$2" '
        /^[ \t]*#/ { next }
        { sub(/[ \t]*#.*/, "") }
        /^[ \t]*$/ { if (value != "") print value; value = ""; taking = 0; next }
        /^[ \t]/ { if (taking) value = value " " $0; next }
        { taking = 0 }
        index($0, field ":") == 1 {
            if (value != "") print value
            value = substr($0, length(field) + 2); taking = 1
        }
        END { if (value != "") print value }
    ' "$1"
}

# relations FILE FIELD: the comma-separated relations of every FIELD, one a
# line, trimmed; autopkgtest's "@" (the built packages) and "@builddeps@"
# (Build-Depends, installed through apt-get build-dep) left out.
relations() {
    control_field "$1" "$2" | tr ',' '\n' \
        | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' \
        | grep -vxE '@|@builddeps@|\$\{[^}]*\}|' || true
}

profile=()
wanted=()
case "${1:-}" in
    play)
        profile=(-P nocheck)
        mapfile -t wanted < <(relations debian/control Recommends) ;;
    test)
        mapfile -t wanted < <(relations debian/control Recommends; relations debian/tests/control Depends; printf '%s\n' "${check_packages[@]}") ;;
    build)
        mapfile -t wanted < <(printf '%s\n' "${check_packages[@]}") ;;
    art)
        profile=(-P nocheck)
        mapfile -t wanted < <(relations debian/control Recommends; printf '%s\n' "${art_packages[@]}") ;;
    *) echo "usage: $0 play|test|build|art" >&2; exit 64 ;;
esac
# Two tests may name one package: ask for it once.
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | awk 'NF && !seen[$0]++')

# dpkg-checkbuilddeps (in dpkg-dev, which a build needs anyway) names what is
# missing; without it, everything is.
missing_wanted=()
if ! command -v dpkg-checkbuilddeps >/dev/null; then
    unmet="dpkg-dev and the rest of debian/control's Build-Depends"
    missing_wanted=("${wanted[@]}")
else
    if ! unmet=$(dpkg-checkbuilddeps "${profile[@]}" 2>&1); then
        unmet=${unmet##*Unmet build dependencies: }
    else
        unmet=""
    fi
    # The same check for the other lists; one relation at a time only when
    # something is missing, to name just that.
    if ((${#wanted[@]} > 0)) && ! dpkg-checkbuilddeps -d "$(IFS=,; echo "${wanted[*]}")" /dev/null >/dev/null 2>&1; then
        for relation in "${wanted[@]}"; do
            dpkg-checkbuilddeps -d "$relation" /dev/null >/dev/null 2>&1 || missing_wanted+=("$relation")
        done
    fi
fi
missing="$unmet${unmet:+${missing_wanted[*]:+ }}$(IFS=,; echo "${missing_wanted[*]}" | sed 's/,/, /g')"
[[ -z "$missing" ]] && exit 0

# apt-get reads the list from this folder's debian/control (apt >= 1.1);
# apt-get satisfy takes relations as Debian writes them (apt >= 2.1).
build_dep=(apt-get build-dep -y -q --no-install-recommends "${profile[@]}" "$PWD")
install=()
plain=true
for relation in "${missing_wanted[@]}"; do
    [[ $relation =~ ^[a-z0-9][a-z0-9.+-]*$ ]] || plain=false
done
if $plain; then
    install=(apt-get install -y -q --no-install-recommends "${missing_wanted[@]}")
else
    install=(apt-get satisfy -y -q --no-install-recommends "$(IFS=,; echo "${missing_wanted[*]}" | sed 's/,/, /g')")
fi
if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    [[ -z "$unmet" ]] || "${build_dep[@]}" -o DPkg::Lock::Timeout=600
    [[ ${#missing_wanted[@]} -eq 0 ]] || "${install[@]}" -o DPkg::Lock::Timeout=600
else
    # The package lists first: a fresh system (a container, a new chroot)
    # may have none yet.
    line="sudo apt-get update -q && "
    [[ -z "$unmet" ]] || line+="sudo $(printf '%q ' "${build_dep[@]}")"
    [[ ${#missing_wanted[@]} -eq 0 ]] || line="${line% }${unmet:+ &&} sudo $(printf '%q ' "${install[@]}")"
    echo "Missing Debian packages: $missing"
    echo "Run this, then try again:"
    echo "${line% }"
    exit 1
fi
