#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game as a screen reader has it: the program on a private X server or Wayland
# compositor, its elements read and pressed over the real accessibility bus, its changes heard as
# the bus's events.
# Usage: screenreader.py PROGRAM [ARGUMENT...] (inside a session and accessibility bus of its own).

import os
import re
import sys
import time

import pyatspi
from gi.repository import GLib

from atspiclient import application, check, descendants, exit_status, running


heard = []  # (event type, the element's name after the change)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.02)
        value = condition()
        if value:
            return value
    return None


# A name change carries the new name; for the other events the element's name is read at once.
def listen(event):
    if isinstance(event.any_data, str) and (event.type.startswith("object:property-change") or
                                            event.type.startswith("object:announcement")):
        name = event.any_data
    else:
        try:
            name = event.source.name
        except Exception:
            name = None
    heard.append((event.type, name, event.detail1))


def find(root, name=None, pattern=None, role=None):
    for element in descendants(root):
        if name is not None and element.name != name:
            continue
        if pattern is not None and not re.fullmatch(pattern, element.name or ""):
            continue
        if role is not None and element.getRole() != role:
            continue
        return element
    return None


def has_state(element, state):
    return element.getState().contains(state)


def press(element):
    element.queryAction().doAction(0)


def told(window):
    """What the program last told without moving the focus: an announcement (Qt 6.8 and later) or
    the text a notification holds."""
    said = [name for kind, name, _ in heard if kind.startswith("object:announcement")]
    notification = find(window, role=pyatspi.ROLE_NOTIFICATION)
    if notification is not None and notification.childCount:
        said.append(notification[0].name)
    return said[-1] if said else None


def sides(window):
    play_x = find(window, name="Play as X")
    play_o = find(window, name="Play as O")
    check(play_x.getRole() == pyatspi.ROLE_RADIO_BUTTON, "the sides are radio buttons")
    check(has_state(play_x, pyatspi.STATE_CHECKED) and not has_state(play_o, pyatspi.STATE_CHECKED),
          "Play as X is checked at start-up")
    press(play_o)
    check(wait_for(lambda: has_state(play_o, pyatspi.STATE_CHECKED)) is not None,
          "pressing Play as O checks it")
    check(not has_state(play_x, pyatspi.STATE_CHECKED), "and unchecks Play as X")
    check(any(kind.startswith("object:state-changed:checked") and name == "Play as O"
              for kind, name, _ in heard), "the change of side is heard")


def question(app, window):
    new_game = find(window, name="New Game")
    asked = len(heard)
    started = time.monotonic()
    press(new_game)
    took = time.monotonic() - started
    check(took < 1, "pressing New Game answers at once (%.3f s)" % took)
    no = wait_for(lambda: find(app, name="&No") or find(app, name="No"))
    check(no is not None, "the question box opens and its No button can be found")
    # The box blocks the window: a press through the bus does nothing then, as a click would.
    cell_5 = find(window, name="Row 2, column 2: empty")
    before = len(heard)
    press(cell_5)
    pump(0.5)
    check(find(window, name="Row 2, column 2: empty") is not None and
          not any(name and name.startswith("Row 2, column 2:") for _, name, _ in heard[before:]),
          "a cell pressed while the question box is up stays empty")
    press(no)
    wait_for(lambda: find(app, name="&No") is None and find(app, name="No") is None)
    # The board was empty: the new game changes no cell's stone, and a screen reader hears of
    # none before the game's start is told.
    started = wait_for(lambda: "Let's start" in (told(window) or ""), 5)
    renamed = [name for kind, name, _ in heard[asked:]
               if kind.startswith("object:property-change:accessible-name")
               and name and name.startswith("Row ")]
    check(started and not renamed, "the new game renames no empty cell: %s" % renamed)


def choice_groups(window):
    """A screen reader counts a choice among the elements of its role beside it, and says the
    nearest named panel or filler above it at every choice: the thinking depths are a group of
    eight and the styles one of two, with no such name above them."""
    for name, place, size in [("Thinking depth 1", 1, 8), ("Thinking depth 8", 8, 8),
                              ("Doubles", 1, 2), ("Singles", 2, 2)]:
        choice = find(window, name=name, role=pyatspi.ROLE_RADIO_BUTTON)
        alike = [c for c in choice.parent if c.getRole() == choice.getRole()]
        check((alike.index(choice) + 1, len(alike)) == (place, size),
              "%s is %d of %d in its group: %d of %d" % (
                  name, place, size, alike.index(choice) + 1, len(alike)))
        named_above = []
        above = choice.parent
        while above is not None and above.getRole() != pyatspi.ROLE_FRAME:
            if above.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER) and above.name:
                named_above.append(above.name)
            above = above.parent
        check(not named_above, "no named panel above %s: %s" % (name, named_above))


