#!/usr/bin/python3
# Starts the Debian screen reader for a test: with the settings directory and
# the settings given here, and a debug log when asked for. The system's
# launcher refuses to start when any other instance runs under the same user
# (it looks for the process name), and on a shared machine another test may be
# running one on its own display and bus; this one keeps its own process name
# and leaves the others alone.
#
#   orca_run.py PREFS_DIR [DEBUG_FILE]
import sys

sys.prefix = '/usr'

from orca import debug  # noqa: E402

prefs = sys.argv[1]
if len(sys.argv) > 2 and sys.argv[2]:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[2], 'w')

from orca import orca  # noqa: E402

# Orca 43 hands its settings manager out itself; later ones from their own module.
if hasattr(orca, 'getSettingsManager'):
    manager = orca.getSettingsManager()
else:
    from orca import settings_manager  # noqa: E402
    manager = settings_manager.get_manager()
if not manager:
    sys.exit('no settings manager')
manager.activate(prefs, {
    # What a blind player uses on a card game: the card under the pointer is read.
    'enableMouseReview': True,
    # A tutorial hint after each object would be heard in every check.
    'enableTutorialMessages': False,
})
sys.path.insert(0, manager.getPrefsDir() if hasattr(manager, 'getPrefsDir') else manager.get_prefs_dir())
sys.exit(orca.main())
