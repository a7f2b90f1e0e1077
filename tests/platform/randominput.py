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

seed, actions, command = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
chance = random.Random(seed)

# Left of the board and below the side labels the window shows its bare background.
WIDTH, HEIGHT = 200, 448
BACKGROUND = [(x, y) for x in range(1, 7) for y in range(0, HEIGHT, 7)]
KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "KP_5", "Tab", "shift+Tab", "space",
        "Return", "Escape", "ctrl+n", "Left", "Right", "Up", "Down", "Home", "End", "y", "n"]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                          timeout=30).stdout.split()


def main_window():
    found = xdotool("search", "--onlyvisible", "--name", "^Morvel$")
    return found[0] if found else None


def click(window, x, y, button="1"):
    xdotool("mousemove", "--window", window, str(x), str(y), "click", button)


def gesture(window):
    x, y = chance.choice(BACKGROUND)
    xdotool("mousemove", "--window", window, str(x), str(y), "keydown", "shift",
            "mousedown", "3", "mouseup", "3", "keyup", "shift")


def drag(window):
    x, y = chance.randrange(WIDTH), chance.randrange(HEIGHT)
    xdotool("mousemove", "--window", window, str(x), str(y), "mousedown", "1",
            "mousemove_relative", "--", str(chance.randint(-40, 40)), str(chance.randint(-40, 40)),
            "mouseup", "1")


def act(window):
    kind = chance.choices(["click", "key", "gesture", "gesture and close", "drag", "close",
                           "other button", "wait"], [50, 30, 3, 2, 4, 3, 4, 6])[0]
    if kind == "click":
        click(window, chance.randrange(WIDTH), chance.randrange(HEIGHT))
    elif kind == "other button":
        click(window, chance.randrange(WIDTH), chance.randrange(HEIGHT), chance.choice("2345"))
    elif kind == "key":
        xdotool("key", chance.choice(KEYS))
    elif kind == "gesture":
        gesture(window)
    elif kind == "gesture and close":
        # The close reaches the game while the inspector is still being shown.
        xdotool("windowactivate", "--sync", window)
        gesture(window)
        xdotool("key", "alt+F4")
    elif kind == "drag":
        drag(window)
    elif kind == "close":
        # The active window: the game, the inspector or a box.
        xdotool("key", "alt+F4")
    else:
        time.sleep(chance.random() * 0.3)
    return kind


def session(budget):
    """Starts the program and acts on it until it ends or `budget` actions are spent; closes it as
    a player would. Returns the actions taken and what was wrong with the session's end."""
    errors_file = tempfile.TemporaryFile(mode="w+")
    program = subprocess.Popen(command, stderr=errors_file)
    taken = 0
    try:
        window = None
        for attempt in range(100):
            window = main_window()
            if window:
                break
            time.sleep(0.1)
        if window is None:
            return taken, ["the main window never appeared"]
        while taken < budget and program.poll() is None:
            window = main_window()
            if window is None:
                break
            kind = act(window)
            done[kind] = done.get(kind, 0) + 1
            taken += 1
            time.sleep(0.02)

        # A player closes every box with Escape and then the game, until the program has ended.
        deadline = time.monotonic() + 60
        while program.poll() is None and time.monotonic() < deadline:
            window = main_window()
            xdotool("key", "Escape")
            if window:
                xdotool("windowactivate", "--sync", window)
                xdotool("key", "alt+F4")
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


# A close of the game ends a session; the next one starts the program again.
done = {}
sessions = 0
faults = []
spent = 0
while spent < actions and not faults:
    taken, faults = session(actions - spent)
    spent += max(taken, 1)
    sessions += 1

print("seed %d, %d sessions: %s" % (seed, sessions,
                                    ", ".join("%d %s" % (n, kind) for kind, n in sorted(done.items()))))
for fault in faults:
    print("FAIL " + fault)
if faults:
    sys.exit(1)
print("ok")
