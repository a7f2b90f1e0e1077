#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's X server killed under it while the game is shown: the program ends within a few
# seconds with status 1, says why, and leaves no sanitizer's report. Run it inside on-session; it
# starts an X server of its own.
# Usage: displaygone.py PROGRAM [ARGUMENT...]

import os
import signal
import subprocess
import sys


def start_x_server():
    """A new Xvfb, and its display name once it takes connections."""
    ready, told = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=[told], stderr=subprocess.DEVNULL)
    os.close(told)
    with os.fdopen(ready) as display:
        return server, ":" + display.read().strip()


def main():
    server, display = start_x_server()
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen(sys.argv[1:], env=environment, stderr=subprocess.PIPE, text=True)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Morvel$"], env=environment,
                       stdout=subprocess.DEVNULL, check=True, timeout=20)
        server.send_signal(signal.SIGKILL)
        server.wait()
        _, errors = program.communicate(timeout=20)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        if server.poll() is None:
            server.kill()
    lines = [line for line in errors.splitlines() if line.strip()]
    if program.returncode != 1 or any("Sanitizer" in line for line in lines) \
            or not any("X11" in line for line in lines):
        print(f"FAIL with its X server killed the program ended with status "
              f"{program.returncode} and said:", *lines, sep="\n")
        return 1
    print(f"ok: with its X server killed the program ended with status 1: {lines[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
