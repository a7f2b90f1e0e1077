#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The list of keys with the Orca screen reader running: as the list opens, Orca reads its first
# row; Down reads the second and Up the first again; no row is said to be "not selected". What
# counts is what Orca speaks, read from its log. Run it inside on-xvfb, on-openbox, on-atspi and
# on-orca, which names Orca's log in ORCA_SPEECH.
# Usage: orcakeys.py PROGRAM [ARGUMENT...]

import sys

import xsession
from atspiclient import check
from orcarun import play_under_orca

FIRST = r"^1 to 9\.?$"
SECOND = r"^arrows, Home, End\.?$"


def play(orca, window, game):
    orca.settled()
    opened = orca.mark()
    for key, row, what in [("F1", FIRST, "opening the list reads its first row"),
                           ("Down", SECOND, "Down reads the second"),
                           ("Up", FIRST, "Up the first again")]:
        mark = orca.mark()
        xsession.key(key)
        check(orca.said(mark, row) is not None, what)
        orca.settled(0.5)
    unselected = [entry.text for entry in orca.since(opened, "speech")
                  if "not selected" in entry.text]
    check(not unselected, "no row is said to be not selected: %s" % unselected)
    mark = orca.mark()
    xsession.key("Escape")
    # At times Orca answers for the key only after seconds, and Qt holds the key until then.
    check(orca.said(mark, r"^Morvel frame", seconds=30) is not None, "Escape closes the list")


def main():
    return play_under_orca(sys.argv[1:], play)


if __name__ == "__main__":
    sys.exit(main())
