#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started with only a few files allowed open, as `ulimit -n LIMIT` leaves a shell
# (the soft and the hard limit both; with --soft, `ulimit -S -n LIMIT`, the soft one alone): its
# window opens, its soft limit stands at the hard one, the player plays the middle cell, the
# computer answers in another, and Ctrl+Q ends the program with status 0. The files that the
# commands before the program hold open (a fake clock's, one left by the test runner) are
# allowed on top, so that the program has what it would have from a shell. Run it inside on-xvfb
# and on-openbox.
# With --scale, the program runs at that scale factor, where it draws its fine pictures.
# Usage: fewfiles.py LIMIT [--soft] [--scale FACTOR] PROGRAM [ARGUMENT...]

import os
import resource
import subprocess
import sys
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

limit, command = int(sys.argv[1]), sys.argv[2:]
soft_only, scale = False, 1
while command[0].startswith("--"):
    if command[0] == "--soft":
        soft_only, command = True, command[1:]
    else:
        scale, command = int(command[1]), command[2:]

# The nine cells' places in the window, in pixels: left, top, width, height.
CELLS = [(8, 8, 49, 57), (72, 8, 49, 57), (136, 8, 57, 57),
         (8, 80, 49, 49), (72, 80, 49, 49), (136, 80, 57, 49),
         (8, 144, 49, 49), (72, 144, 57, 49), (144, 152, 49, 41)]


def fail(message):
    print("FAIL", message)
    sys.exit(1)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                          timeout=30).stdout.split()


def cells_with_ink(window):
    """The numbers of the cells that show a stone: ink well inside them, away from the grid and
    the cursor's frame."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    place = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    if "Absolute upper-left X" not in place:
        fail(f"the window is gone (status {program.wait(timeout=20)})")
    left, top = int(place["Absolute upper-left X"]), int(place["Absolute upper-left Y"])
    shot = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), left, top, 200 * scale,
                                      200 * scale)
    pixels, stride, channels = shot.get_pixels(), shot.get_rowstride(), shot.get_n_channels()
    inked = []
    for number, cell in enumerate(CELLS, start=1):
        x, y, width, height = (value * scale for value in cell)
        ink = 0
        for row in range(y + 8, y + height - 8):
            for column in range(x + 8, x + width - 8):
                at = row * stride + column * channels
                ink += sum(pixels[at:at + 3]) < 3 * 128
        if ink > 20:
            inked.append(number)
    return inked


def files_left_open():
    """How many files, beyond the standard three, a program started like this one finds open."""
    count = subprocess.run([*command[:-1], sys.executable, "-c",
                            "import os; print(len(os.listdir('/proc/self/fd')) - 1)"],
                           capture_output=True, text=True, check=True).stdout
    return int(count) - 3


# Under UndefinedBehaviorSanitizer, its check of an object's type opens a pipe of its own, two
# files the program itself does not use.
allowed = limit + files_left_open() + (2 if "UBSAN_OPTIONS" in os.environ else 0)


def allow_few_files():
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1] if soft_only else allowed
    resource.setrlimit(resource.RLIMIT_NOFILE, (allowed, hard))


def open_file_limits(pid):
    with open(f"/proc/{pid}/limits") as limits:
        for line in limits:
            if line.startswith("Max open files"):
                return [int(value) for value in line.split()[3:5]]
    return []


program = subprocess.Popen(command, preexec_fn=allow_few_files,
                           env=dict(os.environ, QT_SCALE_FACTOR=str(scale)))
try:
    found = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", "^Morvel$"], capture_output=True, text=True).stdout.split()
    if not found:
        fail(f"with {limit} open files the window did not open (status {program.poll()})")
    window = found[0]
    soft, hard = open_file_limits(program.pid)
    if soft != hard:
        fail(f"the program runs with a soft limit of {soft} open files under a hard one of {hard}")
    xdotool("windowactivate", "--sync", window)
    if cells_with_ink(window):
        fail("a stone stands on the board before the first move")
    xdotool("key", "5")
    deadline = time.monotonic() + 20
    inked = cells_with_ink(window)
    while len(inked) < 2 and time.monotonic() < deadline and program.poll() is None:
        time.sleep(0.2)
        inked = cells_with_ink(window)
    if len(inked) != 2 or 5 not in inked:
        fail(f"after the middle cell the stones stand in {inked} (status {program.poll()})")
    xdotool("key", "ctrl+q")
    status = program.wait(timeout=20)
    if status != 0:
        fail(f"Ctrl+Q ended the program with status {status}")
finally:
    if program.poll() is None:
        program.kill()
        program.wait()
print(f"ok: with {limit} open files ({allowed} with those held before it) the program played a "
      "move and ended")
