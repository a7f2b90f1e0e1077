#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How long Morvel takes to show its window, against two floors built beside it: a window of the
# game's size with one caption in the game's face and one picture (startup-floor-window), and an
# empty window (startup-floor-empty). On a private Xvfb without a window manager, so that a
# window maps the moment its program asks and no manager's own work is timed, each round starts
# the three in turn, from the next one each round, through tests/support/on-a-plain-day, the
# fixed date kept off the file times, and times the start of the process to the map of its
# top-level window as the X server reports it (startup-mapwatch); 1.5 s later it reads the
# process's resident memory and closes it. Then the same again with Debian's Noto fonts beside
# the system's, unpacked into the build tree and named by a private fontconfig file.
# It reports and never fails a build: where the large font set cannot be had, it says so.
# Usage: startup.py [--rounds N] [--source DIR] BUILD_DIR

import argparse
import os
import queue
import signal
import statistics
import subprocess
import sys
import threading
import time

SETTLE = 1.5  # seconds from the map to the reading of the resident memory
NOTO = ["fonts-noto-core", "fonts-noto-extra"]


class Display:
    """A private Xvfb and the watcher of its maps; `maps` yields what the watcher printed."""

    def __init__(self, watcher):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        self.watcher = subprocess.Popen([watcher], env={**os.environ, "DISPLAY": self.name},
                                        stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        if self.lines.get(timeout=10) != "ready":
            raise RuntimeError("startup-mapwatch did not start")

    def _read(self):
        for line in self.watcher.stdout:
            self.lines.put(line.strip())

    def map_of(self, pid, timeout=30):
        """When (monotonic nanoseconds) and at what size the process's first window mapped."""
        deadline = time.monotonic() + timeout
        while True:
            words = self.lines.get(timeout=max(0.0, deadline - time.monotonic())).split()
            if words[0] == "map" and int(words[3]) == pid:
                return int(words[1]), (int(words[4]), int(words[5]))

    def close(self):
        for process in (self.watcher, self.server):
            process.terminate()
            process.wait()


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def start(display, command, environment):
    """One start of `command`: milliseconds to its map, its window's size, its resident KiB."""
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        mapped, size = display.map_of(process.pid)
        time.sleep(SETTLE)
        return (mapped - started) / 1e6, size, resident_kib(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def face_count(environment):
    listed = subprocess.run(["fc-list"], env=environment, capture_output=True, text=True)
    return len(listed.stdout.splitlines())


def large_font_set(cache):
    """An environment's FONTCONFIG_FILE for the system's fonts and Debian's Noto fonts, unpacked
    under `cache`; None, with the reason printed, where they cannot be had."""
    debs, tree = os.path.join(cache, "debs"), os.path.join(cache, "tree")
    config = os.path.join(cache, "fonts.conf")
    if not os.path.exists(config):
        os.makedirs(debs, exist_ok=True)
        fetched = subprocess.run(["apt-get", "download", *NOTO], cwd=debs, capture_output=True,
                                 text=True)
        if fetched.returncode != 0:
            print("The large font set could not be downloaded:\n" + fetched.stderr)
            return None
        for deb in sorted(os.listdir(debs)):
            subprocess.run(["dpkg-deb", "-x", os.path.join(debs, deb), tree], check=True)
        with open(config, "w") as written:
            written.write(
                '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n"
                '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
                "</fontconfig>\n" % (os.path.join(tree, "usr/share/fonts"),
                                     os.path.join(cache, "fontconfig")))
    # The cache is built once here, not inside the first timed start.
    subprocess.run(["fc-cache"], env={**os.environ, "FONTCONFIG_FILE": config},
                   stdout=subprocess.DEVNULL, check=True)
    return config


def run_rounds(display, programs, environment, rounds):
    """Each program's milliseconds to its map and resident KiB, round by round. Each round
    begins one program further on, so that each program takes each place in the round in turn:
    a start just after another program's end is not timed alike."""
    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    names = list(programs)
    for round_number in range(rounds):
        first = round_number % len(names)
        for name in names[first:] + names[:first]:
            milliseconds, _, kib = start(display, programs[name], environment)
            times[name].append(milliseconds)
            memory[name].append(kib)
    return times, memory


def report(title, times, memory):
    print(title)
    print("  %-8s %9s %9s %9s %9s" % ("", "median ms", "min ms", "max ms", "RSS MiB"))
    for name in times:
        print("  %-8s %9.1f %9.1f %9.1f %9.1f" % (
            name, statistics.median(times[name]), min(times[name]), max(times[name]),
            statistics.median(memory[name]) / 1024))
    morvel, floors = list(times)[0], list(times)[1:]
    for floor in floors:
        ratios = [m / f for m, f in zip(times[morvel], times[floor])]
        print("  %s / %s: %.2f (median of the rounds' ratios)"
              % (morvel, floor, statistics.median(ratios)))
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description="Morvel's start-up against two floors")
    parser.add_argument("build", help="the build folder, with morvel and bench/startup")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), "../.."),
                        help="the source tree (default: this script's)")
    parser.add_argument("--rounds", type=int, default=15)
    arguments = parser.parse_args()
    source, build = os.path.abspath(arguments.source), os.path.abspath(arguments.build)
    floors = os.path.join(build, "bench", "startup")
    plain_day = os.path.join(source, "tests", "support", "on-a-plain-day")

    display = Display(os.path.join(floors, "startup-mapwatch"))
    environment = {**os.environ, "DISPLAY": display.name, "QT_QPA_PLATFORM": "xcb"}
    environment.pop("SESSION_MANAGER", None)
    try:
        morvel = [plain_day, os.path.join(build, "morvel")]
        # A first start, untimed, warms the caches and tells the game window's size.
        _, (width, height), _ = start(display, morvel, environment)
        picture = os.path.join(source, "resources", "pictures", "1.png")
        programs = {
            "morvel": morvel,
            "floor b": [
                plain_day, os.path.join(floors, "startup-floor-window"), str(width),
                str(height), picture],
            "floor a": [plain_day, os.path.join(floors, "startup-floor-empty")],
        }
        print("Xvfb without a window manager, %d rounds, each from the next program, every "
              "start through on-a-plain-day;\nfloor b: a %dx%d window, one caption, one "
              "picture; floor a: an empty window." % (arguments.rounds, width, height))
        report("The machine's fonts (%d faces):" % face_count(environment),
               *run_rounds(display, programs, environment, arguments.rounds))

        config = large_font_set(os.path.join(floors, "large-font-set"))
        if config is not None:
            large = {**environment, "FONTCONFIG_FILE": config}
            for command in programs.values():
                start(display, command, large)
            title = "The machine's fonts and %s (%d faces):" % (" and ".join(NOTO),
                                                                face_count(large))
            report(title, *run_rounds(display, programs, large, arguments.rounds))
    finally:
        display.close()


if __name__ == "__main__":
    main()
