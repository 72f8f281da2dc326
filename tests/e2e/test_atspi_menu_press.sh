#!/usr/bin/env bash
# The board's menu commands picked through AT-SPI, as switch access or voice
# control does: each press answered at once, each command run once after it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca_lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$@"
e2e_need Xvfb openbox xdotool /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed"

orca_private_home
e2e_start_xvfb
e2e_start_wm openbox || e2e_fail "$E2E_WM_WHY"
orca_share_environment
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
play_start_game
# A check in three presses; the game's windows close through AT-SPI too.
timeout 90 /usr/bin/python3 "$E2E_HERE/atspi_menu_press.py" || e2e_fail "the AT-SPI presses (see above)"
e2e_log "PASS"
