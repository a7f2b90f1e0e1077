#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game from the keyboard under a Wayland compositor with real input, where the program
# draws its own title bar: the digits play, and Ctrl+Q, the one way to close the window from the
# keyboard there, ends the program. What the window holds is read over the accessibility bus.
# Run it inside on-xvfb, on-weston-x11 and on-atspi.
# Usage: waylandkeys.py PROGRAM [ARGUMENT...]

import re
import sys

import pyatspi

import xsession
from atspiclient import check, ended_cleanly, exit_status, game_window, named, running, wait_until


def names(window, pattern):
    return [e.name for e in named(window, pattern)]


def whole_game(window):
    """The digits play the first free cell each, until the game ends."""
    for move in range(5):
        if names(window, r"Score: Me: \d+, You: \d+"):
            break
        free = names(window, r"Row \d, column \d: empty")
        row, column = map(int, re.match(r"Row (\d), column (\d)", free[0]).groups())
        cell = (row - 1) * 3 + column
        xsession.key(str(cell))
        played = wait_until(lambda: names(window, r"Row %d, column %d: X, yours" % (row, column)))
        check(played is not None, "the key %d plays its cell" % cell)
        if played is None:
            break
    check(wait_until(lambda: names(window, r"Score: Me: \d+, You: \d+")) is not None,
          "the game ends")


def main():
    with running(sys.argv[1:]) as program:
        window = game_window()
        if window is None:
            return 1
        check(len(names(window, r"Minimise|Close")) == 2, "it bears its own title bar")
        # The compositor gives the keys to a window only once it shows it.
        active = wait_until(lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
        check(active, "the window is shown active, to take the keys")
        if active:
            whole_game(window)
        xsession.key("ctrl+q")
        check(ended_cleanly(program), "Ctrl+Q ends the program")
    return exit_status()


if __name__ == "__main__":
    sys.exit(main())
