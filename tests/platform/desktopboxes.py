#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's boxes as a player meets them on a desktop's own compositor (GNOME Shell, KWin, sway),
# with real input: "New Game"'s question and the three About boxes each open over the game, stay in
# front of it when the game's board is clicked, keep the keyboard, and answer the next key. What
# the compositor shows is read from the compositor and its screen. Run it inside on-session and a
# desktop's harness (on-gnome-shell; on-xvfb and on-kwin or on-sway), which names the desktop.
# With --moved the game is first dragged by its title bar to a top corner of the screen, away from
# the middle, where the desktop would put a box that belongs to no window.
# Usage: desktopboxes.py [--moved] PROGRAM [ARGUMENT...]

import os
import subprocess
import sys

import desktop
from design import BAR, CLIENT_HEIGHT, CLIENT_WIDTH, PLACES, TOP_LEFT_CELL, middle
from waiting import settled, wait_until

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + "%s: %s" % (desktop.name(), what), flush=True)
    if not condition:
        failures.append(what)
        path = os.path.abspath("desktopboxes-%s-%d.png" % (desktop.name(), len(failures)))
        try:
            desktop.screenshot(path)
            print("     the screen then: " + path)
        except Exception as error:  # a failed screenshot must not hide the failure
            print("     no screenshot: %s" % error)


def on_game(game, place):
    """The screen's point at `place` in the game's client area."""
    edge = (game["width"] - CLIENT_WIDTH) // 2
    top = game["y"] + game["height"] - edge - CLIENT_HEIGHT
    return game["x"] + edge + place[0], top + place[1]


def text_band(box):
    """The band of a box that holds its text: below any title bar it draws, which shows whether
    it is active, above its buttons, which show where the pointer was."""
    return dict(box, y=box["y"] + box["height"] // 4, height=box["height"] // 4)


def centre(w):
    return w["x"] + w["width"] // 2, w["y"] + w["height"] // 2


def is_game(w):
    return w["title"] == "Morvel" and w["height"] >= CLIENT_HEIGHT


def game_window():
    return next((w for w in desktop.windows() if is_game(w)), None)


def is_box(w, title):
    """Whether `w` is the box of that title: the second About box bears the game's title."""
    return w["title"] == title and not is_game(w)


def box_window(title):
    return next((w for w in desktop.windows() if is_box(w, title)), None)


def box_in_front(title):
    """Whether the box is in front of the game, and has the keyboard."""
    shown = desktop.windows()
    place = next((k for k, w in enumerate(shown) if is_box(w, title)), None)
    return (place is not None and shown[place]["active"] and
            not any(desktop.overlap(shown[place], w) for w in shown[place + 1:]))


def box_kept(title, key):
    """The box `title`, just asked for: over the game, in front and active; after a click on the
    game's board still so, as the screen shows; then `key` answers it."""
    box = wait_until(lambda: box_window(title))
    check(box is not None, "the box %r opens" % title)
    if box is None:
        return False
    game = game_window()
    box = settled(lambda: box_window(title))
    print("     %r at %s, %dx%d; the game at %s, %dx%d" % (
        title, (box["x"], box["y"]), box["width"], box["height"], (game["x"], game["y"]),
        game["width"], game["height"]))
    # Centred on the game where the screen lets it: a box wider than the game near the screen's
    # edge still covers the game's middle.
    check(desktop.contains(box, centre(game)),
          "the box %r opens over the game, on the game's middle %s" % (title, centre(game)))
    check(wait_until(lambda: box_in_front(title), 5),
          "the box %r opens in front of the game, with the keyboard" % title)
    before = settled(lambda: desktop.pixels(text_band(box)))
    cell = on_game(game, TOP_LEFT_CELL)
    check(not desktop.contains(box, cell), "the board's top left cell %s lies beside the box" %
          (cell,))
    desktop.click(*cell)
    kept = wait_until(lambda: box_in_front(title), 5)
    check(kept, "after a click on the game's board the box %r is in front, with the keyboard" %
          title)
    after = box_window(title)
    check(after is not None and desktop.contains(after, centre(game)),
          "after the click the box %r is still over the game" % title)
    if after is not None:
        # A busy machine may take a moment to paint the box again, as it was, in front.
        shown = wait_until(lambda: desktop.pixels(text_band(after)) == before, 5)
        check(shown, "after the click the screen shows the box %r as before" % title)
    desktop.key(key)
    answered = wait_until(lambda: box_window(title) is None, 5)
    check(answered, "%s answers the box %r" % (key, title))
    return bool(answered)


def new_game(game):
    desktop.click(*on_game(game, middle(PLACES["New Game"])))
    box_kept("First?", "n")
    check(wait_until(lambda: (game_window() or {}).get("active"), 5),
          "the game has the keyboard again once the question is answered")


def about(game):
    desktop.click(*on_game(game, middle(PLACES["About"])))
    for title in ("About", "Morvel", "AAAAAAAARGH!!!"):
        if not box_kept(title, "Return"):
            return


def moved_to_corner(game):
    """The game dragged by its title bar, its own or the desktop's above it, to a top corner of
    the screen far from the middle: the left one, or the right one where the desktop put the
    game at the left; where it is then."""
    own_bar = game["height"] > CLIENT_HEIGHT
    grip = (game["x"] + 40, game["y"] + BAR // 2 if own_bar else game["y"] - 12)
    corner = (60, 100) if centre(game)[0] > 300 else (760, 100)
    desktop.drag(grip, (grip[0] + corner[0] - game["x"], grip[1] + corner[1] - game["y"]))
    moved = settled(lambda: (lambda w: w if w and abs(w["x"] - game["x"]) > 100 else None)(
        game_window()))
    check(moved is not None, "the game is dragged from %s towards %s" % (
        (game["x"], game["y"]), corner))
    return moved


def main():
    move = sys.argv[1] == "--moved"
    command = sys.argv[2:] if move else sys.argv[1:]
    for run in (new_game, about):
        program = subprocess.Popen(command)
        try:
            game = wait_until(game_window, 20)
            check(game is not None, "the game's window is shown")
            if game is not None:
                game = settled(game_window)
                # A desktop that draws title bars for the windows that ask it (KWin, sway, GNOME
                # Shell for an X11 window) draws the game's: the game shows its client area
                # alone. GNOME Shell draws none for a Wayland window, and the game its own.
                own = desktop.name() == "gnomeshell" and os.environ["QT_QPA_PLATFORM"] == "wayland"
                check((game["height"] > CLIENT_HEIGHT) == own,
                      "the game draws %s title bar" % ("its own" if own else "no"))
                if move:
                    game = moved_to_corner(game)
                if game is not None:
                    run(game)
        finally:
            program.terminate()
            program.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
