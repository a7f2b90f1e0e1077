#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's picture of the game: starts the program, plays a game from the keyboard, the
# lowest free cell each time, and saves the window at the game's end with its title bar. Run it on
# an X server with a window manager (`make screenshot` does).
# Usage: screenshot.py PICTURE PROGRAM [ARGUMENT...]

import subprocess
import sys
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

picture, command = sys.argv[1], sys.argv[2:]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, check=True,
                          timeout=30).stdout


def frame_of(window):
    """The window's place on the screen with the window manager's frame around it."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          check=True).stdout
    geometry = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True, check=True).stdout
    left, right, top, bottom = (int(value) for value in extents.split("=")[1].split(","))
    return (int(geometry["Absolute upper-left X"]) - left,
            int(geometry["Absolute upper-left Y"]) - top,
            int(geometry["Width"]) + left + right, int(geometry["Height"]) + top + bottom)


program = subprocess.Popen(command)
try:
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Morvel$").split()[0]
    xdotool("windowactivate", "--sync", window)
    # "New Game", then "No" to the question whether the computer starts.
    xdotool("mousemove", "--window", window, "60", "210", "click", "1")
    xdotool("search", "--sync", "--onlyvisible", "--name", "^First\\?$")
    xdotool("key", "n")
    time.sleep(0.5)
    # A digit on a taken cell does nothing, so nine digits play every free cell in turn.
    for cell in "123456789":
        xdotool("key", cell)
        time.sleep(0.5)
    x, y, width, height = frame_of(window)
    shot = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), x, y, width, height)
    shot.savev(picture, "png", [], [])
finally:
    program.terminate()
    program.wait()
