# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop as KWin shows it, for tests run inside tests/support/on-kwin: what KWin itself holds
# of the program's windows, read by a KWin script that sends it back over the session's bus to an
# object of this module; the screen and real input through the X server that holds KWin's window.

import functools
import json
import os
import tempfile

import gi

import xsession

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

_INTERFACE = "org.example.Morvel.KWinReport"
_PATH = "/org/example/Morvel/KWinReport"
_NODE = Gio.DBusNodeInfo.new_for_xml(f"""
<node>
  <interface name="{_INTERFACE}">
    <method name="Report"><arg type="s" name="json" direction="in"/></method>
  </interface>
</node>""")

# Runs inside KWin 5.27 (clientList, and the script's object at /ID) and 6 (windowList, and at
# /Scripting/ScriptID). KWin's own windows (its on-screen displays) are left out. A window's own
# stackingOrder is its place from the back. What the program draws, without KWin's frame, is the
# client's rectangle where KWin has one, and otherwise its buffer: the same under KWin 6. KWin
# numbers a window whose title another bears ("Morvel <2>"); the title is the program's: KWin 6
# gives it without the number, and from KWin 5.27's the number is cut off.
_SCRIPT = """
function report(value) {
    callDBus(%(service)s, %(path)s, %(interface)s, "Report", JSON.stringify(value));
}
try {
    const all = workspace.windowList ? workspace.windowList() : workspace.clientList();
    const shown = all.filter(w => w.managed && !w.deleted && !w.specialWindow && !w.popupWindow
                             && !w.minimized && !w.hidden && w.pid !== %(kwin)d);
    shown.sort((a, b) => a.stackingOrder - b.stackingOrder);
    report({windows: shown.map(w => {
        const drawn = w.clientGeometry || w.bufferGeometry;
        const title = w.captionNormal !== undefined ? w.captionNormal
                                                     : w.caption.replace(/ <[0-9]+>$/, "");
        return {title: title, caption: w.caption, x: Math.round(drawn.x), y: Math.round(drawn.y),
                width: Math.round(drawn.width), height: Math.round(drawn.height),
                active: w.active, modal: w.modal,
                transientFor: w.transientFor ? w.transientFor.caption : null,
                frame: [w.frameGeometry.x, w.frameGeometry.y, w.frameGeometry.width,
                        w.frameGeometry.height]};
    })});
} catch (error) {
    report({error: String(error)});
}
"""

_reports = []
_scripts = 0


def _received(connection, sender, path, interface, method, parameters, invocation):
    _reports.append(parameters.unpack()[0])
    invocation.return_value(None)


@functools.cache
def _bus():
    """The session's bus, with the object that KWin's scripts report to."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.register_object(_PATH, _NODE.interfaces[0], _received)
    return bus


def _call(path, interface, method, arguments=None):
    reply = _bus().call_sync("org.kde.KWin", path, interface, method, arguments, None,
                             Gio.DBusCallFlags.NONE, 10000, None)
    return reply.unpack() if reply else ()


def _kwin_log():
    try:
        with open(os.path.join(os.environ["XDG_RUNTIME_DIR"], "kwin", "log")) as log:
            return log.read()[-4000:]
    except OSError as error:
        return str(error)


def _run_script(source):
    """What a KWin script that calls report() once sends, as loaded from JSON."""
    global _scripts
    _scripts += 1
    _reports.clear()
    name = f"morvel-{os.getpid()}-{_scripts}"
    with tempfile.NamedTemporaryFile("w", suffix=".js", dir=os.environ["XDG_RUNTIME_DIR"],
                                     delete=False) as file:
        file.write(source)
    try:
        number = _call("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                       GLib.Variant("(ss)", (file.name, name)))[0]
        if number < 0:
            raise RuntimeError(f"KWin did not load the script {name}")
        try:
            for path in (f"/Scripting/Script{number}", f"/{number}"):
                try:
                    _call(path, "org.kde.kwin.Script", "run")
                    break
                except GLib.Error as error:
                    if "UnknownObject" not in error.message:
                        raise
            else:
                raise RuntimeError(f"KWin has no object for the script {name}")
            # The report comes as a call to this process, handled by the main loop; a script
            # that ran ends with one, even on an error of its own.
            expired = []
            timer = GLib.timeout_add(10000, lambda: expired.append(True))
            while not _reports and not expired:
                GLib.MainContext.default().iteration(True)
            if not expired:
                GLib.source_remove(timer)
            if not _reports:
                raise RuntimeError("KWin's script sent nothing; KWin's log:\n" + _kwin_log())
            return json.loads(_reports.pop())
        finally:
            _call("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                  GLib.Variant("(s)", (name,)))
    finally:
        os.unlink(file.name)


def _kwin_pid():
    reply = _bus().call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                             GLib.Variant("(s)", ("org.kde.KWin",)), None, Gio.DBusCallFlags.NONE,
                             10000, None)
    return reply.unpack()[0]


def _kwin_windows():
    """The program's windows as KWin holds them, back to front, with what KWin says of their
    modality, whose transient they are, the title it shows and its own frame around them."""
    source = _SCRIPT % {"service": json.dumps(_bus().get_unique_name()), "path": json.dumps(_PATH),
                        "interface": json.dumps(_INTERFACE), "kwin": _kwin_pid()}
    answer = _run_script(source)
    if "error" in answer:
        raise RuntimeError("KWin's script failed: " + answer["error"])
    return answer["windows"]


def windows():
    """The program's windows, back to front: title, the rectangle it draws and whether KWin gives
    it the keyboard."""
    keys = ("title", "x", "y", "width", "height", "active")
    return [{key: w[key] for key in keys} for w in _kwin_windows()]


def _output():
    """Where KWin's screen lies on the X server: x, y, width, height of its window there."""
    window = xsession.xdotool("search", "--pid", str(_kwin_pid()))[0]
    geometry = xsession.xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in geometry)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def screenshot(path):
    """A PNG of KWin's whole screen at `path`."""
    xsession.screen(_output()).save(path)


def click(x, y):
    """Real input: a left click at (x, y) on KWin's screen."""
    left, top, _, _ = _output()
    xsession.click(left + x, top + y)


def drag(start, end):
    """Real input: the left button pressed at `start` on KWin's screen, moved in steps to `end`
    and released there."""
    left, top, _, _ = _output()
    xsession.drag((left + start[0], top + start[1]), (left + end[0], top + end[1]))


def key(name):
    """Real input: the key of the X keysym `name` pressed and released."""
    xsession.key(name)
