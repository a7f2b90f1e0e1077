# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen of sway as on-sway runs it: the windows as sway's tree has them (swaymsg, on
# SWAYSOCK), the pixels and the input through the X server that holds sway's one output, whose
# window lies at the X screen's top left, so that its pixels and sway's coordinates agree.

import json
import subprocess

import xsession


def _sway(kind):
    answer = subprocess.run(["swaymsg", "--raw", "--type", kind], capture_output=True, text=True,
                            check=True, timeout=10)
    return json.loads(answer.stdout)


def _tree():
    return _sway("get_tree")


def _views(node):
    """The views under `node`, back to front: the tiled ones, which do not overlap, under the
    floating ones, which sway keeps in the order it stacks them."""
    if "shell" in node:
        yield node
        return
    for child in node.get("nodes", []):
        yield from _views(child)
    for child in node.get("floating_nodes", []):
        yield from _views(child)


def windows():
    shown = []
    for view in _views(_tree()):
        if not view.get("visible"):
            continue
        # rect leaves out the title bar sway draws; window_rect, within it, the borders.
        rect, inner = view["rect"], view["window_rect"]
        shown.append({"title": view["name"] or "", "x": rect["x"] + inner["x"],
                      "y": rect["y"] + inner["y"], "width": inner["width"],
                      "height": inner["height"], "active": view["focused"]})
    return shown


def screenshot(path):
    outputs = [o["rect"] for o in _sway("get_outputs") if o.get("active")]
    right = max(o["x"] + o["width"] for o in outputs)
    bottom = max(o["y"] + o["height"] for o in outputs)
    subprocess.run(["import", "-window", "root", "-crop", f"{right}x{bottom}+0+0", "+repage",
                    path], check=True, timeout=30)


def click(x, y):
    xsession.click(x, y)


def key(name):
    xsession.key(name)
