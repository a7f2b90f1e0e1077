#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's boxes as a player sees them under a Wayland compositor with real input, where the
# program draws its own title bar: "New Game"'s question and the three About boxes each open on
# the screen, belong to the game so that the compositor keeps them above it (a box dragged over
# the game by its title bar stays over it when the game is clicked), take the keys, and the
# game's title bar moves the game but does not close it while one is open, neither by a click nor
# by what a screen reader does with it. Where a box lies is read off the screen, its size over the
# accessibility bus. Run it inside on-xvfb, on-weston-x11 and on-atspi.
# Usage: waylandboxes.py PROGRAM [ARGUMENT...]

import os
import subprocess
import sys
import time

# The screen is read from the X server that holds the compositor, not from the compositor.
os.environ["GDK_BACKEND"] = "x11"

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk

import pyatspi

from atspiclient import application, check, ended_cleanly, failures, game_window, named, wait_until
from waiting import settled

Gdk.init([])

BAR = 28  # the own title bar's height
WIDTH, HEIGHT = 203, 479  # the game window with its bar and its edge of one pixel


def screen():
    """What the screen shows: the pixels as a function of x and y, and the screen's size."""
    root = Gdk.get_default_root_window()
    pixels = Gdk.pixbuf_get_from_window(root, 0, 0, root.get_width(), root.get_height())
    data, stride, channels = pixels.get_pixels(), pixels.get_rowstride(), pixels.get_n_channels()

    def pixel(x, y):
        at = y * stride + x * channels
        return data[at], data[at + 1], data[at + 2]
    return pixel, root.get_width(), root.get_height()


def bar_corners(width):
    """The top left corners of the title bars `width` pixels wide on the screen: where the rows
    that hold one grey of a bar's over exactly that width begin."""
    pixel, screen_width, screen_height = screen()
    rows = set()
    for y in range(screen_height):
        run_start, run, shade = 0, 0, None
        for x in range(screen_width + 1):
            here = pixel(x, y) if x < screen_width else None
            grey = here[0] if here and here[0] == here[1] == here[2] else None
            if grey is not None and grey == shade and 200 <= grey <= 225:
                run += 1
                continue
            if run == width:
                rows.add((run_start, y))
            run_start, run, shade = x, 1, grey
    # Below the title a bar's rows come again: they belong to the bar that began above.
    first = [c for c in rows if not any((c[0], c[1] - k) in rows for k in range(1, BAR))]
    return sorted(first, key=lambda c: (c[1], c[0]))


def box_named(title):
    """The box `title` shown, over the accessibility bus: the second About box bears the game's
    title."""
    app = application()
    return app and next((w for w in app if w is not None and w.name == title and
                         w.getRole() != pyatspi.ROLE_FRAME and
                         w.getState().contains(pyatspi.STATE_SHOWING)), None)


