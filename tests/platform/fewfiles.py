#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started with only a few files allowed open, as `ulimit -n LIMIT` leaves a shell
# (the soft and the hard limit both; with --soft, `ulimit -S -n LIMIT`, the soft one alone): its
# window opens, its soft limit stands at the hard one, the player plays the middle cell, the
# computer answers in another, and Ctrl+Q ends the program with status 0. It is started as a
# player starts it: with no file open but the standard three, and without the date wrapper
# before it, whose fake clock holds files of its own, a number that varies with the program's
# threads; the day is kept plain by the time zone instead. Run it inside on-xvfb and on-openbox.
# With --scale, the program runs at that scale factor, where it draws its fine pictures.
# Usage: fewfiles.py LIMIT [--soft] [--scale FACTOR] DATE-WRAPPER PROGRAM [ARGUMENT...]

from datetime import datetime, timedelta, timezone
import os
import resource
import subprocess
import sys
import time

import xsession
from design import CELLS, PLACES, pixels
from waiting import wait_until


class Failure(Exception):
    pass


def cells_with_ink(program, window, scale):
    """The numbers of the cells that show a stone: ink well inside them, away from the grid and
    the cursor's frame."""
    rect = xsession.client_rect(window)
    if rect is None:
        raise Failure(f"the window is gone (status {program.wait(timeout=20)})")
    left, top, _, _ = rect
    board_left, board_top, board_width, board_height = pixels(PLACES["the board"])
    shot = xsession.screen((left, top, (board_left + board_width) * scale,
                            (board_top + board_height) * scale))
    inked = []
    for number, cell in CELLS.items():
        x, y, width, height = (value * scale for value in pixels(cell))
        ink = sum(shot.brightness(column, row) < 128 for row in range(y + 8, y + height - 8)
                  for column in range(x + 8, x + width - 8))
        if ink > 20:
            inked.append(number)
    return inked


def drawn(window):
    """Whether the window shows its first picture: its white background in the top left corner,
    where a window mapped but not drawn yet is black."""
    rect = xsession.client_rect(window)
    return rect is not None and xsession.screen((rect[0], rect[1], 4, 4)).brightness(1, 1) >= 128


# The days on which the program opens with a box of its own. None is next to another, so a
# zone a day ahead of or behind UTC always finds a plain day.
OCCASIONS = {(4, 1), (6, 24), (7, 28), (10, 18)}


def plain_day_zone():
    """A time zone, as TZ gives it, in which today is a plain day."""
    for hours in (0, 24, -24):
        day = (datetime.now(timezone.utc) + timedelta(hours=hours)).date()
        if (day.month, day.day) not in OCCASIONS:
            return f"UTC{-hours:+d}"  # POSIX counts the offset westward
    raise AssertionError("three days in a row are occasions")


def open_file_limits(pid):
    with open(f"/proc/{pid}/limits") as limits:
        for line in limits:
            if line.startswith("Max open files"):
                return [int(value) for value in line.split()[3:5]]
    return []


def plays_a_move(program, limit, scale):
    window = wait_until(xsession.game_window_id, 20)
    if window is None:
        raise Failure(f"with {limit} open files the window did not open "
                      f"(status {program.poll()})")
    soft, hard = open_file_limits(program.pid)
    if soft != hard:
        raise Failure(f"the program runs with a soft limit of {soft} open files under a hard one "
                      f"of {hard}")
    xsession.xdotool("windowactivate", "--sync", window, check=False)
    if not wait_until(lambda: drawn(window), 20):
        raise Failure(f"the window was never drawn (status {program.poll()})")
    if cells_with_ink(program, window, scale):
        raise Failure("a stone stands on the board before the first move")
    xsession.key("5")
    deadline = time.monotonic() + 20
    inked = cells_with_ink(program, window, scale)
    while len(inked) < 2 and time.monotonic() < deadline and program.poll() is None:
        time.sleep(0.2)
        inked = cells_with_ink(program, window, scale)
    if len(inked) != 2 or 5 not in inked:
        raise Failure(f"after the middle cell the stones stand in {inked} "
                      f"(status {program.poll()})")
    xsession.key("ctrl+q")
    status = program.wait(timeout=20)
    if status != 0:
        raise Failure(f"Ctrl+Q ended the program with status {status}")


def main():
    limit, command = int(sys.argv[1]), sys.argv[2:]
    soft_only, scale = False, 1
    while command[0].startswith("--"):
        if command[0] == "--soft":
            soft_only, command = True, command[1:]
        else:
            scale, command = int(command[1]), command[2:]
    program_command = command[1:]
    # Under UndefinedBehaviorSanitizer, its check of an object's type opens a pipe of its own, two
    # files the program itself does not use.
    allowed = limit + (2 if "UBSAN_OPTIONS" in os.environ else 0)

    def allow_few_files():
        hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1] if soft_only else allowed
        resource.setrlimit(resource.RLIMIT_NOFILE, (allowed, hard))

    program = subprocess.Popen(program_command, preexec_fn=allow_few_files,
                               env=dict(os.environ, QT_SCALE_FACTOR=str(scale),
                                        TZ=plain_day_zone()))
    try:
        plays_a_move(program, limit, scale)
    except Failure as failure:
        print("FAIL", failure)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    print(f"ok: with {limit} open files the program played a move and ended")
    return 0


if __name__ == "__main__":
    sys.exit(main())
