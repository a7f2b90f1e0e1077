#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started from a desktop whose session manager is gone: it opens its window at once,
# stays, answering the player, and ends with status 0 when the player closes it with Ctrl+Q. Run
# it inside on-xvfb.
# Usage: stalesession.sh PROGRAM [ARGUMENT...]
set -u
SESSION_MANAGER="local/gone:@/tmp/.ICE-unix/0,unix/gone:/tmp/.ICE-unix/0,tcp/127.0.0.1:1" "$@" &
program=$!

fail() {
    echo "FAIL $1"
    kill "$program" 2>/dev/null
    exit 1
}

activate_game() {
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Morvel$' | head -1)"
}

if ! timeout 5 xdotool search --sync --onlyvisible --name '^Morvel$' >/dev/null; then
    fail "the window did not open within 5 s"
fi
# Once its window is open the program answers the player: F1 lists the keys.
activate_game
xdotool key F1
if ! timeout 10 xdotool search --sync --onlyvisible --name '^Keys$' >/dev/null; then
    fail "F1 did not list the keys"
fi
if ! kill -0 "$program" 2>/dev/null; then
    echo "FAIL the program ended by itself"
    exit 1
fi
activate_game
xdotool key ctrl+q
wait "$program"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL Ctrl+Q ended the program with status $status"
    exit 1
fi
echo "ok"
