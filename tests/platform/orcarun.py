# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The frame of every test under Orca: the program started, its window brought to the front once
# Orca has spoken it, the test's own part, and Ctrl+Q that must end the program; Orca's
# transcript printed whatever happens, before the program is killed should it still run.

import xsession
from atspiclient import check, ended_cleanly, exit_status, game_window, running, wait_until
from orcalog import OrcaLog


def play_under_orca(argv, play, transcript_from_window=False):
    """Runs play(orca, window, game), with the window on the accessibility bus and the game's X
    window; the transcript starts where Orca spoke the window if `transcript_from_window`. The
    checks' exit status."""
    orca = OrcaLog()
    transcript_from = 0
    with running(argv) as program:
        try:
            window = game_window()
            if window is None:
                return 1
            game = wait_until(xsession.game_window_id)
            xsession.xdotool("windowactivate", "--sync", game)
            check(orca.said(0, r"^Morvel frame") is not None, "Orca speaks the window")
            if transcript_from_window:
                transcript_from = max(orca.mark() - 1, 0)
            play(orca, window, game)
            xsession.key("ctrl+q")
            check(ended_cleanly(program), "Ctrl+Q ends the program")
        finally:
            orca.print_transcript(transcript_from)
    return exit_status()
