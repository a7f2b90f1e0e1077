# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Waiting for what a test looks for: a condition that comes true, and a reading that holds still.

import time


def wait_until(condition, seconds=10):
    """What `condition` gives once it gives something, or None after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def settled(read, seconds=10):
    """What `read` gives once two readings a fifth of a second apart agree: compositors fade or
    zoom a new window in."""
    end, previous = time.monotonic() + seconds, None
    while time.monotonic() < end:
        now = read()
        if now and now == previous:
            return now
        previous = now
        time.sleep(0.2)
    return None
