#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game from the keyboard with the Orca screen reader running, as a blind player has it;
# what counts is what Orca speaks and what it puts on the braille line, read from its log. The
# elements' texts are read over the accessibility bus to know what Orca should say. Run it inside
# on-xvfb, on-openbox, on-atspi and on-orca, which names Orca's log in ORCA_SPEECH. Orca 43 and 48
# say the same things in slightly different pieces: a notification's role apart from its text, an
# announcement (Qt 6.8) without that word, and Orca 48 a row entered from outside the table
# without the table's name.
# Usage: orca.py PROGRAM [ARGUMENT...]

import os
import re
import subprocess
import sys

from atspiclient import check, descendants, ended_cleanly, failures, game_window, named, wait_until

CELL = r"Row (\d), column (\d): (empty|X, yours|O, yours|X, the computer's|O, the computer's)"


def presented():
    """What Orca spoke and brailled, in order: ("speech", text, None) or ("braille", line, the
    part a display of Orca's default width shows, which begins at the focused object)."""
    with open(os.environ["ORCA_SPEECH"], errors="replace") as log:
        text = log.read()
    found = re.finditer(r"SPEECH OUTPUT: '(.*)' ?\{'established|BRAILLE LINE:  '(.*)'\n"
                        r"(?:.*VISIBLE:  '(.*)', cursor=\d+)?", text)
    return [("speech", m.group(1), None) if m.group(1) is not None
            else ("braille", m.group(2), m.group(3)) for m in found]


def spoken():
    return [text for kind, text, _ in presented() if kind == "speech"]


def since(mark, kind):
    return [(text, shown) for k, text, shown in presented()[mark:] if k == kind]


def said_since(mark):
    return [text for text, _ in since(mark, "speech")]


def wait_for(mark, kind, pattern, seconds=10):
    """The first line of `kind` since `mark` that `pattern` finds, waiting for it."""
    return wait_until(lambda: next((text for text, _ in since(mark, kind)
                                    if re.search(pattern, text)), None), seconds)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def press(name):
    """Presses a key; the index in what Orca presented from which its effect is read."""
    at = len(presented())
    key(name)
    return at


def find(root, pattern):
    return next(iter(named(root, pattern)), None)


def cell_name(window, cell):
    row, column = (cell - 1) // 3 + 1, (cell - 1) % 3 + 1
    return find(window, r"Row %d, column %d: .*" % (row, column)).name


def focus_on_board_says_cell(mark, name, how):
    """The focus reaching the board speaks the cursor's cell and shows it first on the braille
    display."""
    check(wait_for(mark, "speech", "^" + re.escape(name)) is not None,
          "%s speaks the cursor's cell: %s" % (how, name))
    shown = wait_until(lambda: next((seen for _, seen in since(mark, "braille")
                                     if seen and seen.startswith(name[:20])), None))
    check(shown is not None, "%s shows the cursor's cell on the braille display: %s" % (how, name))


