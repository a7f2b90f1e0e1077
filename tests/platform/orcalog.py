# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Orca screen reader spoke and put on the braille line, and the events it was sent, read
# from its debug log (on-orca names it in ORCA_SPEECH) as it grows.

import dataclasses
import os
import re
import time

from waiting import wait_until

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$")
# The part of the braille line that a display of Orca's default width shows, on the log's next
# line: it begins at the focused object.
VISIBLE = re.compile(r"VISIBLE:  '(.*)', cursor=\d+")
# An event as Orca takes it up, by its type, the role of its source and its first detail (the
# last "(detail1, detail2, any data)" of the line: a name may hold parentheses). Orca 43 writes
# "type for [role | name]" then; Orca 48 "Dequeueing type for [role: 'name']".
EVENT = re.compile(r"EVENT MANAGER: (?:Dequeueing (\S+) for \[([^:\]]*):|(\S+) for \[([^|\]]*) \|)"
                   r".*\((-?\d+), -?\d+, ")


class LogTail:
    """The lines a growing log has gained since the last reading, each whole."""

    def __init__(self, path):
        self.path = path
        self._read = 0  # bytes

    def new_lines(self):
        with open(self.path, "rb") as log:
            log.seek(self._read)
            data = log.read()
        complete = data[:data.rfind(b"\n") + 1]
        self._read += len(complete)
        return complete.decode(errors="replace").splitlines()


@dataclasses.dataclass
class Event:
    kind: str  # "object:state-changed:showing", ...
    role: str  # of its source, as Orca names it: "notification", "label", ...
    detail: int


@dataclasses.dataclass
class Entry:
    when: float  # when it was first read, in seconds of time.monotonic()
    kind: str  # "speech" or "braille"
    text: str
    shown: str = None  # of a braille line, the part a display shows


class OrcaLog:
    """Orca's speech and braille lines in order, each stamped with the time it was first read;
    apart, the events Orca was sent, in the order they came."""

    def __init__(self, path=None):
        self._log = LogTail(path or os.environ["ORCA_SPEECH"])
        self.entries = []
        self.events = []
        self._after_braille = False  # whether the last line read was a braille line

    def update(self):
        """All entries so far."""
        now = time.monotonic()
        for line in self._log.new_lines():
            speech, braille = SPEECH.search(line), BRAILLE.search(line)
            visible, event = VISIBLE.search(line), EVENT.search(line)
            if event:
                kind, role = event.group(1) or event.group(3), event.group(2) or event.group(4)
                self.events.append(Event(kind, role, int(event.group(5))))
            if speech:
                self.entries.append(Entry(now, "speech", speech.group(1)))
            elif braille:
                self.entries.append(Entry(now, "braille", braille.group(1)))
            elif visible and self._after_braille:
                self.entries[-1].shown = visible.group(1)
            self._after_braille = braille is not None and speech is None
        return self.entries

    def mark(self):
        """Where what comes next will begin."""
        return len(self.update())

    def since(self, mark, kind):
        return [entry for entry in self.update()[mark:] if entry.kind == kind]

    def find(self, mark, kind, pattern, seconds=10):
        """The first entry of `kind` since `mark` that `pattern` finds, waiting for it."""
        return wait_until(lambda: next((entry for entry in self.since(mark, kind)
                                        if re.search(pattern, entry.text)), None), seconds)

    def said(self, mark, pattern, seconds=10):
        return self.find(mark, "speech", pattern, seconds)

    def shown(self, mark, pattern, seconds=10):
        return self.find(mark, "braille", pattern, seconds)

    def settled(self, still=1.0, seconds=15):
        """Waits until Orca has said and shown nothing new for `still` seconds."""
        def quiet():
            entries = self.update()
            return not entries or time.monotonic() - entries[-1].when >= still
        return wait_until(quiet, seconds)

    def print_transcript(self, start=0):
        """What Orca spoke (S) and showed on the braille line (B) from the entry `start` on, with
        seconds since it, and the part a braille display showed."""
        print("What Orca spoke (S) and showed on the braille line (B), with seconds since the "
              "start:")
        entries = self.update()[start:]
        for entry in entries:
            print("  %6.1f %s %s%s" % (entry.when - entries[0].when,
                                       "S" if entry.kind == "speech" else "B", entry.text,
                                       "   [shown: %s]" % entry.shown if entry.shown else ""))
