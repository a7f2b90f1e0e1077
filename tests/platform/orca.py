#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game from the keyboard with the Orca screen reader running, as a blind player has it;
# what counts is what Orca speaks and what it puts on the braille line, read from its log. The
# elements' texts are read over the accessibility bus to know what Orca should say. Run it inside
# on-xvfb, on-openbox, on-atspi and on-orca, which names Orca's log in ORCA_SPEECH. Orca 43 and 48
# say the same things in slightly different pieces: Orca 48 a row entered from outside the table
# without the table's name. What the program tells without moving the focus is said by its words
# alone, and stays on the braille line until the next key, for as long as Orca keeps a message
# there.
# Usage: orca.py PROGRAM [ARGUMENT...]

import re
import subprocess
import sys
import time

import xsession
from atspiclient import check, descendants, named, wait_until
from orcarun import play_under_orca

# An utterance that is a role's name alone, which tells the ear nothing.
ROLE_ALONE = r"^(notification|status bar|alert|label|panel|filler|tool tip)\.?$"
# How long Orca keeps a message on the braille line, at its default, unless a key or a change of
# the focus redraws the line: its brailleFlashTime of 5 s.
FLASH_SECONDS = 5
CELL = r"Row (\d), column (\d): (empty|X, yours|O, yours|X, the computer's|O, the computer's)"


def as_heard(text):
    """A text as it is told: no ellipsis or smiley for a screen reader to read out."""
    return re.sub(r"\.{2,}|\u2026", ".", re.sub(r"\s*>?[:;]'?-[()D]", "", text))


def press(orca, name):
    """Presses a key; the mark in what Orca presented from which its effect is read."""
    at = orca.mark()
    xsession.key(name)
    return at


def said_since(orca, mark):
    return [entry.text for entry in orca.since(mark, "speech")]


def told(orca, mark, words, what):
    """What the program tells without moving the focus, since `mark`: the utterance that `words`
    finds, with nothing that is only a role's name before it or just after it."""
    utterance = orca.said(mark, words)
    check(utterance is not None, "%s is told: %s" % (what, utterance and utterance.text))
    spoken = said_since(orca, mark)
    around = spoken[:spoken.index(utterance.text) + 2] if utterance else spoken
    roles = [text for text in around if re.match(ROLE_ALONE, text)]
    check(not roles, "by its words alone: %s" % roles)
    return utterance


def stays_until_key(orca, shown_at):
    """With no key pressed, the braille line keeps the told words for Orca's flash time."""
    shown = orca.entries[shown_at]
    time.sleep(max(0, shown.when + FLASH_SECONDS - 0.5 - time.monotonic()))
    redrawn = [entry.text for entry in orca.update()[shown_at + 1:] if entry.kind == "braille"]
    check(not redrawn, "the braille line keeps them while no key is pressed: %s" % redrawn[:1])


def renamed_before_shown(orca):
    """A notification (before Qt 6.8) reaches Orca after its text's new name, between its hiding
    and its showing: Orca reads the text by the name it was last sent."""
    renamed, early, shown = False, 0, 0
    for event in orca.events:
        if event.kind == "object:property-change:accessible-name" and event.role == "label":
            renamed = True
        elif event.kind == "object:state-changed:showing" and event.role == "notification":
            shown += event.detail
            early += 1 if event.detail and not renamed else 0
            renamed = False
    if shown:
        check(early == 0, "each of %d notifications came after its text's new name (%d before)"
              % (shown, early))


def find(root, pattern):
    return next(iter(named(root, pattern)), None)


def cell_name(window, cell):
    row, column = (cell - 1) // 3 + 1, (cell - 1) % 3 + 1
    return find(window, r"Row %d, column %d: .*" % (row, column)).name


