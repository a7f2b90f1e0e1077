#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind player hears and reads on a braille display of the keys beyond the moves, with
# the Orca screen reader running: R, which tells the last move again with the score; the end of a
# game with its winning line, and a key on the board after it; and the inspector opened by its
# key, its staged lines and its table of ratings, and Escape; opened again, its ratings named as
# the first time. What counts is what Orca speaks and puts on the braille line, read from its
# log. Run it inside on-xvfb, on-openbox, on-atspi and on-orca, which names Orca's log in
# ORCA_SPEECH.
# Usage: orcainspector.py PROGRAM [ARGUMENT...]

import re
import sys
import time

import pyatspi

import xsession
from atspiclient import check, descendants, wait_until
from orcarun import play_under_orca

# A move as it is told: the computer's answer first, or the player's move alone where it ends the
# game.
MOVE = r"(Me row \d column \d after your|You) row"
LINES = [(1, 2, 3), (4, 5, 6), (7, 8, 9), (1, 4, 7), (2, 5, 8), (3, 6, 9), (1, 5, 9), (3, 5, 7)]


def board(window):
    """The nine cells as the board's table names them: "X" the player's, "O" the computer's."""
    cells = {}
    for element in descendants(window):
        match = re.fullmatch(r"Row (\d), column (\d): (empty|X, yours|O, the computer's)",
                             element.name or "")
        if match:
            cells[(int(match.group(1)) - 1) * 3 + int(match.group(2))] = match.group(3)[0]
    return cells


def losing_move(window):
    """A free cell that neither blocks a line of the computer's nor completes one of the
    player's, so that the computer wins; the highest such, or else the highest free one."""
    cells = board(window)
    free = sorted(cell for cell, stone in cells.items() if stone == "e")

    def completes(cell, stone):
        return any(cell in line and all(cells.get(c) == stone for c in line if c != cell)
                   for line in LINES)
    harmless = [cell for cell in free if not completes(cell, "O") and not completes(cell, "X")]
    return (harmless or free or [None])[-1]


def told_again(orca):
    """The first move, then R: the move again, with the score."""
    mark = orca.mark()
    xsession.key("5")
    move = orca.said(mark, r"Me row \d column \d after your row 2 column 2\.")
    check(move is not None, "the move is told")
    orca.settled()  # R's words are told after the move's, not over them
    mark = orca.mark()
    xsession.key("r")
    told = move and re.sub(r"^notification ", "", move.text)
    again = orca.said(mark, re.escape(told or "-") + r" Score: Me 0, You 0\.$")
    check(again is not None, "R tells the move again, with the score: %s" % (again and again.text))


def inspector(orca, window):
    """The inspector by its key. The staged display shows its lines as the window opens, 4 s and
    5 s later, and the ratings after 8 s; the program takes no input meanwhile but answers a
    screen reader, which speaks and shows each line as it appears, in order, before the focus
    lands on the first of the ratings."""
    mark = orca.mark()
    pressed = time.monotonic()
    xsession.key("shift+F10")
    opened = orca.said(mark, r"^Secret frame")
    check(opened is not None, "the inspector's window is spoken")
    # Each line is spoken after it shows, in order, and before the display can be over, 8 s
    # after the key: not held back until the ratings. (How soon, the listening benchmark
    # measures; Orca's own delays under load are no fault of the program's.)
    staged = [(r"^Welcome to AI secret room!!! Please wait while logging on\.$", 0),
              (r"^User confirmed\.$", 4), (r"^Password confirmed\.$", 5)]
    heard_at = []
    for pattern, shows_at in staged:
        spoken = orca.said(mark, pattern, seconds=10)
        at = spoken and spoken.when - pressed
        check(spoken is not None and shows_at - 0.5 < at < 8,
              "%s is spoken once it shows, during the display: %s" % (
                  pattern, "never" if spoken is None else "%.1f s after the key" % at))
        check(orca.shown(mark, pattern, seconds=1) is not None, "and shown on the braille line")
        heard_at.append(at)
    check(None not in heard_at and heard_at == sorted(heard_at), "the lines are spoken in order")
    # The focus is then on the first rating. Orca 43 says it at once; Orca 48 at times takes it
    # over without a word, and says the cells from the first arrow on.
    focused = wait_until(lambda: next(
        (e.name for e in descendants(window.parent)
         if e.getState().contains(pyatspi.STATE_FOCUSED)), None), 15)
    check(focused is not None and re.fullmatch(
        r"Row 1, column 1: (-?[0-9.]+(E[+-][0-9]+)?|your stone|the computer's stone)", focused)
        is not None, "the focus is on the table's first cell, named with its rating: %s" % focused)
    check(time.monotonic() - pressed > 7.5, "once the staged display is over, after 8 s")
    orca.said(mark, r"^Row 1, column 1: ", seconds=2)

    orca.settled()  # Orca 43 reads the whole first row
    mark = orca.mark()
    xsession.key("Right")
    check(orca.said(mark, r"^Row 1, column 2: ") is not None, "Right speaks the next cell")
    check(not any(re.match(r"Row 1, column [13]", entry.text)
                  for entry in orca.since(mark, "speech")), "and only that one")
    check(orca.shown(mark, r"Row 1, column 2: ") is not None, "and the braille line shows it")
    mark = orca.mark()
    xsession.key("Down")
    check(orca.said(mark, r"Row 2, column 2: the computer's stone|Row 2, column 2: your stone")
          is not None, "Down speaks the middle cell, taken by the player")

    mark = orca.mark()
    xsession.key("Escape")
    # Orca 43 says the window first, Orca 48 at times only the board's cell.
    check(orca.said(mark, r"^Morvel( frame)?\.?$|^Row \d, column \d: ") is not None,
          "Escape closes it: back in the game")
    inspectors = [w for w in window.parent if w is not None and w.name == "Secret"]
    check(wait_until(lambda: not any(w.getState().contains(pyatspi.STATE_SHOWING)
                                     for w in inspectors), 5), "the inspector is gone")


