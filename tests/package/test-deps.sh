#!/usr/bin/env bash
# scripts/deps.sh as a user without root, against small source trees of its
# own: a debian/control, a debian/tests/control and deps.sh's own lists that
# name only packages every Debian system has (dpkg, coreutils, ...) or
# packages no system has. Each step must exit 0 with nothing to do, or fail
# and print the one sudo line that installs what it needs, and nothing more;
# so the result is the same on a machine with or without any optional package.
# Last, the real tree: either nothing to do or one sudo line.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/zoodlewump-deps.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
status=0

# run_as_user DIR STEP: deps.sh's exit status and output, never as root.
run_as_user() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u nobody -- "$1/scripts/deps.sh" "$2" 2>&1
    else
        "$1/scripts/deps.sh" "$2" 2>&1
    fi
}

# make_tree DIR LACKS: a source tree whose lists lack what LACKS names:
#   build      a build dependency       test-build  a <!nocheck> one
#   recommends the game's Recommends    e2e         an autopkgtest's Depends
#   either     an autopkgtest's versioned pair of alternatives
#   check      a project check          art         an art font
make_tree() {
    local dir=$1 lacks=$2
    mkdir -p "$dir/scripts" "$dir/debian/tests"
    has() { [[ " $lacks " == *" $1 "* ]]; }
    {
        echo "Source: zoodlewump"
        echo "# A comment between the lines, as the real file has."
        echo "Build-Depends:"
        echo " dpkg,"
        has build && echo " zoodlewump-no-such-tool,"
        echo " coreutils <!nocheck>,"
        has test-build && echo " zoodlewump-no-such-test-lib <!nocheck>,"
        echo "Standards-Version: 4.6.2"
        echo
        echo "Package: zoodlewump"
        echo "Architecture: any"
        echo "Depends: \${shlibs:Depends}, \${misc:Depends}, zoodlewump-no-such-runtime"
        echo "Recommends: dpkg$(has recommends && echo ", zoodlewump-no-such-plugin")"
    } >"$dir/debian/control"
    {
        echo "Tests: start"
        echo "Depends: @, coreutils"
        echo
        echo "Tests: e2e"
        echo "Depends: @, @builddeps@,"
        echo "# the display servers"
        echo " dpkg, coreutils,"
        has e2e && echo " zoodlewump-no-such-test-tool,"
        has either && echo " zoodlewump-no-such-server (>= 2) | zoodlewump-no-such-other,"
        echo " bash"
        echo "Restrictions: allow-stderr"
    } >"$dir/debian/tests/control"
    sed -e "s/^check_packages=(.*)\$/check_packages=(dpkg$(has check && echo " zoodlewump-no-such-checker"))/" \
        -e "s/^art_packages=(.*)\$/art_packages=(coreutils$(has art && echo " zoodlewump-no-such-font"))/" \
        "$source_dir/scripts/deps.sh" >"$dir/scripts/deps.sh"
    chmod -R a+rX "$dir"
    chmod a+x "$dir/scripts/deps.sh"
}

update='sudo apt-get update -q &&'
build_dep="$update sudo apt-get build-dep -y -q --no-install-recommends"
install='sudo apt-get install -y -q --no-install-recommends'
# step | what the tree lacks | exit | the sudo line it must print, exactly (empty: no output)
cases=(
    "play|nothing|0|"
    "test|nothing|0|"
    "art|nothing|0|"
    "play|build|1|$build_dep -P nocheck DIR"
    "test|build|1|$build_dep DIR"
    "play|test-build|0|"
    "test|test-build|1|$build_dep DIR"
    "play|recommends|1|$update $install zoodlewump-no-such-plugin"
    "test|recommends|1|$update $install zoodlewump-no-such-plugin"
    "play|e2e|0|"
    "test|e2e|1|$update $install zoodlewump-no-such-test-tool"
    "test|e2e check|1|$update $install zoodlewump-no-such-test-tool zoodlewump-no-such-checker"
    'test|either|1|sudo apt-get update -q && sudo apt-get satisfy -y -q --no-install-recommends zoodlewump-no-such-server\ \(\>=\ 2\)\ \|\ zoodlewump-no-such-other'
    "test|build e2e|1|$build_dep DIR && $install zoodlewump-no-such-test-tool"
    "play|check|0|"
    "build|e2e|0|"
    "build|test-build|1|$build_dep DIR"
    "build|check|1|$update $install zoodlewump-no-such-checker"
    "art|art|1|$update $install zoodlewump-no-such-font"
    "art|e2e check|0|"
    "art|build art|1|$build_dep -P nocheck DIR && $install zoodlewump-no-such-font"
)
n=0
for entry in "${cases[@]}"; do
    IFS='|' read -r step lacks want_status want_line <<<"$entry"
    n=$((n + 1))
    dir=$work/source-$n
    make_tree "$dir" "$lacks"

    got_status=0
    output=$(run_as_user "$dir" "$step") || got_status=$?
    label="deps.sh $step, lacking $lacks"
    if [[ $got_status -ne $want_status ]]; then
        echo "FAIL: $label: exit $got_status, not $want_status; it printed:" >&2
        echo "$output" >&2
        status=1
        continue
    fi
    if [[ -z $want_line ]]; then
        [[ -z $output ]] || { echo "FAIL: $label: printed $output" >&2; status=1; }
        continue
    fi
    line=${want_line//DIR/$dir}
    sudo_lines=$(grep -c '^sudo ' <<<"$output" || true)
    if [[ $sudo_lines -ne 1 ]] || ! grep -qxF -- "$line" <<<"$output"; then
        echo "FAIL: $label: expected the line $line; it printed:" >&2
        echo "$output" >&2
        status=1
    fi
done

# The project's own files, whatever this machine has installed: each step has
# nothing to do or prints one sudo line.
cp -r "$source_dir/scripts" "$source_dir/debian" "$work/real/" 2>/dev/null \
    || { mkdir -p "$work/real" && cp -r "$source_dir/scripts" "$source_dir/debian" "$work/real/"; }
chmod -R a+rX "$work/real"
for step in play test art; do
    n=$((n + 1))
    got_status=0
    output=$(run_as_user "$work/real" "$step") || got_status=$?
    if [[ $got_status -eq 0 && -z $output ]]; then
        continue
    fi
    if [[ $got_status -ne 1 || $(grep -c '^sudo ' <<<"$output" || true) -ne 1 ]]; then
        echo "FAIL: deps.sh $step on the project's own lists: exit $got_status; it printed:" >&2
        echo "$output" >&2
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "OK: $n cases"
exit $status
