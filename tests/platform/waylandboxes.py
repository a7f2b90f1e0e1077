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

import sys

import pyatspi

import xsession
from atspiclient import application, check, ended_cleanly, exit_status, game_window, named, running
from atspiclient import wait_until
from design import BAR, OUTER_HEIGHT, OUTER_WIDTH, PLACES, TOP_LEFT_CELL, middle
from waiting import settled


def bar_corners(width):
    """The top left corners of the title bars `width` pixels wide on the screen."""
    return [bar[:2] for bar in xsession.title_bars(width)]


def box_named(title):
    """The box `title` shown, over the accessibility bus, where its name is its title and its
    text: the second About box bears the game's title."""
    app = application()
    return app and next((w for w in app if w is not None and w.name.startswith(title + " ") and
                         w.getRole() != pyatspi.ROLE_FRAME and
                         w.getState().contains(pyatspi.STATE_SHOWING)), None)


def region(corner, size):
    """The pixels of a rectangle of the screen, to compare."""
    shot = xsession.screen()
    x0, y0 = corner
    return [shot.pixel(x, y) for y in range(y0, y0 + size[1], 3)
            for x in range(x0, x0 + size[0], 3)]


def on_game(game_corner, place):
    """The screen's point at the middle of `place` below the game's title bar at `game_corner`."""
    x, y = middle(place)
    return game_corner[0] + x, game_corner[1] + BAR + y


def pointer_drawn_moved(point, away):
    """Whether the compositor draws the pointer at `away` from `point`, and back again. It takes
    the input in turn, so by then it has done what it does with the input before."""
    spot = ((point[0] - 4, point[1] - 4), (24, 24))
    there = region(*spot)
    xsession.xdotool("mousemove", *map(str, away))
    moved = wait_until(lambda: region(*spot) != there)
    xsession.xdotool("mousemove", *map(str, point))
    return moved and wait_until(lambda: region(*spot) == there)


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
    def find():
        return next((c for c in bar_corners(size[0] - 2) if c != game_corner), None)
    corner = settled(find)
    check(corner is not None, "the box %r is on the screen, its title bar %d pixels wide"
          % (title, size[0] - 2))
    if corner is None:
        return None
    # The box's corner that puts its middle on the game's, and a grip on its title bar that
    # lies on the screen at both ends of the drag.
    target = (game_corner[0] + (OUTER_WIDTH - size[0]) // 2,
              game_corner[1] + (OUTER_HEIGHT - size[1]) // 2)
    grip = (min(20, size[0] // 4), BAR // 2)
    xsession.drag((corner[0] + grip[0], corner[1] + grip[1]),
                  (target[0] + grip[0], target[1] + grip[1]))
    moved = settled(lambda: (lambda c: c if c != corner else None)(find()))
    check(moved is not None and max(abs(moved[0] - target[0]), abs(moved[1] - target[1])) <= 3,
          "the box %r is dragged by its title bar over the game: from %s to %s, asked %s"
          % (title, corner, moved, target))
    if moved is None:
        return None
    # Below the box's title bar, which may show the box active or not; the pointer leaves the
    # box first.
    area, body = (moved[0] - 1, moved[1] - 1 + BAR), (size[0], size[1] - BAR)
    cell = (game_corner[0] + TOP_LEFT_CELL[0], game_corner[1] + BAR + TOP_LEFT_CELL[1])
    xsession.xdotool("mousemove", *map(str, cell))
    before = settled(lambda: region(area, body))
    xsession.click(*cell)
    check(pointer_drawn_moved(cell, (cell[0], cell[1] - 8)),
          "the pointer is drawn where it is moved after the click")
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
    xsession.key(key)
    return wait_until(lambda: corner not in bar_corners(size[0] - 2))


def game_moved(game_corner, box):
    """The game's own title bar, dragged while the box is open, moves the game, as a window
    manager's does; the box stays where it is. Returns the game's new corner."""
    step = (40, 30)
    grip = (game_corner[0] + 20, game_corner[1] + BAR // 2)
    xsession.drag(grip, (grip[0] + step[0], grip[1] + step[1]))
    target = (game_corner[0] + step[0], game_corner[1] + step[1])
    moved = settled(lambda: next((c for c in bar_corners(OUTER_WIDTH - 2) if c != game_corner),
                                 None))
    check(moved is not None and max(abs(moved[0] - target[0]), abs(moved[1] - target[1])) <= 3,
          "with the box open the game's own title bar moves the game: from %s to %s, asked %s"
          % (game_corner, moved, target))
    check(box[0] in bar_corners(box[1][0] - 2), "the box stays where it was")
    return moved or game_corner


def click_opening(point, title, tries=3):
    """Clicks `point` until the box `title` opens: weston 14 fades a new window in and drops a
    click made during the fade, which a quick reading of the screen can catch."""
    for _ in range(tries):
        xsession.click(*point)
        if wait_until(lambda: box_named(title), 3):
            return


def new_game(program, window, game_corner):
    click_opening(on_game(game_corner, PLACES["New Game"]), "First?")
    shown = box_over_the_game(program, game_corner, "First?")
    if shown is None:
        return
    game_moved(game_corner, shown)
    close_refused(program, window)
    check(answered(*shown, "Escape"), "Escape answers the question")


def about(program, window, game_corner):
    click_opening(on_game(game_corner, PLACES["About"]), "About")
    for title in ("About", "Morvel", "AAAAAAAARGH!!!"):
        shown = box_over_the_game(program, game_corner, title)
        if shown is None:
            return
        if title == "About":
            close_refused(program, window)
        check(answered(*shown, "Return"), "Return closes the box %r" % title)


def main():
    for run in (new_game, about):
        with running(sys.argv[1:]) as program:
            window = game_window()
            corner = window and settled(lambda: next(iter(bar_corners(OUTER_WIDTH - 2)), None))
            check(corner is not None, "the game's own title bar is on the screen")
            if corner is not None:
                run(program, window, corner)
                close = next(iter(named(window, r"Close")), None)
                if close is not None:
                    close.queryAction().doAction(0)
                check(ended_cleanly(program), "with the boxes answered, Close ends the game")
    return exit_status()


if __name__ == "__main__":
    sys.exit(main())