def region(corner, size):
    """The pixels of a rectangle of the screen, to compare."""
    pixel, _, _ = screen()
    x0, y0 = corner
    return [pixel(x, y) for y in range(y0, y0 + size[1], 3) for x in range(x0, x0 + size[0], 3)]


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def drag(start, end):
    """Drags with the left button, in steps, as a player does; the compositor moves a window
    once the program has asked it to, after the press."""
    (x0, y0), (x1, y1) = start, end
    steps = ["mousemove", str(x0), str(y0), "mousedown", "1", "sleep", "0.3"]
    for k in range(1, 5):
        steps += ["mousemove", str(x0 + (x1 - x0) * k // 4), str(y0 + (y1 - y0) * k // 4),
                  "sleep", "0.15"]
    subprocess.run(["xdotool", *steps, "mouseup", "1"], check=True)


def box_over_the_game(program, game_corner, title):
    """The box `title`: open, dragged by its title bar to the middle of the game, and still over
    the game after a click on the game. Returns the box's corner and size, or None."""
    box = wait_until(lambda: box_named(title))
    check(box is not None, "the box %r opens" % title)
    if box is None:
        return None
    extents = box.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    size = (extents.width, extents.height)
    # A box as wide as the game has a title bar as wide as the game's.
    find = lambda: next((c for c in bar_corners(size[0] - 2) if c != game_corner), None)
    corner = settled(find)
    check(corner is not None, "the box %r is on the screen, its title bar %d pixels wide"
          % (title, size[0] - 2))
    if corner is None:
        return None
    # The box's corner that puts its middle on the game's, and a grip on its title bar that
    # lies on the screen at both ends of the drag.
    target = (game_corner[0] + (WIDTH - size[0]) // 2, game_corner[1] + (HEIGHT - size[1]) // 2)
    grip = (min(20, size[0] // 4), BAR // 2)
    drag((corner[0] + grip[0], corner[1] + grip[1]), (target[0] + grip[0], target[1] + grip[1]))
    moved = settled(lambda: (lambda c: c if c != corner else None)(find()))
    check(moved is not None and max(abs(moved[0] - target[0]), abs(moved[1] - target[1])) <= 3,
          "the box %r is dragged by its title bar over the game: from %s to %s, asked %s"
          % (title, corner, moved, target))
    if moved is None:
        return None
    # Below the box's title bar, which may show the box active or not; the pointer leaves the
    # box first.
    area, body = (moved[0] - 1, moved[1] - 1 + BAR), (size[0], size[1] - BAR)
    cell = (game_corner[0] + 20, game_corner[1] + BAR + 12)  # the board's top left cell
    subprocess.run(["xdotool", "mousemove", *map(str, cell)], check=True)
    before = settled(lambda: region(area, body))
    click(*cell)
    time.sleep(0.5)  # what the compositor does with the click shows at once, or never
    check(settled(lambda: region(area, body)) == before,
          "after a click on the game the box %r is still over it, as it was" % title)
    return moved, size


def close_refused(program, window):
    close = next(iter(named(window, r"Close")), None)
    check(close is not None, "the game's title bar offers Close to a screen reader")
    if close is not None:
        close.queryAction().doAction(0)
    check(wait_until(lambda: program.poll() is not None, 2) is None,
          "the game's Close is refused while a box is open")


def answered(corner, size, key):
    """Whether the key closes the box at `corner`: its title bar leaves the screen."""
    subprocess.run(["xdotool", "key", key], check=True)
    return wait_until(lambda: corner not in bar_corners(size[0] - 2))


def game_moved(game_corner, box):
    """The game's own title bar, dragged while the box is open, moves the game, as a window
    manager's does; the box stays where it is. Returns the game's new corner."""
    step = (40, 30)
    grip = (game_corner[0] + 20, game_corner[1] + BAR // 2)
    drag(grip, (grip[0] + step[0], grip[1] + step[1]))
    target = (game_corner[0] + step[0], game_corner[1] + step[1])
    moved = settled(lambda: next((c for c in bar_corners(WIDTH - 2) if c != game_corner), None))
    check(moved is not None and max(abs(moved[0] - target[0]), abs(moved[1] - target[1])) <= 3,
          "with the box open the game's own title bar moves the game: from %s to %s, asked %s"
          % (game_corner, moved, target))
    check(box[0] in bar_corners(box[1][0] - 2), "the box stays where it was")
    return moved or game_corner


def new_game(program, window, game_corner):
    # "New Game", from its place in the design (twips, 15 to a pixel), below the bar.
    click(game_corner[0] + (120 + 1695 // 2) // 15, game_corner[1] + BAR + (3000 + 495 // 2) // 15)
    shown = box_over_the_game(program, game_corner, "First?")
    if shown is None:
        return
    game_moved(game_corner, shown)
    close_refused(program, window)
    check(answered(*shown, "Escape"), "Escape answers the question")


def about(program, window, game_corner):
    click(game_corner[0] + (120 + 1695 // 2) // 15, game_corner[1] + BAR + (3480 + 375 // 2) // 15)
    for title in ("About", "Morvel", "AAAAAAAARGH!!!"):
        shown = box_over_the_game(program, game_corner, title)
        if shown is None:
            return
        if title == "About":
            close_refused(program, window)
        check(answered(*shown, "Return"), "Return closes the box %r" % title)


for run in (new_game, about):
    program = subprocess.Popen(sys.argv[1:])
    try:
        window = game_window()
        corner = window and settled(lambda: next(iter(bar_corners(WIDTH - 2)), None))
        check(corner is not None, "the game's own title bar is on the screen")
        if corner is not None:
            run(program, window, corner)
            close = next(iter(named(window, r"Close")), None)
            if close is not None:
                close.queryAction().doAction(0)
            check(ended_cleanly(program), "with the boxes answered, Close ends the game")
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()

sys.exit(1 if failures else 0)
