#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Random input to the real program from outside, as a player gives it: clicks, keys, the
# inspector's gesture, drags, answers to the boxes and close requests, through the X server and
# the window manager (run it inside on-xvfb and on-openbox). The same seed gives the same actions.
# Each session ends with every window closed as a player would; the program must end by itself
# with status 0 and say nothing of a fault (the sanitizers' reports go to its standard error).
# A session that a close ended is followed by a new one until the actions are spent.
# Usage: randominput.py SEED ACTIONS PROGRAM [ARGUMENT...]

import random
import subprocess
import sys
import tempfile
import time

from design import CLIENT_HEIGHT, CLIENT_WIDTH
from xsession import game_window_id, xdotool

# Left of the board and below the side labels the window shows its bare background.
BACKGROUND = [(x, y) for x in range(1, 7) for y in range(0, CLIENT_HEIGHT, 7)]
KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "KP_5", "Tab", "shift+Tab", "space",
        "Return", "Escape", "ctrl+n", "Left", "Right", "Up", "Down", "Home", "End", "y", "n"]


def player_input(*arguments):
    """Input through xdotool, which the windows it names may have left, closed by what came
    before."""
    xdotool(*arguments, check=False)


def click(window, x, y, button="1"):
    player_input("mousemove", "--window", window, str(x), str(y), "click", button)


def gesture(chance, window):
    x, y = chance.choice(BACKGROUND)
    player_input("mousemove", "--window", window, str(x), str(y), "keydown", "shift",
                 "mousedown", "3", "mouseup", "3", "keyup", "shift")


def drag(chance, window):
    x, y = chance.randrange(CLIENT_WIDTH), chance.randrange(CLIENT_HEIGHT)
    player_input("mousemove", "--window", window, str(x), str(y), "mousedown", "1",
                 "mousemove_relative", "--", str(chance.randint(-40, 40)),
                 str(chance.randint(-40, 40)), "mouseup", "1")


def act(chance, window):
    kind = chance.choices(["click", "key", "gesture", "gesture and close", "drag", "close",
                           "other button", "wait"], [50, 30, 3, 2, 4, 3, 4, 6])[0]
    if kind == "click":
        click(window, chance.randrange(CLIENT_WIDTH), chance.randrange(CLIENT_HEIGHT))
    elif kind == "other button":
        click(window, chance.randrange(CLIENT_WIDTH), chance.randrange(CLIENT_HEIGHT),
              chance.choice("2345"))
    elif kind == "key":
        player_input("key", chance.choice(KEYS))
    elif kind == "gesture":
        gesture(chance, window)
    elif kind == "gesture and close":
        # The close reaches the game while the inspector is still being shown.
        player_input("windowactivate", "--sync", window)
        gesture(chance, window)
        player_input("key", "alt+F4")
    elif kind == "drag":
        drag(chance, window)
    elif kind == "close":
        # The active window: the game, the inspector or a box.
        player_input("key", "alt+F4")
    else:
        time.sleep(chance.random() * 0.3)
    return kind


def session(command, chance, budget, done):
    """Starts the program and acts on it until it ends or `budget` actions are spent, counting
    them by kind in `done`; closes it as a player would. Returns the actions taken and what was
    wrong with the session's end."""
    errors_file = tempfile.TemporaryFile(mode="w+")
    program = subprocess.Popen(command, stderr=errors_file)
    taken = 0
    try:
        window = None
        for attempt in range(100):
            window = game_window_id()
            if window:
                break
            time.sleep(0.1)
        if window is None:
            return taken, ["the main window never appeared"]
        while taken < budget and program.poll() is None:
            window = game_window_id()
            if window is None:
                break
            kind = act(chance, window)
            done[kind] = done.get(kind, 0) + 1
            taken += 1
            time.sleep(0.02)

        # A player closes every box with Escape and then the game, until the program has ended.
        deadline = time.monotonic() + 60
        while program.poll() is None and time.monotonic() < deadline:
            window = game_window_id()
            player_input("key", "Escape")
            if window:
                player_input("windowactivate", "--sync", window)
                player_input("key", "alt+F4")
            time.sleep(0.3)
        ended = program.poll() is not None
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()
        errors_file.seek(0)
        errors = errors_file.read()

    faults = ["the program did not end when every window was closed"] if not ended else []
    if ended and program.returncode != 0:
        faults.append("the program ended with status %d" % program.returncode)
    faults += [line for line in errors.splitlines()
               if "Sanitizer" in line or "runtime error" in line or "ERROR" in line]
    if faults:
        print(errors[-20000:])
    return taken, faults


def main():
    seed, actions, command = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    chance = random.Random(seed)
    # A close of the game ends a session; the next one starts the program again.
    done = {}
    sessions = 0
    faults = []
    spent = 0
    while spent < actions and not faults:
        taken, faults = session(command, chance, actions - spent, done)
        spent += max(taken, 1)
        sessions += 1

    print("seed %d, %d sessions: %s"
          % (seed, sessions, ", ".join("%d %s" % (n, kind) for kind, n in sorted(done.items()))))
    for fault in faults:
        print("FAIL " + fault)
    if faults:
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
