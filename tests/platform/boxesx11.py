#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the window manager shows the game and its boxes. The three About boxes, one after the
# other: each belongs to the game window (WM_TRANSIENT_FOR) and lies centred on it. With
# --screen-check, the game window and its frame lie on the screen wherever they fit there, and
# otherwise the title bar stays on the screen.
# Run it inside on-xvfb and on-openbox. Usage: boxesx11.py [--screen-check] PROGRAM [ARGUMENT...]

import re
import sys

import xsession
from atspiclient import check, exit_status, running, wait_until
from design import PLACES, middle
from xsession import client_rect, frame_rect, output


def active_window():
    return next(iter(xsession.xdotool("getactivewindow", check=False)), None)


def title(window):
    found = re.search(r'= "(.*)"', output("xprop", "-id", window, "WM_NAME"))
    return found.group(1) if found else None


def transient_for(window):
    found = re.search(r"window id # (0x[0-9a-f]+)",
                      output("xprop", "-id", window, "WM_TRANSIENT_FOR"))
    return int(found.group(1), 16) if found else None


def screen_size():
    found = re.search(r"dimensions:\s+(\d+)x(\d+)", output("xdpyinfo"))
    return int(found.group(1)), int(found.group(2))


def centre(rect):
    x, y, width, height = rect
    return x + width / 2, y + height / 2


def about_boxes(game):
    xsession.xdotool("mousemove", "--window", game, *map(str, middle(PLACES["About"])),
                     "click", "1")
    game_centre = centre(client_rect(game))

    def near_game(point):
        return max(abs(point[0] - game_centre[0]), abs(point[1] - game_centre[1])) <= 2
    for expected in ("About", "Morvel", "AAAAAAAARGH!!!"):
        box = wait_until(lambda: (lambda w: w if w and w != game and title(w) == expected
                                  else None)(active_window()))
        check(box is not None, "the box %r opens and is active" % expected)
        if box is None:
            return
        check(transient_for(box) == int(game),
              "the box %r belongs to the game window: WM_TRANSIENT_FOR %s, the game %s"
              % (expected, transient_for(box), game))
        centred = wait_until(lambda: near_game(centre(client_rect(box))), 3)
        check(centred is not None, "the box %r is centred on the game: its centre %s, the "
              "game's %s" % (expected, centre(client_rect(box)), game_centre))
        xsession.xdotool("windowfocus", "--sync", box, "key", "Return", check=False)
        check(wait_until(lambda: active_window() != box), "Return closes the box %r" % expected)


def on_the_screen(game):
    screen_width, screen_height = screen_size()

    def placed(frame):
        x, y, width, height = frame
        across = 0 <= x and x + width <= screen_width if width <= screen_width else x <= 0
        down = 0 <= y and y + height <= screen_height if height <= screen_height else y == 0
        return across and down

    # The window manager frames the window a little after it maps it, and the program places
    # the frame once it knows it.
    def framed():
        frame = frame_rect(game)
        return frame if frame[3] > client_rect(game)[3] else None
    check(wait_until(framed) is not None, "the window manager frames the window")
    wait_until(lambda: placed(frame_rect(game)), 3)
    x, y, width, height = frame_rect(game)
    print("     the frame: %d, %d, %d x %d on a %d x %d screen"
          % (x, y, width, height, screen_width, screen_height))
    if height <= screen_height:
        check(placed((x, y, width, height)), "the frame lies on the screen")
    else:
        check(placed((x, y, width, height)),
              "the frame's top, with the title bar, lies at the top of the screen")


def main():
    screen_check = sys.argv[1] == "--screen-check"
    with running(sys.argv[2:] if screen_check else sys.argv[1:]):
        game = wait_until(xsession.game_window_id)
        check(game is not None, "the game window is on the screen")
        if game is not None:
            xsession.xdotool("windowactivate", "--sync", game, check=False)
            (on_the_screen if screen_check else about_boxes)(game)
    return exit_status()


if __name__ == "__main__":
    sys.exit(main())
