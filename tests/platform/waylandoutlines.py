#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The outlines of the game's elements as the screen shows them under a Wayland compositor, where
# the program draws its own title bar, at a scale factor (QT_SCALE_FACTOR): every side of every
# outline one device pixel of ink, found where the design places the element, and the window's own
# edge one device pixel on every side, the outermost. Prints a table of the widths found, side by
# side.
# Run it inside on-xvfb and on-weston-x11. Usage: waylandoutlines.py SCALE PROGRAM [ARGUMENT...]

import os
import subprocess
import sys
import time

os.environ["GDK_BACKEND"] = "x11"

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk

Gdk.init([])

SCALE = float(sys.argv[1])
os.environ["QT_SCALE_FACTOR"] = sys.argv[1]
BAR, EDGE = 28, 1  # the own title bar's height and the window's edge, in logical pixels
WIDTH = 201  # the window's width, in logical pixels
OUTER_WIDTH, OUTER_HEIGHT = 203, 479  # with its edge and its bar
FRAME = (120, 3960)  # where the frame "AI" lies; the elements inside it are placed from there
# The outlined elements in twips (15 to a logical pixel): left, top, width, height, and whether
# they lie in the frame "AI". The frame's own outline starts half a caption line down.
OUTLINED = {
    "New Game": (120, 3000, 1695, 495, False),
    "About": (120, 3480, 1695, 375, False),
    "the score box": (1920, 3000, 975, 855, False),
    "Play as X": (120, 6240, 1335, 375, False),
    "Play as O": (1560, 6240, 1335, 375, False),
    "the reply box's outline": (120, 720, 2535, 975, True),
    "the depth row's outline": (120, 240, 2535, 495, True),
}
for depth in range(1, 9):
    OUTLINED["depth %d" % depth] = (120 + 240 * (depth - 1), 480, 255, 255, True)
failures = []


def screen(colour=False):
    """The screen's pixels as a function of x and y, grey or with their colour, and its size."""
    root = Gdk.get_default_root_window()
    pixels = Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())
    data, stride, channels = pixels.get_pixels(), pixels.get_rowstride(), pixels.get_n_channels()

    def pixel(x, y):
        at = y * stride + x * channels
        return data[at], data[at + 1], data[at + 2]

    def grey(x, y):
        return sum(pixel(x, y)) // 3
    return pixel if colour else grey, root.get_width(), root.get_height()


def bar_corner():
    """The top left corner of the window's own title bar: the first row that holds one grey of
    the bar's over the window's whole width."""
    grey, width, height = screen()
    wide = int((WIDTH - 2 * EDGE) * SCALE) - 1
    for y in range(height):
        run_start, run, shade = 0, 0, None
        for x in range(width + 1):
            here = grey(x, y) if x < width else None
            if here is not None and here == shade and 200 <= here <= 225:
                run += 1
                continue
            if run >= wide:
                return run_start, y
            run_start, run, shade = x, 1, here
    return None


def ink_across(grey, positions, fixed, along_x, expected):
    """Device pixels of dark ink found across a side, at the middle of the side, within three
    pixels of where it is expected: the widths of the runs found."""
    runs, run = [], 0
    for offset in range(-3, 4):
        at = expected + offset
        x, y = (at, fixed) if along_x else (fixed, at)
        if grey(x, y) < 96:
            run += 1
        elif run:
            runs.append(run)
            run = 0
    if run:
        runs.append(run)
    return runs


def edge_across(pixel, start, step):
    """The window's own edge on one side, read inward from `start`, a point outside the window,
    by `step`: the greys of the first neutral pixels met, the compositor's wallpaper being
    coloured."""
    x, y = start
    for _ in range(40):
        red, green, blue = pixel(x, y)
        if red == green == blue:
            return [pixel(x + k * step[0], y + k * step[1])[0] for k in range(3)]
        x, y = x + step[0], y + step[1]
    return []