def focus_on_board_says_cell(orca, mark, name, how):
    """The focus reaching the board speaks the cursor's cell and then the side, and shows the cell
    first on the braille display."""
    cell = orca.said(mark, "^" + re.escape(name))
    check(cell is not None, "%s speaks the cursor's cell: %s" % (how, name))
    side = orca.said(mark, r"(^|\. )You play X\.$")
    check(side is not None and cell is not None
          and orca.entries.index(side) > orca.entries.index(cell), "%s then the side" % how)
    shown = wait_until(lambda: next((entry.shown for entry in orca.since(mark, "braille")
                                     if entry.shown and entry.shown.startswith(name[:20])), None))
    check(shown is not None, "%s shows the cursor's cell on the braille display: %s" % (how, name))


def first_cells(orca):
    """The window holds the focus; the first Tab takes it to the board, at its first cell. Orca 43
    says the board's name and size first, Orca 48 the row alone; both then the side."""
    mark = press(orca, "Tab")
    focus_on_board_says_cell(orca, mark, "Row 1, column 1: empty", "the first Tab")
    orca.settled()  # the rest of the row, which Orca reads by the stones
    mark = press(orca, "KP_Enter")
    check(orca.said(mark, r"^Row 1, column 1: empty") is not None,
          "Orca's where am I says the cursor's cell")
    check(orca.said(mark, r"^column 1 of 3 row 1 of 3") is not None,
          "and its place in the table")  # the end of where am I

    mark = press(orca, "Right")
    check(orca.said(mark, r"^Row 1, column 2: empty") is not None,
          "Right speaks the cell it moves to")
    orca.shown(mark, r"Row 1, column 2: empty")
    cells = [text for text in said_since(orca, mark) if re.match(CELL, text)]
    check(cells == ["Row 1, column 2: empty."], "and only that cell: %s" % cells)


def away_and_back(orca, window, game, cell):
    """Away from the board and back: the cursor's cell, where the move was played; the same away
    to another window and back, as Alt+Tab does."""
    cursor = cell_name(window, cell)
    mark = press(orca, "Tab")
    orca.said(mark, r"^New Game")
    mark = press(orca, "shift+Tab")
    focus_on_board_says_cell(orca, mark, cursor, "Shift+Tab back to the board")
    other = subprocess.Popen(["xmessage", "-name", "elsewhere", "elsewhere"])
    away = wait_until(lambda: xsession.xdotool("search", "--onlyvisible", "--classname",
                                               "^elsewhere$", check=False))
    events = len(orca.events)
    xsession.xdotool("windowactivate", "--sync", away[0])

    def left():
        orca.update()
        return any(event.kind == "window:deactivate" for event in orca.events[events:])
    # Orca must have seen the game lose the focus: a way back before that is no change to it.
    check(wait_until(left), "Orca hears the game's window lose the focus")
    mark = orca.mark()
    xsession.xdotool("windowactivate", "--sync", game)
    focus_on_board_says_cell(orca, mark, cursor, "coming back to the window")
    other.kill()
    other.wait()


