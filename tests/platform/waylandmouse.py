#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game by the mouse under a Wayland compositor with real input, where the program draws
# its own title bar, and that bar used as a player would: dragged, then its close button clicked;
# in a second run its minimise button; in a third the inspector's gesture, and each line of its
# staged display on the screen during the wait after it. Where the window lies is read off the
# screen (the program cannot know it on Wayland); what it holds, over the accessibility bus.
# Run it inside on-xvfb, on-weston-x11 and on-atspi.
# Usage: waylandmouse.py PROGRAM [ARGUMENT...]

import re
import sys

import xsession
from atspiclient import check, ended_cleanly, exit_status, game_window, named, running, wait_until
from design import BAR, CELLS, CLIENT_WIDTH, CLOSE_BUTTON, INSPECTOR_LINE, INSPECTOR_WIDTH
from design import MINIMISE_BUTTON, middle
from waiting import settled


def bar_on_screen(width=CLIENT_WIDTH):
    """The top left corner and the grey of the topmost title bar `width` pixels wide on the
    screen, or None."""
    return next(iter(xsession.title_bars(width)), None)


def bar_corner(width=CLIENT_WIDTH):
    """The top left corner of a title bar `width` wide once the screen holds it still: the same
    place and grey twice, 0.2 s apart. A compositor may fade a new window in (weston 14 does), and
    drops a click on it until it is shown."""
    still = settled(lambda: bar_on_screen(width))
    return still and still[:2]


def lines_shown(corner, width, lines):
    """Which of the first `lines` printed lines below the bar at `corner` hold dark ink."""
    shot = xsession.screen()
    x0, y0 = corner
    shown = []
    for line in range(lines):
        top = y0 + BAR + line * INSPECTOR_LINE
        dark = sum(1 for y in range(top, top + INSPECTOR_LINE - 2)
                   for x in range(x0 + 2, x0 + width - 2) if (shot.grey(x, y) or 255) < 96)
        shown.append(dark > 10)
    return shown


def first_shown(corner, pictures):
    """The first of `pictures`, lists of `lines_shown`, that the inspector with its bar at
    `corner` shows; None if none comes."""
    def shown():
        now = lines_shown(corner, INSPECTOR_WIDTH, len(pictures[0]))
        return now if now in pictures else None
    return wait_until(shown)


def on_bar(corner, point):
    return corner[0] + point[0], corner[1] + point[1]


def whole_game_and_close(program, window, corner):
    x0, y0 = corner
    for move in range(5):
        if named(window, r"Score: Me: \d+, You: \d+"):
            break
        free = [e.name for e in named(window, r"Row \d, column \d: empty")]
        row, column = map(int, re.match(r"Row (\d), column (\d)", free[0]).groups())
        x, y = middle(CELLS[(row - 1) * 3 + column])
        xsession.click(x0 + x, y0 + BAR + y)
        played = wait_until(lambda: named(window, r"Row %d, column %d: X, yours" % (row, column)))
        check(played, "a click plays row %d, column %d" % (row, column))
        if not played:
            return
    check(wait_until(lambda: named(window, r"Score: Me: \d+, You: \d+")), "the game ends")

    xsession.drag((x0 + 40, y0 + BAR // 2), (x0 + 160, y0 + BAR // 2 + 80))

    def moved_bar():
        bar = bar_on_screen()
        return bar if bar and bar[:2] != corner else None
    moved = settled(moved_bar)
    moved = moved and moved[:2]
    check(moved is not None and abs(moved[0] - x0 - 120) <= 3 and abs(moved[1] - y0 - 80) <= 3,
          "dragging the title bar moves the window: from %s to %s" % (corner, moved))
    if moved is None:
        return
    xsession.click(*on_bar(moved, CLOSE_BUTTON))
    if wait_until(lambda: program.poll() is not None, 3) is None:
        # Weston, busy, may have ended the move only with this click, or dropped it: click where
        # the button is now.
        now = bar_corner()
        if now:
            xsession.click(*on_bar(now, CLOSE_BUTTON))
    check(ended_cleanly(program), "its close button ends the program")


def minimise(program, window, corner):
    xsession.click(*on_bar(corner, MINIMISE_BUTTON))
    check(wait_until(lambda: bar_on_screen() is None),
          "its minimise button takes the window off the screen")
    check(program.poll() is None, "and the program goes on")
    close = next(iter(named(window, r"Close")), None)
    if close is not None:
        close.queryAction().doAction(0)
    check(ended_cleanly(program), "the program ends when closed")


def staged_display(program, window, corner):
    """The inspector's staged display: each printed line on the screen during the wait after it."""
    x0, y0 = corner
    xsession.xdotool("mousemove", str(x0 + 3), str(y0 + BAR + 200), "keydown", "shift",
                     "mousedown", "3", "mouseup", "3", "keyup", "shift")
    inspector = bar_corner(INSPECTOR_WIDTH)
    check(inspector is not None, "the gesture opens the inspector")
    if inspector is None:
        return
    # The waits: 4 s after the first three lines, 1 s after the fourth, 3 s after the fifth. A
    # line drawn only once the wait after it is over skips its picture.
    staged = [([True, False, True, False, False],
               "the first three lines are on the screen during the first wait"),
              ([True, False, True, True, False],
               "User confirmed. is on the screen during its wait"),
              ([True, False, True, True, True],
               "Password confirmed. is on the screen during the last wait")]
    for k, (picture, what) in enumerate(staged):
        seen = first_shown(inspector, [later for later, _ in staged[k:]])
        check(seen == picture, "%s: %s" % (what, seen))


def main():
    # Each run starts the program afresh and finds its title bar on the screen first.
    for run in (whole_game_and_close, minimise, staged_display):
        with running(sys.argv[1:]) as program:
            window = game_window()
            corner = window and bar_corner()
            check(corner is not None, "the window's own title bar is on the screen")
            if corner is not None:
                run(program, window, corner)
    return exit_status()


if __name__ == "__main__":
    sys.exit(main())
