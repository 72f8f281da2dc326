#!/usr/bin/python3
# An assistive tool (switch access, voice control) picks the board's menu
# commands through AT-SPI: each press must be answered at once, and its
# command must then run exactly once. Run by test_atspi_menu_press.sh inside
# a private session bus with the game running.
import sys
import time

import pyatspi

ANSWER_WITHIN = 2.0  # seconds; a press that runs the command first waits for its window to close


def fail(message):
    print('FAIL: ' + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail('%s: not within %.0f s' % (what, seconds))


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'zoodlewump':
            return app
    return None


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda o: o is not None and o.getRole() == role and o.name == name)


def windows_named(app, name):
    return [w for w in app if w is not None and w.name == name]


def press(obj):
    start = time.monotonic()
    obj.queryAction().doAction(0)
    return time.monotonic() - start


app = wait_for('the game on the accessibility bus', game)
board = wait_for('the board window', lambda: windows_named(app, "Gorvat's Zoodlewump!!!1"))[0]

cases = [
    # menu item, window it opens, the button that closes that window
    ('Solution', 'Solution', 'OK'),
    ('How to Play...', 'ZOMG PLZ HLP ME WIN GAEMZ!', 'Done'),
    ('About', "For the n00b who needs about info... don't you feel special?", 'Whatever.'),
]
for item_name, window_name, button_name in cases:
    item = wait_for('menu item ' + item_name, lambda: find(board, pyatspi.ROLE_MENU_ITEM, item_name))
    took = press(item)
    print('%s: press answered in %.3f s' % (item_name, took))
    if took > ANSWER_WITHIN:
        fail('the press on %s was answered only after %.1f s' % (item_name, took))
    window = wait_for(window_name, lambda: windows_named(app, window_name))[0]
    button = wait_for('its button', lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, button_name))
    press(button)
    wait_for(window_name + ' closed', lambda: not windows_named(app, window_name))
    # Once: the window does not come back after it has been answered.
    if windows_named(app, window_name):
        fail('%s opened twice' % window_name)

# The solution ran: every card shows its face.
faces = [c.name for c in pyatspi.findAllDescendants(board, lambda o: o.name.startswith('Card, row'))]
if len(faces) != 25 or any(name.endswith('face down') for name in faces):
    fail('the solution did not show every card: %s' % faces[:3])
print('PASS')