def whole_game(orca, window, game):
    """A game: the first move with Space under the cursor, the others by their digits, each move's
    cell the first empty one. After each move its own words are spoken and brailled. Returns the
    player's cells once played with the mark where each move was brailled."""
    reply_box = find(window, r"Computer's reply")
    played = []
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
        mark = press(orca, "space" if moves == 0 else str((row - 1) * 3 + column))
        place = r"row %d column %d" % (row, column)
        answered = r"Me row \d column \d after your " + place + r"\."
        words = r"(%s|You %s\.)" % (answered, place)
        said = told(orca, mark, "^" + words, "the move")
        if said is None:
            break
        said = said.text
        moves += 1
        shown_at = wait_until(lambda: next((mark + i for i, entry in
                                            enumerate(orca.update()[mark:])
                                            if entry.kind == "braille"
                                            and re.search(words, entry.text)), None))
        brailled = orca.entries[shown_at].text if shown_at is not None else ""
        played.append(("Row %d, column %d: X, yours" % (row, column), shown_at or mark))
        check(previous is None or not any(previous in text for text in said_since(orca, mark)),
              "never with the previous move's words")
        previous = said
        check(not any(text.startswith("About") for text in said_since(orca, mark)),
              "nothing of the move is spoken on About")
        if "after your" in said:
            check(re.match(answered + "( |$)", said) is not None,
                  "with the computer's cell before the player's")
        reply = as_heard(wait_until(lambda: reply_box.queryText().getText(0, -1)).strip())
        check(reply in said, "and the reply box's text: %s" % reply)
        check(re.match(words, brailled) is not None and reply in brailled,
              "the braille line shows the move and the reply: %s" % brailled)
        if re.search(r"Score: Me \d+, You \d+\.", said):
            check(re.search(r"I won!!! Wanna play again\?|You won!!! Let's play again!|Draw\.",
                            said) is not None, "the end of the game and its words are told")
            break
        if moves == 1:
            if shown_at is not None:
                stays_until_key(orca, shown_at)
            away_and_back(orca, window, game, (row - 1) * 3 + column)
    else:
        check(False, "the game ended within five moves")
    check(find(window, r"Score: Me: \d+, You: \d+") is not None, "the game has ended")
    spoken = said_since(orca, 0)
    check(sum(1 for text in spoken if "Score: Me" in text) == 1, "the score is told once")
    check(sum(1 for text in spoken if text.startswith("Progress") or "rating cell" in text) == 0,
          "the progress is never spoken by itself")
    return played


def tool_tip(orca):
    """F1 on a style tells its tool tip; reaching it does not."""
    mark = press(orca, "shift+Tab")
    xsession.key("shift+Tab")
    xsession.key("shift+Tab")
    check(orca.said(mark, r"^Singles") is not None, "Shift+Tab reaches Singles")
    f1 = press(orca, "F1")
    told(orca, f1, r"^The AI will preffer a fast win", "F1's tool tip")
    check(sum(1 for text in said_since(orca, mark) if "The AI will" in text) == 1,
          "and the tool tip is heard only then")
    check(orca.shown(f1, r"^The AI will preffer a fast win") is not None, "and brailled")


def new_game(orca, played):
    """The game's "New Game" from the keyboard; its question answered, the focus is back on the
    board, at the cursor's cell, empty now: the first move's, by Space, which the digits left. The
    played cells, once their moves were told, never show as empty on the braille line until the
    new game."""
    mark = started = press(orca, "ctrl+n")
    check(orca.said(mark, r"Shall I start first\?") is not None, "Ctrl+N asks who starts")
    check(orca.shown(mark, r"Shall I start first\?") is not None,
          "and the braille line shows the question")
    mark = press(orca, "n")
    cursor = played[0][0].replace("X, yours", "empty")
    focus_on_board_says_cell(orca, mark, cursor, "the question box closing")
    told(orca, mark, r"^Let's start\. Your turn\.", "the new game")
    for name, shown_at in played:
        empty = name.replace("X, yours", "empty")
        stale = [entry.text for entry in orca.update()[shown_at:started]
                 if entry.kind == "braille" and empty in entry.text]
        check(not stale, "%s never brailled as empty after its move: %s" % (name, stale[:1]))


def play(orca, window, game):
    told(orca, 0, r"Welcome!!! Thinking Depth: 5 \(OK\)\. You play X\.$",
         "what a sighted player sees of the game")
    first_cells(orca)
    played = whole_game(orca, window, game)
    tool_tip(orca)
    new_game(orca, played)
    grayed = [entry.text for entry in orca.since(0, "speech")
              if re.search(r"\bgrayed\b", entry.text)]
    check(not grayed, "no played cell is said to be grayed: %s" % grayed)
    renamed_before_shown(orca)


def main():
    return play_under_orca(sys.argv[1:], play)


if __name__ == "__main__":
    sys.exit(main())
