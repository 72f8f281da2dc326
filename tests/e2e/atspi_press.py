"""Presses the game's card buttons through AT-SPI, as a screen reader does.

Run with the game started and the accessibility bus up. It finds the card
buttons first, then reads commands from stdin, one a line, and answers each:

    press SPOT     does the button's "Press" action on card SPOT (0..24),
                   answers "pressed"
"""
import sys

import pyatspi


def cards():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "zoodlewump":
            continue
        found = {}
        # By the role itself: its name is "push button" to Debian 12's AT-SPI
        # and "button" to later ones.
        for button in pyatspi.findAllDescendants(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                                 and o.name.startswith("Card, row ")):
            # "Card, row R, column C: ..."
            place = button.name.split(":")[0].replace("Card, row ", "").split(", column ")
            found[(int(place[0]) - 1) * 5 + int(place[1]) - 1] = button
        if len(found) == 25:
            return found
    return None


def main():
    found = cards()
    if found is None:
        print("no card buttons", flush=True)
        return 1
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        if words[:1] == ["press"]:
            found[int(words[1])].queryAction().doAction(0)
            print("pressed", flush=True)
    return 0


sys.exit(main())
