#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's picture of the game: starts the program, plays a game from the keyboard, the
# lowest free cell each time, and saves the window at the game's end with its title bar. Run it on
# an X server with a window manager (`make screenshot` does).
# Usage: PYTHONPATH=tests/platform screenshot.py PICTURE PROGRAM [ARGUMENT...]

import subprocess
import sys
import time

import xsession
from design import PLACES, middle
from waiting import wait_until


def main():
    picture, command = sys.argv[1], sys.argv[2:]
    program = subprocess.Popen(command)
    try:
        window = wait_until(xsession.game_window_id, 30)
        if window is None:
            sys.exit("screenshot.py: the game's window did not open")
        xsession.xdotool("windowactivate", "--sync", window)
        # "New Game", then "No" to the question whether the computer starts.
        xsession.xdotool("mousemove", "--window", window, *map(str, middle(PLACES["New Game"])),
                         "click", "1")
        if wait_until(lambda: xsession.window_named("^First\\?$"), 30) is None:
            sys.exit("screenshot.py: the question who starts did not come")
        xsession.key("n")
        time.sleep(0.5)
        # A digit on a taken cell does nothing, so nine digits play every free cell in turn.
        for cell in "123456789":
            xsession.key(cell)
            time.sleep(0.5)
        xsession.screen(xsession.frame_rect(window)).save(picture)
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    main()
