#!/usr/bin/env bash
# scripts/deps.sh as a user without root, against a copy of the source whose
# debian/control (or art list) names a package this machine lacks: it must
# exit 0 with nothing to do, or fail and print the one sudo line that
# installs what the step needs from debian/control, and nothing more.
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

# step | what the copy lacks | exit | the line it must print (a regex; empty: no output)
cases=(
    "play|nothing|0|"
    "test|nothing|0|"
    "play|build|1|^sudo apt-get build-dep -y -q --no-install-recommends -P nocheck DIR\$"
    "play|test|0|"
    "test|test|1|^sudo apt-get build-dep -y -q --no-install-recommends DIR\$"
    "test|build|1|^sudo apt-get build-dep -y -q --no-install-recommends DIR\$"
    "art|art|1|^sudo apt-get install -y -q --no-install-recommends zoodlewump-no-such-font\$"
    "art|test|0|"
    "art|build art|1|^sudo apt-get build-dep -y -q --no-install-recommends -P nocheck DIR && sudo apt-get install -y -q --no-install-recommends zoodlewump-no-such-font\$"
)
n=0
for entry in "${cases[@]}"; do
    IFS='|' read -r step lacks want_status want_line <<<"$entry"
    n=$((n + 1))
    dir=$work/source-$n
    mkdir -p "$dir/scripts" "$dir/debian"
    cp "$source_dir/scripts/deps.sh" "$dir/scripts/"
    cp "$source_dir/debian/control" "$dir/debian/"
    [[ $lacks == *build* ]] && sed -i 's/^ cmake,$/ cmake,\n zoodlewump-no-such-tool,/' "$dir/debian/control"
    [[ $lacks == *test* ]] && sed -i 's/^ xvfb <!nocheck>,$/ xvfb <!nocheck>,\n zoodlewump-no-such-test-tool <!nocheck>,/' "$dir/debian/control"
    [[ $lacks == *art* ]] && sed -i 's/^    libgif-dev$/    libgif-dev zoodlewump-no-such-font/' "$dir/scripts/deps.sh"
    chmod -R a+rX "$dir"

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
    pattern=${want_line//DIR/$dir}
    sudo_lines=$(grep -c '^sudo ' <<<"$output" || true)
    if [[ $sudo_lines -ne 1 ]] || ! grep -qE "$pattern" <<<"$output"; then
        echo "FAIL: $label: expected one line matching $pattern; it printed:" >&2
        echo "$output" >&2
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "OK: $n cases"
exit $status