def board_table(window):
    """The board is a table of three by three that holds the cells."""
    board = find(window, role=pyatspi.ROLE_TABLE)
    check(board is not None and board.name == "Board", "the board is a table")
    table = board.queryTable() if board else None
    check(table is not None and (table.nRows, table.nColumns) == (3, 3), "of 3 rows and 3 columns")
    check(table is not None and table.getAccessibleAt(1, 2).name == "Row 2, column 3: empty",
          "whose cells are named by row and column")


def whole_game(window):
    """Play the lowest empty cell until the game ends; after each move the computer's cell is
    heard changing its name to hold an X (the player plays O), and the whole move is told."""
    computer_cells = []
    for turn in range(5):
        score = find(window, pattern=r"Score.*")
        if score.name.startswith("Score:"):
            break
        cell = wait_for(lambda: next(
            (c for c in descendants(window)
             if re.fullmatch(r"Row \d, column \d: empty", c.name or "")
             and has_state(c, pyatspi.STATE_ENABLED)),
            None), 5)
        if cell is None:
            break
        place = cell.name.split(":")[0]
        before = len(heard)
        press(cell)
        answered = wait_for(lambda: next(
            (name for kind, name, _ in heard[before:]
             if kind.startswith("object:property-change:accessible-name") and name
             and re.fullmatch(r"Row \d, column \d: X, the computer's", name)),
            None) or find(window, pattern=r"Score:.*"), 10)
        if isinstance(answered, str):
            computer_cells.append(answered)
        check(any(name == place + ": O, yours" for kind, name, _ in heard[before:]),
              "the player's stone in %s is heard" % place)
        # "Me row 3 column 3 after your row 1 column 2.", or "You row 1 column 2." at the end.
        played = place.lower().replace(",", "")
        move = wait_for(lambda: (lambda text: text if text and re.search(
            "(after your|^You) " + played, text) else None)(told(window)), 5)
        check(move is not None, "the move is told: %s" % move)
        # A move disables some forty elements and enables most of them again; a screen reader
        # hears only of those that changed over the move, at most the nine cells and the sides.
        pump(0.5)
        switched = [name for kind, name, _ in heard[before:]
                    if kind == "object:state-changed:sensitive"]
        check(len(switched) <= 11, "the move is heard as what it changed: %s" % ", ".join(
            str(name) for name in switched))

    check(len(computer_cells) > 0, "the computer's moves are heard: " + ", ".join(computer_cells))
    score = wait_for(lambda: find(window, pattern=r"Score: Me: \d+, You: \d+"), 10)
    check(score is not None,
          "the score is read after the game: %s" % (score.name if score else "none"))
    check(not any(name and name.startswith("Progress: ") for _, name, _ in heard),
          "the progress is not heard by itself")
    check(not any(name and name.startswith("Rating of cell") for _, name, _ in heard),
          "the hidden inspector says nothing")


def title_bar(program, window):
    """Where the compositor leaves the title bar to the program, the window bears its own, which
    offers no maximise; where the desktop draws it, the window holds none."""
    bar = find(window, role=pyatspi.ROLE_TOOL_BAR)
    if os.environ.get("QT_QPA_PLATFORM") == "wayland":
        check(bar is not None and bar.name == "Morvel", "the window's own title bar reads Morvel")
        buttons = sorted(b.name for b in descendants(bar)
                         if b.getRole() == pyatspi.ROLE_PUSH_BUTTON) if bar else []
        check(buttons == ["Close", "Minimise"], "its buttons: %s" % ", ".join(buttons))
        if bar is not None:
            press(find(bar, name="Close"))
        ended = wait_for(lambda: program.poll() is not None, 5)
        check(ended and program.returncode == 0, "pressing Close over the bus ends the program")
    else:
        check(bar is None, "no title bar of its own on X")


def print_heard():
    print("What the screen reader heard (names as read when each event came in):")
    said = None
    for kind, name, detail in heard:
        line = "  %s: %s%s" % (kind, name, " (%d)" % detail if "state" in kind else "")
        if not kind.startswith("object:text-changed:delete") and line != said:
            print(line)
        said = line


def main():
    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-name", "object:state-changed:checked",
        "object:state-changed:sensitive", "object:text-changed", "object:announcement")
    with running(sys.argv[1:]) as program:
        app = wait_for(application)
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return 1
        window = wait_for(lambda: find(app, name="Morvel", role=pyatspi.ROLE_FRAME))
        sides(window)
        choice_groups(window)
        question(app, window)
        board_table(window)
        whole_game(window)
        title_bar(program, window)
        print_heard()
    return exit_status()


if __name__ == "__main__":
    sys.exit(main())
