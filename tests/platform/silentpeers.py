#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started where one peer of its start takes the connection and never answers: the X
# server, the Wayland compositor, the session bus, or the accessibility bus that the session bus
# names. Each time it gives up after 20 s with one line that names that peer and status 1, and
# leaves no process behind, while the peers that do answer, the harnesses' X server, compositor
# and session bus, are not named. The cases run side by side, without the date wrapper: the
# program never reaches its calendar, and the wrapper's fake clock would hold back the program's
# bound. Run it inside on-session, on-xvfb and on-weston.
# Usage: silentpeers.py DATE-WRAPPER PROGRAM [ARGUMENT...]

import concurrent.futures
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import Gio, GLib

BOUND = 20

# What the session bus's accessibility service answers: the address of a bus that is silent.
A11Y_SERVICE = """<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>"""


def silent_socket(path):
    """A Unix socket that takes every connection and says nothing."""
    listener = socket.socket(socket.AF_UNIX)
    listener.bind(path)
    listener.listen(16)
    return listener


def free_x_display():
    for number in range(200, 300):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            return number
    raise RuntimeError("no free X display number")


def serve_accessibility_bus(address):
    """Owns org.a11y.Bus on the session bus, turned on, with the given bus address, as long as
    the connection that it gives is kept."""
    node = Gio.DBusNodeInfo.new_for_xml(A11Y_SERVICE)

    def called(connection, sender, path, interface, method, parameters, invocation):
        invocation.return_value(GLib.Variant("(s)", (address,)))

    def read(connection, sender, path, interface, name):
        return GLib.Variant("b", True)

    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    for interface in node.interfaces:
        bus.register_object("/org/a11y/bus", interface, called, read, None)
    owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "RequestName", GLib.Variant("(su)", ("org.a11y.Bus", 4)), None, 0, -1,
                          None)
    if owned.unpack()[0] != 1:
        raise RuntimeError("org.a11y.Bus is owned already")
    threading.Thread(target=GLib.MainLoop().run, daemon=True).start()
    return bus


def outcome(command, environment):
    """The status, the last line on standard error, the seconds the program took, and whether
    any process of its own was left."""
    started = time.monotonic()
    program = subprocess.Popen(command, env=dict(os.environ, **environment),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               start_new_session=True)
    try:
        _, errors = program.communicate(timeout=BOUND + 20)
    except subprocess.TimeoutExpired:
        os.killpg(program.pid, 9)
        program.wait()
        return None, "still running", time.monotonic() - started, True
    seconds = time.monotonic() - started
    left = subprocess.run(["pgrep", "-s", str(program.pid)], stdout=subprocess.DEVNULL).returncode
    lines = [line for line in errors.splitlines() if line.strip()]
    return program.returncode, lines[-1] if lines else "", seconds, left == 0


def main():
    command = sys.argv[2:]
    folder = tempfile.mkdtemp(prefix="silent-peers-")
    x_number = free_x_display()
    listeners = [silent_socket(f"/tmp/.X11-unix/X{x_number}"),
                 silent_socket(f"{folder}/wayland-silent"),
                 silent_socket(f"{folder}/session-bus"),
                 silent_socket(f"{folder}/accessibility-bus")]
    session_bus = serve_accessibility_bus(f"unix:path={folder}/accessibility-bus")
    expected = "morvel: the window did not show within 20 s: {} does not answer"
    cases = [
        ("the X server", {"DISPLAY": f":{x_number}", "QT_QPA_PLATFORM": "xcb"},
         f'the X display ":{x_number}"'),
        ("the Wayland compositor", {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": folder,
                                    "WAYLAND_DISPLAY": "wayland-silent"},
         'the Wayland display "wayland-silent"'),
        ("the session bus", {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={folder}/session-bus",
                             "QT_QPA_PLATFORM": "xcb"}, "the session bus"),
        ("the accessibility bus", {"QT_QPA_PLATFORM": "wayland"}, "the accessibility bus"),
    ]
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(len(cases)) as pool:
        runs = [pool.submit(outcome, command, environment) for _, environment, _ in cases]
        for (peer, _, named), run in zip(cases, runs):
            status, line, seconds, left = run.result()
            if status == 1 and line == expected.format(named) and seconds < BOUND + 10 \
                    and not left:
                print(f"ok: with {peer} silent, after {seconds:.1f} s: {line}")
            else:
                failures += 1
                print(f"FAIL with {peer} silent: status {status} after {seconds:.1f} s, "
                      f"last line {line!r}" + (", a process left" if left else ""))
    session_bus.close_sync()
    for listener in listeners:
        listener.close()
    os.unlink(f"/tmp/.X11-unix/X{x_number}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
