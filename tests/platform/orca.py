#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game from the keyboard with the Orca screen reader running, as a blind player has it;
# what counts is what Orca speaks, read from its log. The elements' texts are read over the
# accessibility bus to know what Orca should say. Run it inside on-xvfb, on-openbox, on-atspi and
# on-orca, which names Orca's log in ORCA_SPEECH.
# Usage: orca.py PROGRAM [ARGUMENT...]

import os
import re
import subprocess
import sys

from atspiclient import check, descendants, ended_cleanly, failures, game_window, named, wait_until


def spoken():
    with open(os.environ["ORCA_SPEECH"], errors="replace") as log:
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*)' ?\{'established", log.read())]


def speech_after(mark, pattern, seconds=10):
    """The first line spoken since `mark` lines that `pattern` finds, waiting for it."""
    return wait_until(lambda: next((line for line in spoken()[mark:] if re.search(pattern, line)),
                                   None), seconds)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def find(root, pattern):
    return next(iter(named(root, pattern)), None)


program = subprocess.Popen(sys.argv[1:])
transcript_from = 0
try:
    window = game_window()
    if window is None:
        sys.exit(1)
    found = wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Morvel$"],
        capture_output=True, text=True).stdout.split())
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=True)
    check(speech_after(0, r"^Morvel frame") is not None, "Orca speaks the window")
    transcript_from = len(spoken()) - 1

    mark = len(spoken())
    key("Tab")
    check(speech_after(mark, r"^Board, you play X") is not None, "Tab reaches the board")
    check(speech_after(mark, r"^table with 3 rows 3 columns") is not None, "a table of three by three")
    mark = len(spoken())
    key("Right")
    check(speech_after(mark, r"Row 1, column 2: empty") is not None,
          "the cell under the cursor is spoken when an arrow moves it")

    reply_box = find(window, r"Computer's reply")
    moves = 0
    while moves < 5:
        free = [e.name for e in descendants(window)
                if re.fullmatch(r"Row \d, column \d: empty", e.name or "")]
        if find(window, r"Score: Me: \d+, You: \d+") or not free:
            break
        row, column = re.match(r"Row (\d), column (\d)", free[0]).groups()
        cell = (int(row) - 1) * 3 + int(column)
        mark = len(spoken())
        key(str(cell))
        told = speech_after(mark, r"^notification You play X in row %s, column %s\." % (row, column))
        check(told is not None, "the move is told: %s" % told)
        if told is None:
            break
        moves += 1
        said_since = spoken()[mark:]
        check(not any(line.startswith("About") for line in said_since),
              "nothing of the move is spoken on About")
        if "Computer plays" in told:
            check(re.search(r"Computer plays O in row \d, column \d\.", told) is not None,
                  "with the computer's stone and its cell")
        reply = wait_until(lambda: reply_box.queryText().getText(0, -1))
        check(reply.strip() in told, "and the reply box's text: %s" % reply.strip())
        if re.search(r"Score: Me \d+, You \d+\.", told):
            check(re.search(r"I won!!! Wanna play again\?|You won!!! Let's play again!|Draw\.\.\.",
                            told) is not None, "the end of the game and its words are told")
            break
    else:
        check(False, "the game ended within five moves")
    check(find(window, r"Score: Me: \d+, You: \d+") is not None, "the game has ended")
    check(sum(1 for line in spoken() if "Score: Me" in line) == 1, "the score is told once")
    check(sum(1 for line in spoken() if line.startswith("Progress") or "rating cell" in line) == 0,
          "the progress is never spoken by itself")

    # F1 on a style tells its tool tip; Tab there does not.
    mark = len(spoken())
    key("shift+Tab")
    key("shift+Tab")
    key("shift+Tab")
    check(speech_after(mark, r"^Singles") is not None, "Shift+Tab reaches Singles")
    check(not any("The AI will" in line for line in spoken()[mark:]), "without its tool tip")
    key("F1")
    check(speech_after(mark, r"^notification The AI will preffer a fast win") is not None,
          "F1 tells the tool tip")

    key("ctrl+q")
    check(ended_cleanly(program),
          "Ctrl+Q ends the program")
finally:
    print("What Orca spoke:")
    for line in spoken()[transcript_from:]:
        print("  " + line)
    if program.poll() is None:
        program.kill()
    program.wait()

sys.exit(1 if failures else 0)
