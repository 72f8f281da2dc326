# shellcheck shell=bash
# The window-manager starter used to be two; wm.sh is the one. This name
# stays for the scripts that still source it (bench/run.sh).
source "$(dirname "${BASH_SOURCE[0]}")/wm.sh"