def reopened(orca):
    """The inspector opened again: its ratings are read by their places, as the first time."""
    mark = orca.mark()
    xsession.key("shift+F10")
    check(orca.said(mark, r"^Password confirmed\.$", seconds=15) is not None,
          "the inspector opens again")
    orca.said(mark, r"^Row 1, column 1: ", seconds=5)
    orca.settled()
    spoken = [entry.text for entry in orca.since(mark, "speech")]
    check(not any(text.startswith("Rating of cell") for text in spoken),
          "its cells are named by their places: %s" % spoken[-3:])
    mark = orca.mark()
    xsession.key("Escape")
    check(orca.said(mark, r"^Morvel( frame)?\.?$|^Row \d, column \d: ") is not None,
          "Escape closes it again")


def computer_wins(orca, window):
    """The game to its end, the player letting the computer win: its line is told."""
    ended = None
    replies = list(board(window).values()).count("O")
    for move in range(4):
        cell = losing_move(window)
        if cell is None:
            break
        mark = orca.mark()
        xsession.key(str(cell))
        # The words of this move, alone or after those of the move before, not the move before
        # heard late: on a slow machine the next key would otherwise be pressed after the end,
        # and its words told with the end's.
        place = r" %d column %d" % ((cell - 1) // 3 + 1, (cell - 1) % 3 + 1)
        told = orca.said(mark, r"^(notification )?(.* )?" + MOVE + place)
        if told and "Score: Me" in told.text:
            ended = told
            break
        # The next move is chosen on the board once it holds the computer's reply.
        wait_until(lambda: list(board(window).values()).count("O") == replies + move + 1)
    check(ended is not None, "the game ends")
    if ended:
        check(re.search(r"(I won!!! Wanna play again\?|You won!!! Let's play again!) Winning "
                        r"lines?: (row \d|column \d|the diagonal from the top (left|right))"
                        r"( and .*)?\. Score: Me \d, You \d\.$", ended.text) is not None,
              "the end and its winning line are told: %s" % ended.text)
        # A move made before the last one was told is told with it, its turn and all.
        last_move = ended.text[[m.start() for m in re.finditer(MOVE, ended.text)][-1]:]
        check("your turn" not in last_move.lower(), "nothing said of a turn: %s" % last_move)
        orca.settled()  # Space's words are told after the end's
        mark = orca.mark()
        xsession.key("space")
        check(orca.said(mark, r"The game is over\. New Game, Ctrl\+N, starts the next one\.$")
              is not None, "Space on the board after the end says how to go on")


def play(orca, window, game):
    xsession.key("Tab")  # to the board, where Space plays at the end
    told_again(orca)
    inspector(orca, window)
    reopened(orca)
    computer_wins(orca, window)


def main():
    return play_under_orca(sys.argv[1:], play, transcript_from_window=True)


if __name__ == "__main__":
    sys.exit(main())