program = subprocess.Popen(sys.argv[1:])
try:
    window = game_window()
    if window is None:
        sys.exit(1)
    found = wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Morvel$"],
        capture_output=True, text=True).stdout.split())
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=True)
    check(wait_for(0, "speech", r"^Morvel frame") is not None, "Orca speaks the window")

    # The window holds the focus; the first Tab takes it to the board, at its first cell. Orca 43
    # says the board's name and size first, Orca 48 the row alone.
    mark = press("Tab")
    focus_on_board_says_cell(mark, "Row 1, column 1: empty", "the first Tab")
    wait_for(mark, "speech", r"^Row 1, column 3: empty")  # the end of the row Orca reads
    mark = press("KP_Enter")
    check(wait_for(mark, "speech", r"^Row 1, column 1: empty") is not None,
          "Orca's where am I says the cursor's cell")
    check(wait_for(mark, "speech", r"^column 1 of 3 row 1 of 3") is not None,
          "and its place in the table")  # the end of where am I

    mark = press("Right")
    check(wait_for(mark, "speech", r"^Row 1, column 2: empty") is not None,
          "Right speaks the cell it moves to")
    wait_for(mark, "braille", r"Row 1, column 2: empty")
    cells = [text for text in said_since(mark) if re.match(CELL, text)]
    check(cells == ["Row 1, column 2: empty."], "and only that cell: %s" % cells)

    # A game: the first move with Space under the cursor, the others by their digits, each move's
    # cell the first empty one. After each move its own words are spoken and brailled.
    reply_box = find(window, r"Computer's reply")
    played = []  # (the player's cell name once played, where its move was brailled)
    previous = None
    moves = 0
    while moves < 5:
        free = [e.name for e in descendants(window) if re.fullmatch(r"Row \d, column \d: empty",
                                                                    e.name or "")]
        if find(window, r"Score: Me: \d+, You: \d+") or not free:
            break
        row, column = map(int, re.match(r"Row (\d), column (\d)", free[0]).groups())
        if moves == 0:
            row, column = 1, 2  # under the cursor
        mark = press("space" if moves == 0 else str((row - 1) * 3 + column))
        words = r"You play X in row %d, column %d\." % (row, column)
        told = wait_for(mark, "speech", r"^(notification )?" + words)
        check(told is not None, "the move is told: %s" % told)
        if told is None:
            break
        moves += 1
        shown_at = wait_until(lambda: next((mark + i for i, (kind, text, _) in
                                            enumerate(presented()[mark:])
                                            if kind == "braille" and re.search(words, text)), None))
        brailled = presented()[shown_at][1] if shown_at is not None else ""
        played.append(("Row %d, column %d: X, yours" % (row, column), shown_at or mark))
        check(previous is None or not any(previous in text for text in said_since(mark)),
              "never with the previous move's words")
        previous = told
        check(not any(text.startswith("About") for text in said_since(mark)),
              "nothing of the move is spoken on About")
        if "Computer plays" in told:
            check(re.search(r"Computer plays O in row \d, column \d\.", told) is not None,
                  "with the computer's stone and its cell")
        reply = wait_until(lambda: reply_box.queryText().getText(0, -1))
        check(reply.strip() in told, "and the reply box's text: %s" % reply.strip())
        check(re.match(words, brailled) is not None and reply.strip() in brailled,
              "the braille line shows the move and the reply: %s" % brailled)
        if re.search(r"Score: Me \d+, You \d+\.", told):
            check(re.search(r"I won!!! Wanna play again\?|You won!!! Let's play again!|Draw\.\.\.",
                            told) is not None, "the end of the game and its words are told")
            break
        if moves == 1:
            # Away from the board and back: the cursor's cell, where the move was played.
            cursor = cell_name(window, (row - 1) * 3 + column)
            mark = press("Tab")
            wait_for(mark, "speech", r"^New Game")
            mark = press("shift+Tab")
            focus_on_board_says_cell(mark, cursor, "Shift+Tab back to the board")
            # Away to another window and back, as Alt+Tab does.
            other = subprocess.Popen(["xmessage", "-name", "elsewhere", "elsewhere"])
            away = wait_until(lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--classname", "^elsewhere$"],
                capture_output=True, text=True).stdout.split())
            subprocess.run(["xdotool", "windowactivate", "--sync", away[0]], check=True)
            mark = len(presented())
            subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=True)
            focus_on_board_says_cell(mark, cursor, "coming back to the window")
            other.kill()
            other.wait()
    else:
        check(False, "the game ended within five moves")
    check(find(window, r"Score: Me: \d+, You: \d+") is not None, "the game has ended")
    check(sum(1 for text in spoken() if "Score: Me" in text) == 1, "the score is told once")
    check(sum(1 for text in spoken() if text.startswith("Progress") or "rating cell" in text) == 0,
          "the progress is never spoken by itself")

    # F1 on a style tells its tool tip; reaching it does not.
    mark = press("shift+Tab")
    key("shift+Tab")
    key("shift+Tab")
    check(wait_for(mark, "speech", r"^Singles") is not None, "Shift+Tab reaches Singles")
    f1 = press("F1")
    check(wait_for(f1, "speech", r"^(notification )?The AI will preffer a fast win") is not None,
          "F1 tells the tool tip")
    check(sum(1 for text in said_since(mark) if "The AI will" in text) == 1,
          "and the tool tip is heard only then")
    check(wait_for(f1, "braille", r"^The AI will preffer a fast win") is not None,
          "and brailled")

    # "New Game" from the keyboard; its question answered, the focus is back on the board, at the
    # cell last played, empty now.
    mark = new_game = press("ctrl+n")
    check(wait_for(mark, "speech", r"Shall I start first\?") is not None, "Ctrl+N asks who starts")
    mark = press("n")
    last = played[-1][0].replace("X, yours", "empty")
    focus_on_board_says_cell(mark, last, "the question box closing")
    check(wait_for(mark, "speech", r"^(notification )?Let's start\.\.\. Your turn\.") is not None,
          "and the new game is told")

    # The played cells, once their moves were told, never show as empty on the braille line until
    # the new game.
    for name, shown_at in played:
        empty = name.replace("X, yours", "empty")
        stale = [text for kind, text, _ in presented()[shown_at:new_game] if kind == "braille"
                 and empty in text]
        check(not stale, "%s never brailled as empty after its move: %s" % (name, stale[:1]))

    key("ctrl+q")
    check(ended_cleanly(program), "Ctrl+Q ends the program")
finally:
    print("What Orca spoke and brailled:")
    for kind, text, shown in presented():
        print("  %-7s %s%s" % (kind, text, "   [shown: %s]" % shown if shown else ""))
    if program.poll() is None:
        program.kill()
    program.wait()

sys.exit(1 if failures else 0)
