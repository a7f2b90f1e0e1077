# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop that the harness named in MORVEL_DESKTOP runs (on-gnome-shell, on-kwin, on-sway):
# its module's windows(), screenshot(path), click(x, y), key(name) and drag(start, end), and what
# tests read with them: where windows lie and the screen's pixels.

import functools
import importlib
import os
import tempfile

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf  # noqa: E402


def name():
    return os.environ["MORVEL_DESKTOP"]


@functools.cache
def _desktop():
    return importlib.import_module(name())


def windows():
    return _desktop().windows()


def screenshot(path):
    _desktop().screenshot(path)


def click(x, y):
    _desktop().click(x, y)


def key(key_name):
    _desktop().key(key_name)


def drag(start, end):
    """A drag with the left button, on the desktops whose tests move a window."""
    _desktop().drag(start, end)


def overlap(a, b):
    return (a["x"] < b["x"] + b["width"] and b["x"] < a["x"] + a["width"] and
            a["y"] < b["y"] + b["height"] and b["y"] < a["y"] + a["height"])


def contains(rectangle, point):
    x, y = point
    return (rectangle["x"] <= x < rectangle["x"] + rectangle["width"] and
            rectangle["y"] <= y < rectangle["y"] + rectangle["height"])


def pixels(rectangle):
    """The screen's pixels in the rectangle, every third one, as bytes."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "screen.png")
        screenshot(path)
        shot = GdkPixbuf.Pixbuf.new_from_file(path)
    data, stride, channels = shot.get_pixels(), shot.get_rowstride(), shot.get_n_channels()
    x0, y0 = max(0, rectangle["x"]), max(0, rectangle["y"])
    x1 = min(shot.get_width(), rectangle["x"] + rectangle["width"])
    y1 = min(shot.get_height(), rectangle["y"] + rectangle["height"])
    return bytes(data[y * stride + x * channels + c] for y in range(y0, y1, 3)
                 for x in range(x0, x1, 3) for c in range(3))
