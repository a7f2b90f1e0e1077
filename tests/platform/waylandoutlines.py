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

import xsession
from design import BAR, CLIENT_WIDTH, EDGE, IN_FRAME, OUTER_HEIGHT, OUTER_WIDTH, PLACES, TWIPS
from design import in_window

# The outlined elements in the window, in twips. The frame "AI"'s own outline starts half a
# caption line down.
OUTLINED = {name: PLACES[name]
            for name in ("New Game", "About", "the score box", "Play as X", "Play as O")}
OUTLINED.update((name, in_window(place)) for name, place in IN_FRAME.items())


def bar_corner(scale):
    """The top left corner of the window's own title bar: the first row that holds one grey of
    the bar's over the window's whole width."""
    wide = int((CLIENT_WIDTH - 2 * EDGE) * scale) - 1
    return next(((x, y) for x, y, length, _ in xsession.light_grey_runs(xsession.screen())
                 if length >= wide), None)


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


def window_edge(corner, scale):
    """The greys met on each side of the window's own edge from outside, at the middle of the
    side, and what is wrong: each side one device pixel of the edge's grey, the outermost one,
    and then what the window shows further in, with no hairline of another grey between."""
    pixel = xsession.screen().pixel
    width, height = round(OUTER_WIDTH * scale), round(OUTER_HEIGHT * scale)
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


def measure(corner, scale):
    """The table of the widths found, and what is wrong."""
    grey = xsession.screen().brightness
    table, wrong = [], []
    # The bar and the client area below it both start inside the window's edge.
    left0, top0 = corner[0], corner[1] + BAR * scale
    table.append("%-26s %5s %5s %5s %5s" % ("outline", "left", "top", "right", "bottom"))
    for name, (left, top, width, height) in OUTLINED.items():
        x1 = left0 + left / TWIPS * scale
        y1 = top0 + top / TWIPS * scale
        x2 = left0 + (left + width) / TWIPS * scale - 1
        y2 = top0 + (top + height) / TWIPS * scale - 1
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
        table.append("%-26s %5s %5s %5s %5s"
                     % (name, shown["left"], shown["top"], shown["right"], shown["bottom"]))
    return table, wrong


def main():
    scale = float(sys.argv[1])
    failures = []
    program = subprocess.Popen(sys.argv[2:], env=dict(os.environ, QT_SCALE_FACTOR=sys.argv[1]))
    try:
        # The compositor fades a new window in and the program paints it a little later: the
        # outlines are read until they are right, for a while, as a player would look again.
        end, corner, table = time.monotonic() + 15, None, []
        while time.monotonic() < end:
            corner = bar_corner(scale)
            if corner is not None:
                table, wrong = measure(corner, scale)
                edge, edge_wrong = window_edge(corner, scale)
                wrong += edge_wrong
                if not wrong:
                    break
            time.sleep(0.3)
        if corner is None:
            failures.append("the window's own title bar is not on the screen")
        else:
            print("scale %s, the window's title bar at %s" % (scale, corner))
            print("\n".join(table))
            print("the window's own edge, greys from outside: %s" % edge)
            failures.extend(wrong)
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()

    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
