#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How long a blind player listens under the Orca screen reader at its default settings: one game
# from the keyboard (Tab to the board, then the cells 5, 1, 3 and 2 by their digits, up to the
# game's end), the whole board read row by row and by its key B, and the inspector opened by its
# key. After each key it listens until Orca has said all it was given, as the player does. It
# prints the seconds of speech after each key, how soon after a move the computer's cell is heard,
# the seconds of speech of the board and how long each of the inspector's lines shows before it
# is heard; then
# what Orca spoke and brailled. It reports and fails nothing. Run it inside on-session, on-xvfb,
# on-openbox, on-atspi and on-orca, as bench/run-listening does.
# Usage: listening.py PROGRAM [ARGUMENT...]

import dataclasses
import re
import subprocess
import sys
import time

import xsession
from atspiclient import running
from orcatimeline import WORDS_PER_MINUTE, Timeline, spoken_seconds
from waiting import wait_until

PLAYER_CELLS = [5, 1, 3, 2]
ANSWER = r"\bMe row (\d) column (\d) after"
END = r"Score: Me \d+, You \d+\."
RATING = r"Row \d, column \d: (-?[0-9.]+(E[+-][0-9]+)?|your stone|the computer's stone)"
# What the inspector prints at each stop of its display, in order, and last its ratings.
STOPS = [[" Welcome to AI secret room!!!", "Please wait while logging on..."], ["User confirmed."],
         ["Password confirmed."], ["the ratings"]]
WIDTH = 100  # of a line of the transcript


@dataclasses.dataclass
class Heard:
    """A key and what Orca logged from it until it had said all it was given."""
    key: str
    at: float  # when it was pressed, on the timeline's clock
    start: int  # the timeline's mark at the key
    end: int  # and once Orca had said it all


def press(timeline, key, told=None):
    """Presses a key; waits for Orca to take it, which it logs, and for the utterance that `told`
    finds, if any, then until Orca has said all it was given."""
    start, at = timeline.mark(), timeline.now()
    xsession.key(key)
    wait_until(lambda: len(timeline.update()) > start, 5)
    if told:
        wait_until(lambda: timeline.said(start, told), 15)
    wait_until(timeline.silent, 30)
    return Heard(key, at, start, timeline.mark())


def speech_seconds(timeline, heard):
    return sum(event.seconds for event in timeline.speech(heard.start, heard.end))


def heard_after(event, offset, at):
    """Seconds from `at` until the words of the utterance `event` from the character `offset` on
    begin to be heard: after the words before them, timed as an utterance of their own. None if
    they never are."""
    if event is None or event.start is None:
        return None
    return event.start + (spoken_seconds(event.text[:offset]) if offset else 0.0) - at


def first(said, pattern):
    """The first utterance of `said` that `pattern` finds and where it found it, or None and 0."""
    for event in said:
        found = re.search(pattern, event.text)
        if found:
            return event, found.start()
    return None, 0


def computer_cell(said, at):
    """Of a move's utterances, the computer's cell in words and the seconds from `at` until the
    utterance that first names it begins to be heard and until its words that name it do; None
    where the computer did not answer."""
    event, _ = first(said, ANSWER)
    if event is None:
        return None
    row, column = re.search(ANSWER, event.text).groups()
    event, offset = first(said, r"\bMe row %s column %s|^Row %s, column %s: \w, the computer's" % (
        row, column, row, column))
    return ("row %s, column %s" % (row, column), heard_after(event, 0, at),
            heard_after(event, offset, at))


def play(timeline):
    """The player's cells by their digits until the game ends."""
    moves = []
    for cell in PLAYER_CELLS:
        move = press(timeline, str(cell), ANSWER + "|" + END)
        moves.append(move)
        if any(re.search(END, event.text) for event in timeline.speech(move.start, move.end)):
            break
    return moves


def read_board(timeline):
    """The three rows one after another: each key takes the board's cursor to another row, and Orca
    reads the row it enters. The digits leave the cursor on the top row, where Tab put it: End
    goes to the bottom row and Up twice back up."""
    return [press(timeline, key) for key in ["End", "Up", "Up"]]


def inspector_pictures(watched=12):
    """When each new picture of the inspector's window shows on the screen, from its first with
    anything drawn in it, as often as the screen can be read: the program draws the window anew
    only at each stop of its display."""
    times, last = [], None
    end = time.monotonic() + watched
    while time.monotonic() < end:
        window = xsession.window_named("^Secret$")
        area = window and xsession.client_rect(window)
        if area:
            shot = xsession.screen(area)
            picture = [shot.greys(y) for y in range(shot.height)]
            drawn = any(grey is not None and grey < 100 for row in picture for grey in row)
            if drawn and picture != last:
                times.append(time.monotonic())
                last = picture
        time.sleep(0.03)
    return times


def open_inspector(timeline):
    """Shift+F10 from the board; what is said, and when each stop of the display showed."""
    start, at = timeline.mark(), timeline.now()
    pressed = time.monotonic()
    xsession.key("shift+F10")
    shown = [moment - pressed for moment in inspector_pictures()]
    wait_until(timeline.silent, 30)
    return Heard("Shift+F10", at, start, timeline.mark()), shown


def seconds(value):
    return "%6.2f" % value if value is not None else " never"


