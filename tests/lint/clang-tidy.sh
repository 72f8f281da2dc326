#!/usr/bin/env bash
# Runs clang-tidy on the game's own sources as the build compiles them, two
# files at a time, and fails on any finding (the configuration is the
# project's .clang-tidy). Prints each finding with the path that leads to it.
#
#   clang-tidy.sh BUILD_DIR SOURCE_DIR [FILE...]
#
# With no FILE, every .cpp of the game's own folders in BUILD_DIR's
# compile_commands.json.
set -uo pipefail
build=${1:?build folder}
source=${2:?source folder}
shift 2
tidy=$(command -v clang-tidy) || { echo "FAIL: no clang-tidy (scripts/deps.sh test installs it)" >&2; exit 1; }
database=$build/compile_commands.json
[[ -s $database ]] || { echo "FAIL: no $database (configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON)" >&2; exit 1; }

files=("$@")
if ((${#files[@]} == 0)); then
    mapfile -t files < <(python3 - "$database" "$source" <<'PY'
import json, os, sys
database, source = sys.argv[1], os.path.realpath(sys.argv[2])
ours = tuple(os.path.join(source, d) + os.sep for d in ("game", "windowsystem", "accessibility", "toolkit", "windows"))
for entry in json.load(open(database)):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(ours) and path.endswith(".cpp"):
        print(path)
PY
    )
fi
((${#files[@]} > 0)) || { echo "FAIL: no sources of the game's own folders in $database" >&2; exit 1; }

log=$(mktemp "${TMPDIR:-/tmp}/zoodlewump-tidy.XXXXXX")
trap 'rm -f "$log"' EXIT
echo "$($tidy --version | grep -m1 -o 'version [0-9.]*') on ${#files[@]} files"
start=$SECONDS
# --quiet drops the count of suppressed findings; the findings stay.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P 2 "$tidy" -p "$build" --quiet >"$log" 2>&1
status=$?
cat "$log"
echo "clang-tidy took $((SECONDS - start)) s"
if ((status != 0)) || grep -q -E ': (warning|error): ' "$log"; then
    echo "FAIL: clang-tidy findings above; fix them, or mark a line with NOLINT(check) and the reason" >&2
    exit 1
fi
echo "PASS: no findings"
