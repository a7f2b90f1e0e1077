#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game by the mouse under a Wayland compositor with real input, where the program draws
# its own title bar, and that bar used as a player would: dragged, then its close button clicked;
# in a second run its minimise button; in a third the inspector's gesture, and each line of its
# staged display on the screen during the wait after it. Where the window lies is read off the screen (the program
# cannot know it on Wayland); what it holds, over the accessibility bus.
# Run it inside on-xvfb, on-weston-x11 and on-atspi.
# Usage: waylandmouse.py PROGRAM [ARGUMENT...]

import os
import re
import subprocess
import sys
import time

# The screen is read from the X server that holds the compositor, not from the compositor.
os.environ["GDK_BACKEND"] = "x11"

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk

from atspiclient import check, ended_cleanly, failures, game_window, named, wait_until

Gdk.init([])

BAR = 28  # the title bar's height
WIDTH = 201  # the window's width
# The cells' centres below the bar, from their places in the design (twips, 15 to a pixel).
CELLS = {1: (120, 120, 735, 855), 2: (1080, 120, 735, 855), 3: (2040, 120, 855, 855),
         4: (120, 1200, 735, 735), 5: (1080, 1200, 735, 735), 6: (2040, 1200, 855, 735),
         7: (120, 2160, 735, 735), 8: (1080, 2160, 855, 735), 9: (2160, 2280, 735, 615)}


def screen():
    """What the screen shows: a function of x and y that gives the pixel's grey, or None for a
    pixel that is not grey."""
    root = Gdk.get_default_root_window()
    pixels = Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())
    data, stride, channels = pixels.get_pixels(), pixels.get_rowstride(), pixels.get_n_channels()

    def grey(x, y):
        at = y * stride + x * channels
        r, g, b = data[at], data[at + 1], data[at + 2]
        return r if r == g == b else None
    return grey, root.get_width(), root.get_height()


def bar_on_screen(width=WIDTH):
    """The top left corner of a title bar `width` wide on the screen and its grey: the first row
    that holds one grey of a bar over the window's whole width and no further."""
    grey, screen_width, screen_height = screen()
    for y in range(screen_height):
        run_start, run, shade = 0, 0, None
        for x in range(screen_width + 1):
            here = grey(x, y) if x < screen_width else None
            if here is not None and here == shade and 200 <= here <= 225:
                run += 1
                continue
            if run == width:
                return run_start, y, shade
            run_start, run, shade = x, 1, here
    return None


def bar_corner(width=WIDTH):
    """The top left corner of a title bar `width` wide once the screen holds it still: the same
    place and grey twice, 0.2 s apart. A compositor may fade a new window in (weston 14 does),
    and drops a click on it until it is shown."""
    first = bar_on_screen(width)
    if first is None:
        return None
    time.sleep(0.2)
    return first[:2] if bar_on_screen(width) == first else None


def lines_shown(corner, width, lines):
    """Which of the first `lines` printed lines below the bar at `corner` hold dark ink."""
    grey, _, _ = screen()
    x0, y0 = corner
    height = 16  # the inspector's line height, at least
    shown = []
    for line in range(lines):
        top = y0 + BAR + line * height
        dark = sum(1 for y in range(top, top + height - 2) for x in range(x0 + 2, x0 + width - 2)
                   if (grey(x, y) or 255) < 96)
        shown.append(dark > 10)
    return shown


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def whole_game_and_close(program, window, corner):
    x0, y0 = corner
    for move in range(5):
        if named(window, r"Score: Me: \d+, You: \d+"):
            break
        free = [e.name for e in named(window, r"Row \d, column \d: empty")]
        row, column = map(int, re.match(r"Row (\d), column (\d)", free[0]).groups())
        left, top, w, h = CELLS[(row - 1) * 3 + column]
        click(x0 + (left + w // 2) // 15, y0 + BAR + (top + h // 2) // 15)
        played = wait_until(lambda: named(window, r"Row %d, column %d: X, yours" % (row, column)))
        check(played, "a click plays row %d, column %d" % (row, column))
        if not played:
            return
    check(wait_until(lambda: named(window, r"Score: Me: \d+, You: \d+")), "the game ends")

    # The compositor moves the window once the program has asked it to, after the press.
    subprocess.run(["xdotool", "mousemove", str(x0 + 40), str(y0 + BAR // 2), "mousedown", "1",
                    "sleep", "0.3", "mousemove", str(x0 + 100), str(y0 + BAR // 2 + 40),
                    "sleep", "0.2", "mousemove", str(x0 + 160), str(y0 + BAR // 2 + 80),
                    "sleep", "0.2", "mouseup", "1"], check=True)
    moved = wait_until(lambda: (lambda c: c if c and c != corner else None)(bar_corner()))
    check(moved is not None and abs(moved[0] - x0 - 120) <= 3 and abs(moved[1] - y0 - 80) <= 3,
          "dragging the title bar moves the window: from %s to %s" % (corner, moved))
    if moved is None:
        return
    x1, y1 = moved
    click(x1 + WIDTH - 6 - 11, y1 + BAR // 2)  # the close button, at the right end
    check(ended_cleanly(program),
          "its close button ends the program")


def minimise(program, window, corner):
    x0, y0 = corner
    click(x0 + WIDTH - 6 - 22 - 2 - 11, y0 + BAR // 2)  # minimise, left of close
    check(wait_until(lambda: bar_on_screen() is None), "its minimise button takes the window off the screen")
    check(program.poll() is None, "and the program goes on")
    close = next(iter(named(window, r"Close")), None)
    if close is not None:
        close.queryAction().doAction(0)
    check(ended_cleanly(program),
          "the program ends when closed")


def staged_display(program, window, corner):
    """The inspector's staged display: each printed line on the screen during the wait after it."""
    x0, y0 = corner
    subprocess.run(["xdotool", "mousemove", str(x0 + 3), str(y0 + BAR + 200), "keydown", "shift",
                    "mousedown", "3", "mouseup", "3", "keyup", "shift"], check=True)
    opened = time.monotonic()
    inspector = wait_until(lambda: bar_corner(231), 3)
    check(inspector is not None, "the gesture opens the inspector")
    if inspector is None:
        return
    # The waits: 4 s after the first three lines, 1 s after the fourth, 3 s after the fifth. Each
    # line is looked for well inside the wait after it.
    time.sleep(max(0.0, opened + 2.0 - time.monotonic()))
    check(lines_shown(inspector, 231, 5) == [True, False, True, False, False],
          "the first three lines are on the screen during the first wait")
    fourth = wait_until(lambda: lines_shown(inspector, 231, 5)[3], 5)
    check(fourth, "User confirmed. is on the screen")
    time.sleep(1.5)
    shown = lines_shown(inspector, 231, 5)
    check(shown == [True, False, True, True, True],
          "Password confirmed. is on the screen during the last wait: %s" % shown)


# Each run starts the program afresh and finds its title bar on the screen first.
for run in (whole_game_and_close, minimise, staged_display):
    program = subprocess.Popen(sys.argv[1:])
    try:
        window = game_window()
        corner = window and wait_until(bar_corner)
        check(corner is not None, "the window's own title bar is on the screen")
        if corner is not None:
            run(program, window, corner)
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()

sys.exit(1 if failures else 0)
