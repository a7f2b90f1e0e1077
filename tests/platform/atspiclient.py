# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the test scripts that read the program over the accessibility bus share: running the
# program, their checks and the status they end with, waiting for a condition, and finding the
# program and its elements.

import contextlib
import re
import subprocess

import pyatspi

from waiting import wait_until  # noqa: F401 (the scripts take it from here)

failures = []


@contextlib.contextmanager
def running(argv):
    """The program that `argv` starts, for a `with` block; when the block ends, however it ends,
    the program is killed if it still runs, and reaped."""
    program = subprocess.Popen(argv)
    try:
        yield program
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def exit_status():
    """What a script's main() returns: 1 if a check failed, else 0."""
    return 1 if failures else 0


def ended_cleanly(program, seconds=30):
    """Whether the program ends by itself, within `seconds`, with status 0. With a screen
    reader's bus, Qt holds each key until the bus has answered for it: on a busy machine that
    takes seconds."""
    return (wait_until(lambda: program.poll() is not None, seconds) is not None
            and program.returncode == 0)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == "Morvel"), None)


def game_window():
    """The program's main window once it is on the bus, checked for; None if it never came."""
    app = wait_until(application)
    window = app and wait_until(lambda: next(
        (w for w in app if w is not None and w.name == "Morvel"), None))
    check(window is not None, "the game's window is on the accessibility bus")
    return window


def named(root, pattern):
    """The elements below `root` whose whole names `pattern` matches."""
    return [e for e in descendants(root) if re.fullmatch(pattern, e.name or "")]