def print_moves(timeline, tab, moves):
    print("After each key, the seconds of all Orca said until the next key (speech); after a "
          "move, the seconds from the key until the computer's cell begins to be heard: the "
          "utterance that first names it (utterance) and its words that do (words).")
    print("%-10s %9s %12s %9s   %s" % ("key", "speech s", "utterance s", "words s", "answer"))
    print("%-10s %9.2f" % (tab.key, speech_seconds(timeline, tab)))
    for move in moves:
        said = timeline.speech(move.start, move.end)
        cell = computer_cell(said, move.at)
        if cell:
            answer = "%12s %9s   %s" % (seconds(cell[1]), seconds(cell[2]), cell[0])
        else:
            answer = "%12s %9s   none" % ("", "")
        if first(said, END)[0]:
            answer += "; the game is over"
        if first(said, r"^(Me row \d column \d after your|You) row")[0] is None:
            row, column = (int(move.key) - 1) // 3 + 1, (int(move.key) - 1) % 3 + 1
            taken = first(said, r"^Row %d, column %d is taken" % (row, column))[0]
            answer = "%12s %9s   no move told%s" % ("", "", taken and ": the cell is taken" or "")
        print("%-10s %9.2f %s" % (move.key, speech_seconds(timeline, move), answer))


def print_board(timeline, reads):
    said = [event for read in reads for event in timeline.speech(read.start, read.end)]
    cells = {found for event in said for found in re.findall(r"Row (\d), column (\d): ",
                                                             event.text)}
    heard = [event.start + event.seconds - reads[0].at for event in said
             if event.start is not None]
    print("The whole board by %s: %.2f s of speech, %d of 9 cells heard, its last word %s s "
          "after the first key" % (", ".join(read.key for read in reads),
                                   sum(event.seconds for event in said), len(cells),
                                   seconds(max(heard, default=None)).strip()))


def print_board_key(timeline, read):
    said = timeline.speech(read.start, read.end)
    told, _ = first(said, r"^Board: ")
    if told is None:
        print("The whole board by B: never told")
        return
    print("The whole board by B: %.2f s of speech, its last word %s s after the key" % (
        sum(event.seconds for event in said),
        seconds(heard_after(told, len(told.text), read.at)).strip()))


def print_inspector(timeline, opened, shown):
    print("The inspector by Shift+F10: %.2f s of speech" % speech_seconds(timeline, opened))
    if len(shown) != len(STOPS):
        print("  its window showed %d pictures, not one a stop of its display (%d): the times its "
              "lines showed are not known" % (len(shown), len(STOPS)))
        shown = [None] * len(STOPS)
    print("  %-32s %9s %9s %9s" % ("line", "shown s", "heard s", "delay s"))
    said = timeline.speech(opened.start, opened.end)
    for lines, moment in zip(STOPS, shown):
        for line in lines:
            # Its words without their stop: the program tells a screen reader an ellipsis as a
            # full stop.
            pattern = RATING if line == "the ratings" else re.escape(line.strip().rstrip(".!"))
            heard = heard_after(*first(said, pattern), opened.at)
            delay = heard - moment if heard is not None and moment is not None else None
            print("  %-32s %9s %9s %9s" % (
                line.strip(), seconds(moment), seconds(heard), seconds(delay)))


def print_transcript(timeline, tab):
    """What Orca spoke (S), brailled (B) and where it cut speech short (x) from the Tab on, in
    seconds since it, each utterance with when it is heard and for how long; lines trimmed."""
    events = timeline.update()[tab.start:]
    origin = tab.at
    print("What Orca spoke (S), showed on the braille line (B) and cut short (x), seconds since "
          "the Tab; an utterance's [start+length] as heard:")
    for event in events:
        if event.kind == "speech":
            heard = ("[%.2f+%.2f]" % (event.start - origin, event.seconds)
                     if event.start is not None else "[never heard]")
            line = "%7.2f S %s %s" % (event.at - origin, heard, event.text)
        else:
            line = "%7.2f %s %s" % (event.at - origin, "B" if event.kind == "braille" else "x",
                                    event.text)
        line = line.rstrip()
        print(line if len(line) <= WIDTH else line[:WIDTH - 3] + "...")


def version(package):
    return subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], capture_output=True,
                          text=True).stdout or "?"


def main():
    began = time.monotonic()
    timeline = Timeline()
    with running(sys.argv[1:]) as program:
        game = wait_until(xsession.game_window_id)
        if game is None:
            print("the game's window never showed")
            return 1
        xsession.xdotool("windowactivate", "--sync", game)
        wait_until(lambda: timeline.said(0, r"^Morvel frame"))
        wait_until(timeline.silent, 30)
        tab = press(timeline, "Tab")
        moves = play(timeline)
        reads = read_board(timeline)
        board_key = press(timeline, "b")
        opened, shown = open_inspector(timeline)
        xsession.key("Escape")
        xsession.key("ctrl+q")
        wait_until(lambda: program.poll() is not None)

    print("Orca %s, its speech timed by espeak-ng %s at %d words a minute. The computer's "
          "answers are its own draws: the program takes no seed." % (
              version("orca"), version("espeak-ng"), WORDS_PER_MINUTE))
    print_moves(timeline, tab, moves)
    print_board(timeline, reads)
    print_board_key(timeline, board_key)
    print_inspector(timeline, opened, shown)
    print_transcript(timeline, tab)
    print("The run took %.0f s." % (time.monotonic() - began))
    return 0


if __name__ == "__main__":
    sys.exit(main())
