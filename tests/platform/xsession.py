# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server as the test scripts meet it: real input through xdotool, windows found and
# measured with the X tools, and the screen's pixels, also where a Wayland compositor runs in a
# window of the X server; there the title bars that the program draws are found on the screen.

import functools
import itertools
import os
import re
import subprocess

import gi

import design


def xdotool(*arguments, check=True):
    """The words that xdotool prints for `arguments`; with `check`, its failure raises."""
    done = subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=30)
    if check and done.returncode != 0:
        raise RuntimeError("xdotool %s failed: %s" % (" ".join(arguments), done.stderr.strip()))
    return done.stdout.split()


def window_named(pattern):
    """The first window shown whose title `pattern` matches, or None."""
    found = xdotool("search", "--onlyvisible", "--name", pattern, check=False)
    return found[0] if found else None


def game_window_id():
    """The game's main window on the X server, or None."""
    return window_named("^Morvel$")


def click(x, y):
    xdotool("mousemove", str(x), str(y), "click", "1")


def key(name):
    xdotool("key", name)


def drag(start, end):
    """A drag with the left button, in steps, as a player's: a window manager or the program
    starts a move only after the press, once the pointer has gone a little way."""
    (x0, y0), (x1, y1) = start, end
    steps = ["mousemove", str(x0), str(y0), "mousedown", "1", "sleep", "0.3"]
    for k in range(1, 5):
        steps += ["mousemove", str(x0 + (x1 - x0) * k // 4), str(y0 + (y1 - y0) * k // 4),
                  "sleep", "0.15"]
    xdotool(*steps, "mouseup", "1")


def output(*command):
    """What an X tool prints, or nothing where it fails."""
    return subprocess.run(command, capture_output=True, text=True, timeout=30).stdout


def client_rect(window):
    """The window's client area on the screen: left, top, width, height; None for a window that
    is gone."""
    info = output("xwininfo", "-id", window)
    if "Absolute upper-left X" not in info:
        return None

    def value(name):
        return int(re.search(name + r":\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height"))


def frame_rect(window):
    """The window with the window manager's frame (_NET_FRAME_EXTENTS) on the screen; None for a
    window that is gone."""
    rect = client_rect(window)
    if rect is None:
        return None
    x, y, width, height = rect
    found = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                      output("xprop", "-id", window, "_NET_FRAME_EXTENTS"))
    left, right, top, bottom = map(int, found.groups()) if found else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


class Screen:
    """The pixels of the screen or of a rectangle of it, as read once; x and y count from its top
    left."""

    def __init__(self, pixbuf):
        self._pixbuf = pixbuf
        self.width, self.height = pixbuf.get_width(), pixbuf.get_height()
        self._data, self._stride = pixbuf.get_pixels(), pixbuf.get_rowstride()
        self._channels = pixbuf.get_n_channels()

    def pixel(self, x, y):
        at = y * self._stride + x * self._channels
        return self._data[at], self._data[at + 1], self._data[at + 2]

    def grey(self, x, y):
        """The pixel's grey, or None for a pixel with a colour."""
        red, green, blue = self.pixel(x, y)
        return red if red == green == blue else None

    def brightness(self, x, y):
        return sum(self.pixel(x, y)) // 3

    def greys(self, y):
        """The row's greys from the left, None for each pixel with a colour."""
        row = self._data[y * self._stride:y * self._stride + self.width * self._channels]
        step = self._channels
        return [red if red == green == blue else None
                for red, green, blue in zip(row[0::step], row[1::step], row[2::step])]

    def save(self, path):
        self._pixbuf.savev(path, "png", [], [])


@functools.cache
def _gdk():
    """GDK on the X server, also where a Wayland compositor runs inside it. GDK opens its display
    as it is imported; the programs that the scripts start keep the environment they had."""
    backend = os.environ.get("GDK_BACKEND")
    os.environ["GDK_BACKEND"] = "x11"
    try:
        gi.require_version("Gdk", "3.0")
        from gi.repository import Gdk
        Gdk.init([])
    finally:
        if backend is None:
            del os.environ["GDK_BACKEND"]
        else:
            os.environ["GDK_BACKEND"] = backend
    return Gdk


def screen(area=None):
    """What the screen shows, or the rectangle `area` of it (left, top, width, height)."""
    gdk = _gdk()
    root = gdk.get_default_root_window()
    x, y, width, height = area or (0, 0, root.get_width(), root.get_height())
    return Screen(gdk.pixbuf_get_from_window(root, x, y, width, height))


def light_grey_runs(shot):
    """The runs of one light grey, as title bars are drawn in, along the rows of `shot` from the
    top: the left end, the row, the length and the grey of each."""
    for y in range(shot.height):
        x = 0
        for grey, run in itertools.groupby(shot.greys(y)):
            length = sum(1 for _ in run)
            if grey is not None and 200 <= grey <= 225:
                yield x, y, length, grey
            x += length


def title_bars(width):
    """The title bars `width` pixels wide on the screen, from the top: the top left corner and the
    grey of each, where rows of one light grey over exactly that width begin. Down a bar's height
    its rows come again; they belong to the bar that began above."""
    rows = {(x, y): grey for x, y, length, grey in light_grey_runs(screen()) if length == width}
    firsts = [(x, y, grey) for (x, y), grey in rows.items()
              if not any((x, y - k) in rows for k in range(1, design.BAR))]
    return sorted(firsts, key=lambda bar: (bar[1], bar[0]))
