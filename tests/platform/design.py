# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game window as its design lays it out, for the test scripts that look at the screen or give
# real input: its size in logical pixels, and where its elements lie, in twips (15 to a logical
# pixel) as left, top, width and height from the top left of what the program draws, below its
# own title bar where it draws one.

TWIPS = 15  # to a logical pixel

# What the program draws of the game window, without its own title bar and edge.
CLIENT_WIDTH, CLIENT_HEIGHT = 201, 449
# Where the program draws its own title bar: as wide as the client area, the bar's height above
# it, and the window's edge of one pixel around both.
BAR = 28
EDGE = 1
OUTER_WIDTH, OUTER_HEIGHT = CLIENT_WIDTH + 2 * EDGE, CLIENT_HEIGHT + BAR + 2 * EDGE
# The own title bar's buttons, 22 pixels wide, 2 apart and 6 from its right end: their middles
# from the bar's top left corner.
CLOSE_BUTTON = (CLIENT_WIDTH - 6 - 11, BAR // 2)
MINIMISE_BUTTON = (CLIENT_WIDTH - 6 - 22 - 2 - 11, BAR // 2)

PLACES = {
    "the board": (120, 120, 2850, 2805),
    "New Game": (120, 3000, 1695, 495),
    "About": (120, 3480, 1695, 375),
    "the score box": (1920, 3000, 975, 855),
    "Play as X": (120, 6240, 1335, 375),
    "Play as O": (1560, 6240, 1335, 375),
    "the frame AI": (120, 3960, 2775, 2175),
}
# The cells 1 to 9, row by row from the top left.
CELLS = {1: (120, 120, 735, 855), 2: (1080, 120, 735, 855), 3: (2040, 120, 855, 855),
         4: (120, 1200, 735, 735), 5: (1080, 1200, 735, 735), 6: (2040, 1200, 855, 735),
         7: (120, 2160, 735, 735), 8: (1080, 2160, 855, 735), 9: (2160, 2280, 735, 615)}
# A point of the top left cell near the window's corner, in pixels: beside a box centred on the
# game.
TOP_LEFT_CELL = (20, 12)
# The elements inside the frame "AI", placed from its top left.
IN_FRAME = {
    "the depth row's outline": (120, 240, 2535, 495),
    "the reply box's outline": (120, 720, 2535, 975),
    **{"depth %d" % depth: (120 + 240 * (depth - 1), 480, 255, 255) for depth in range(1, 9)},
}

# The inspector's window, as wide as its own title bar, and its printed lines' height at least.
INSPECTOR_WIDTH = 231
INSPECTOR_LINE = 16


def in_window(place):
    """A place inside the frame "AI" as a place in the window."""
    left, top, width, height = place
    return left + PLACES["the frame AI"][0], top + PLACES["the frame AI"][1], width, height


def pixels(place):
    """A place in twips in whole logical pixels: left, top, width, height."""
    return tuple(value // TWIPS for value in place)


def middle(place):
    """The middle of a place in twips, in logical pixels."""
    left, top, width, height = place
    return (left + width // 2) // TWIPS, (top + height // 2) // TWIPS
