#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started from a desktop whose session manager is gone: it opens its window at once,
# stays, and ends with status 0 when the player closes it with Ctrl+Q. Run it inside on-xvfb.
# Usage: stalesession.sh PROGRAM [ARGUMENT...]
set -u
SESSION_MANAGER="local/gone:@/tmp/.ICE-unix/0,unix/gone:/tmp/.ICE-unix/0,tcp/127.0.0.1:1" "$@" &
program=$!
if ! timeout 5 xdotool search --sync --onlyvisible --name '^Morvel$' >/dev/null; then
    echo "FAIL the window did not open within 5 s"
    kill "$program" 2>/dev/null
    exit 1
fi
sleep 1
if ! kill -0 "$program" 2>/dev/null; then
    echo "FAIL the program ended by itself"
    exit 1
fi
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Morvel$' | head -1)"
xdotool key ctrl+q
wait "$program"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL Ctrl+Q ended the program with status $status"
    exit 1
fi
echo "ok"
