#!/usr/bin/python3
# Starts the Debian screen reader for a test: with the settings directory and
# the settings given here, and a debug log when asked for. The system's
# launcher refuses to start when any other instance runs under the same user
# (it looks for the process name), and on a shared machine another test may be
# running one on its own display and bus; this one keeps its own process name
# and leaves the others alone.
#
#   orca_run.py PREFS_DIR [DEBUG_FILE]
import importlib
import importlib.util
import sys

sys.prefix = '/usr'

from orca import debug  # noqa: E402

prefs = sys.argv[1]
if len(sys.argv) > 2 and sys.argv[2]:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[2], 'w')

# Orca 51 keeps its settings in GSettings, and its modules import one another
# in a circle unless they come in its own launcher's order.
gsettings = importlib.util.find_spec('orca.gsettings_registry') is not None
if gsettings:
    for module in ('debugging_tools_manager', 'extension_loader', 'gsettings_registry',
                   'messages', 'screen_reader_manager', 'speech_manager'):
        importlib.import_module('orca.' + module)

from orca import orca  # noqa: E402

if gsettings:
    from orca import gsettings_registry  # noqa: E402
    registry = gsettings_registry.get_registry()
    # The same two settings as below, as run-time values of this process.
    registry.set_runtime_value('mouse-review', 'enabled', True)
    registry.set_runtime_value('speech', 'speak-tutorial-messages', False)
    sys.exit(orca.main())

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
