#!/usr/bin/env bash
# Fails on a pipeline into "grep -q" in the shell test scripts. They run with
# pipefail, and grep -q leaves at its first match: a writer with more to
# write then dies of SIGPIPE and the whole pipeline reports failure although
# the line was found. The larger the output the likelier, so such a check
# fails now and then on a long log. Read the output with grep -q PATTERN
# < <(COMMAND) instead, or let grep read it all.
#
#   quiet-grep.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/findings.sh"
cd "${1:?source folder}" || exit 1
mapfile -t scripts < <(git ls-files 'tests/*.sh' 'scripts/*.sh' 2>/dev/null || find tests scripts -name '*.sh')
((${#scripts[@]} > 0)) || { echo "FAIL: no scripts found" >&2; exit 1; }
report_findings "$(grep -n -E '(^|[^|])\|[[:space:]]*grep[[:space:]]+(-[A-Za-z]*q|--quiet)' "${scripts[@]}")" \
    "a pipeline into grep -q fails by SIGPIPE under pipefail; use grep -q PATTERN < <(COMMAND)"
echo "no pipeline into grep -q in ${#scripts[@]} scripts"
