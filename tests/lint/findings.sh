# shellcheck shell=bash
# For the lint scripts: report_findings FOUND MESSAGE prints FOUND (grep -n
# lines, each a place that breaks the script's rule) and MESSAGE, and exits
# 1, when FOUND is not empty.
report_findings()
{
    [[ -z $1 ]] && return 0
    printf '%s\n' "$1"
    echo "FAIL: $2" >&2
    exit 1
}
