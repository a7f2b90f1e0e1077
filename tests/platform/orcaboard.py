#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The board's rows with the Orca screen reader running: Orca reads the whole row as the cursor
# enters it, by Tab and by Down; the row read names the cursor's cell alone, with its place, and
# says the other cells' stones in a word each. A digit plays its cell without moving the cursor:
# after the key's echo the move is the first thing said. The digit is played with the cursor on
# the player's own stone, which no answer of the computer's changes. What counts is what Orca
# speaks, read from its log. Run it inside on-xvfb, on-openbox, on-atspi and
# on-orca, which names Orca's log in ORCA_SPEECH.
# Usage: orcaboard.py PROGRAM [ARGUMENT...]

import re
import sys

import xsession
from atspiclient import check, descendants
from orcarun import play_under_orca

PLACE = r"Row \d, column \d: "
STONE = r"(empty|X|O)\.?"


def row_read(orca, key, cursor):
    """Presses `key`, which brings the cursor to the cell `cursor` names, in another row; what
    Orca reads of the row."""
    mark = orca.mark()
    xsession.key(key)
    check(orca.said(mark, "^" + cursor) is not None, "%s reads the cursor's cell" % key)
    orca.settled(0.5)
    spoken = [entry.text for entry in orca.since(mark, "speech")]
    cells = [text for text in spoken if re.match(PLACE, text) or re.fullmatch(STONE, text)]
    named = [text for text in cells if re.match(PLACE, text)]
    check(len(cells) == 3 and len(named) == 1 and re.match(cursor, named[0]),
          "%s reads the row by the cursor's cell, the others by their stones: %s" % (key, cells))


def free_cells(window, row):
    """The empty cells of the board's `row`, by their numbers."""
    names = {element.name for element in descendants(window)}
    return [cell for cell in range(row * 3 - 2, row * 3 + 1)
            if "Row %d, column %d: empty" % (row, (cell - 1) % 3 + 1) in names]


def move_first(orca, digit, move):
    """Presses `digit`: what `move` finds is said, with nothing but the key's echo before it."""
    mark = orca.mark()
    xsession.key(digit)
    said = orca.said(mark, move)
    check(said is not None, "%s tells the move" % digit)
    spoken = [entry.text for entry in orca.since(mark, "speech")]
    before = spoken[:spoken.index(said.text)] if said else spoken
    check(all(text.strip() == digit for text in before),
          "%s says nothing before the move but its echo: %s" % (digit, before))


def play(orca, window, game):
    orca.settled()
    row_read(orca, "Tab", r"Row 1, column 1: empty")
    row_read(orca, "Down", r"Row 2, column 1: empty")
    mark = orca.mark()
    xsession.key("space")
    check(orca.said(mark, r"^Me row \d column \d after your row 2 column 1\.") is not None,
          "Space plays the cursor's cell")
    orca.settled()
    cell = free_cells(window, 3)[0]
    move_first(orca, str(cell),
               r"^Me row \d column \d after your row 3 column %d\." % ((cell - 1) % 3 + 1))
    row_read(orca, "Down", r"Row 3, column 1: (empty|X, yours|O, the computer's)")


def main():
    return play_under_orca(sys.argv[1:], play)


if __name__ == "__main__":
    sys.exit(main())
