# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen and real input under GNOME Shell (tests/support/on-gnome-shell), over the session
# bus: the shell's windows and their focus as the shell itself has them, input from virtual
# devices of the shell's own seat, and the shell's screenshot.

import functools
import json
import os
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


@functools.cache
def _bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION)


def _call(path, interface, method, arguments, reply):
    return _bus().call_sync("org.gnome.Shell", path, interface, method, arguments,
                            GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 10000, None).unpack()


def _eval(code):
    """What the shell's JavaScript `code` gives, through JSON."""
    ok, result = _call("/org/gnome/Shell", "org.gnome.Shell", "Eval", GLib.Variant("(s)", (code,)),
                       "(bs)")
    if not ok:
        raise RuntimeError("the shell could not run %r: %s" % (code, result))
    return json.loads(result) if result else None


def windows():
    # Bottom to top; a window the shell hides (minimised, on another workspace) has its actor
    # hidden. Left out: the shell's own (with Xwayland, one out of sight) and other programs'
    # desktops and panels. The rectangle is the client's, without the shell's frame around an
    # X11 window.
    return _eval("""
        global.get_window_actors()
            .filter(actor => actor.visible)
            .map(actor => actor.get_meta_window())
            .filter(window => window.get_pid() !== new imports.gi.Gio.Credentials().get_unix_pid())
            .filter(window => ![imports.gi.Meta.WindowType.DESKTOP,
                                imports.gi.Meta.WindowType.DOCK].includes(window.get_window_type()))
            .map(window => {
                const rect = window.frame_rect_to_client_rect(window.get_frame_rect());
                return {title: window.get_title() ?? "", x: rect.x, y: rect.y,
                        width: rect.width, height: rect.height, active: window.has_focus()};
            })""")


def screenshot(path):
    path = os.path.abspath(path)
    ok, _ = _call("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot", "Screenshot",
                  GLib.Variant("(bbs)", (False, False, path)), "(bs)")
    if not ok:
        raise RuntimeError("the shell took no screenshot at " + path)


# The virtual devices that on-gnome-shell made.
_POINTER = "globalThis.morvelPointer"
_KEYBOARD = "globalThis.morvelKeyboard"
_NOW = "imports.gi.GLib.get_monotonic_time()"


def click(x, y):
    # The button in calls of its own, after the shell has taken the motion.
    _eval("%s.notify_absolute_motion(%s, %d, %d)" % (_POINTER, _NOW, x, y))
    for state in ("PRESSED", "RELEASED"):
        _eval("%s.notify_button(%s, imports.gi.Clutter.BUTTON_PRIMARY, "
              "imports.gi.Clutter.ButtonState.%s)" % (_POINTER, _NOW, state))


def drag(start, end):
    """The left button pressed at `start`, moved in steps to `end` and released there."""
    (x0, y0), (x1, y1) = start, end
    _eval("%s.notify_absolute_motion(%s, %d, %d)" % (_POINTER, _NOW, x0, y0))
    _eval("%s.notify_button(%s, imports.gi.Clutter.BUTTON_PRIMARY, "
          "imports.gi.Clutter.ButtonState.PRESSED)" % (_POINTER, _NOW))
    # In small steps, as a hand moves: a window frame starts the move only once the pointer has
    # gone a little way, and follows the motions after that.
    time.sleep(0.2)
    for k in range(1, 21):
        time.sleep(0.05)
        _eval("%s.notify_absolute_motion(%s, %d, %d)"
              % (_POINTER, _NOW, x0 + (x1 - x0) * k // 20, y0 + (y1 - y0) * k // 20))
    _eval("%s.notify_button(%s, imports.gi.Clutter.BUTTON_PRIMARY, "
          "imports.gi.Clutter.ButtonState.RELEASED)" % (_POINTER, _NOW))


def key(name):
    keyval = _eval("imports.gi.Clutter[%s]" % json.dumps("KEY_" + name))
    if keyval is None:
        raise ValueError("no key named " + name)
    for state in ("PRESSED", "RELEASED"):
        _eval("%s.notify_keyval(%s, %d, imports.gi.Clutter.KeyState.%s)"
              % (_KEYBOARD, _NOW, keyval, state))
