#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The AI frame's choices by Tab and Shift+Tab with the Orca screen reader running, as a blind
# player goes through them: the frame's name is said as the focus enters it, not at every choice
# within it; Orca's where am I counts a thinking depth among the eight depths and a style among
# the two styles. What counts is what Orca speaks, read from its log. Run it inside on-xvfb,
# on-openbox, on-atspi and on-orca, which names Orca's log in ORCA_SPEECH.
# Usage: orcachoices.py PROGRAM [ARGUMENT...]

import re
import subprocess
import sys

import xsession
from atspiclient import check
from orcarun import play_under_orca


def orca_release():
    """Orca's major release: "43.1" or "Orca version 48.1"."""
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"(\d+)\.", said).group(1))


def press(orca, key, spoken):
    """Presses a key and waits for Orca to say `spoken`; what it said since, once it has."""
    mark = orca.mark()
    xsession.key(key)
    check(orca.said(mark, spoken) is not None, "%s reaches %s" % (key, spoken))
    orca.settled(0.5)
    return [entry.text for entry in orca.since(mark, "speech")]


def into_the_frame(orca):
    """From the board back into the frame: its name once, then choices alone."""
    press(orca, "Tab", r"^Row 1, column 1")
    press(orca, "shift+Tab", r"^Play as O")
    press(orca, "shift+Tab", r"^Play as X")
    entering = press(orca, "shift+Tab", r"^Singles")
    check(sum(1 for text in entering if re.match(r"AI\b", text)) == 1,
          "entering the frame says its name once: %s" % entering)
    for choice in [r"^Doubles", r"^Thinking depth 8", r"^Thinking depth 7"]:
        within = press(orca, "shift+Tab", choice)
        check(not any(re.match(r"AI\b", text) for text in within),
              "moving within it does not: %s" % within)


def places(orca):
    """Where am I on a depth and on a style: its place in its own group. Orca 43 tells no place
    without a member-of relation, which Qt does not give."""
    depth = press(orca, "KP_Enter", r"^Thinking depth 7")
    press(orca, "Tab", r"^Thinking depth 8")
    press(orca, "Tab", r"^Doubles")
    press(orca, "Tab", r"^Singles")
    style = press(orca, "KP_Enter", r"^Singles")
    told = [text for text in depth + style if re.fullmatch(r"\d+ of \d+", text)]
    wanted = ["7 of 8", "2 of 2"] if orca_release() >= 48 else []
    check(told == wanted, "where am I counts each in its group: %s" % told)


def play(orca, window, game):
    orca.settled()
    into_the_frame(orca)
    places(orca)


def main():
    return play_under_orca(sys.argv[1:], play)


if __name__ == "__main__":
    sys.exit(main())