def window_edge(corner):
    """The greys met on each side of the window's own edge from outside, at the middle of the
    side, and what is wrong: each side one device pixel of the edge's grey, the outermost one,
    and then what the window shows further in, with no hairline of another grey between."""
    pixel, _, _ = screen(colour=True)
    width, height = round(OUTER_WIDTH * SCALE), round(OUTER_HEIGHT * SCALE)
    # The bar's corner lies inside the edge, a device pixel or two from the window's corner.
    left, top = corner[0] - 3, corner[1] - 3
    middle_x, middle_y = left + width // 2, top + height // 2
    sides = {
        "left": edge_across(pixel, (left - 6, middle_y), (1, 0)),
        "top": edge_across(pixel, (middle_x, top - 6), (0, 1)),
        "right": edge_across(pixel, (left + width + 3, middle_y), (-1, 0)),
        "bottom": edge_across(pixel, (middle_x, top + height + 3), (0, -1)),
    }
    wrong = ["the window's own edge, %s side: greys from outside %s" % (side, greys)
             for side, greys in sides.items()
             if len(greys) < 3 or not 130 <= greys[0] <= 190 or greys[1] != greys[2]]
    return sides, wrong


def measure(corner):
    """The table of the widths found, and what is wrong."""
    grey, _, _ = screen()
    table, wrong = [], []
    # The bar and the client area below it both start inside the window's edge.
    left0, top0 = corner[0], corner[1] + BAR * SCALE
    table.append("%-26s %5s %5s %5s %5s" % ("outline", "left", "top", "right", "bottom"))
    for name, (left, top, width, height, in_frame) in OUTLINED.items():
        if in_frame:
            left, top = left + FRAME[0], top + FRAME[1]
        x1 = left0 + left / 15 * SCALE
        y1 = top0 + top / 15 * SCALE
        x2 = left0 + (left + width) / 15 * SCALE - 1
        y2 = top0 + (top + height) / 15 * SCALE - 1
        # A side is read at seven places along it; where a text or another outline comes
        # near, a reading finds more ink, so the side is as wide as most readings find it, and
        # no reading may find none.
        along_x = [round(x1 + (x2 - x1) * k / 8) for k in range(1, 8)]
        along_y = [round(y1 + (y2 - y1) * k / 8) for k in range(1, 8)]
        sides = {
            "left": [ink_across(grey, None, y, True, round(x1)) for y in along_y],
            "top": [ink_across(grey, None, x, False, round(y1)) for x in along_x],
            "right": [ink_across(grey, None, y, True, round(x2)) for y in along_y],
            "bottom": [ink_across(grey, None, x, False, round(y2)) for x in along_x],
        }
        shown = {}
        for side, readings in sides.items():
            most = max(readings, key=readings.count)
            shown[side] = "+".join(map(str, most)) or "0"
            if most != [1] or [] in readings:
                wrong.append("%s, %s side: ink runs %s" % (name, side, readings))
        table.append("%-26s %5s %5s %5s %5s" % (name, shown["left"], shown["top"],
                                                 shown["right"], shown["bottom"]))
    return table, wrong


program = subprocess.Popen(sys.argv[2:])
try:
    # The compositor fades a new window in and the program paints it a little later: the
    # outlines are read until they are right, for a while, as a player would look again.
    end, corner, table = time.monotonic() + 15, None, []
    while time.monotonic() < end:
        corner = bar_corner()
        if corner is not None:
            table, wrong = measure(corner)
            edge, edge_wrong = window_edge(corner)
            wrong += edge_wrong
            if not wrong:
                break
        time.sleep(0.3)
    if corner is None:
        failures.append("the window's own title bar is not on the screen")
    else:
        print("scale %s, the window's title bar at %s" % (SCALE, corner))
        print("\n".join(table))
        print("the window's own edge, greys from outside: %s" % edge)
        failures.extend(wrong)
finally:
    if program.poll() is None:
        program.kill()
    program.wait()

for failure in failures:
    print("FAIL " + failure)
sys.exit(1 if failures else 0)
