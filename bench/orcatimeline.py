# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Orca screen reader spoke and when a player hears it, from its debug log (on-orca names
# it in ORCA_SPEECH) read with Orca's own time stamps; each utterance is timed by espeak-ng at
# Orca's default rate.

import dataclasses
import datetime
import functools
import os
import re
import subprocess
import tempfile
import wave

from orcalog import BRAILLE, SPEECH, LogTail

STAMPED = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$")
# Orca's one way to cut speech short, which stops what is said and drops what waits: at each key,
# and Orca 48 again as the focus moves.
INTERRUPT = "DEFAULT: Interrupting presentation"
# Orca's default rate, 50 of 100, reaches espeak-ng as about 175 words a minute: Orca makes it
# speech-dispatcher's rate 2, which the espeak-ng module puts 2 % of the way from its normal 170 to
# its top 449 (both Debian 12's and Debian 13's settings).
WORDS_PER_MINUTE = 175


@functools.cache
def spoken_seconds(text):
    """How long espeak-ng takes to say `text` at Orca's default rate: the length of its sound. The
    text goes in on standard input, so that one that begins with "-" is not taken for an option."""
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "said.wav")
        subprocess.run(["espeak-ng", "-s", str(WORDS_PER_MINUTE), "-w", path, "--stdin"],
                       input=text, text=True, check=True)
        with wave.open(path) as sound:
            return sound.getnframes() / sound.getframerate()


def seconds_of_day(hours, minutes, seconds):
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


@dataclasses.dataclass
class Event:
    at: float  # when Orca logged it, in seconds of the timeline's clock
    kind: str  # "speech", "braille" or "interrupt"
    text: str = ""
    seconds: float = 0.0  # of speech, how long it takes to say
    start: float = None  # of speech, when it begins to be heard; None if it never is


class Timeline:
    """Orca's log as it grows, on a clock that starts with the timeline: Orca stamps its lines
    with the time of day, which this clock reads too."""

    def __init__(self, path=None):
        self._log = LogTail(path or os.environ["ORCA_SPEECH"])
        self.events = []
        self._origin = self._time_of_day()

    def _time_of_day(self):
        now = datetime.datetime.now()
        return seconds_of_day(now.hour, now.minute, now.second + now.microsecond / 1e6)

    def _since_origin(self, time_of_day):
        seconds = time_of_day - self._origin
        return seconds + 86400 if seconds < -43200 else seconds  # past midnight

    def now(self):
        return self._since_origin(self._time_of_day())

    def update(self):
        """All events so far, the utterances scheduled as `schedule` says."""
        for line in self._log.new_lines():
            stamped = STAMPED.match(line)
            if not stamped:
                continue
            at = self._since_origin(seconds_of_day(*stamped.groups()[:3]))
            rest = stamped.group(4)
            speech, braille = SPEECH.search(rest), BRAILLE.search(rest)
            if speech:
                self.events.append(Event(at, "speech", speech.group(1),
                                         spoken_seconds(speech.group(1))))
            elif braille:
                self.events.append(Event(at, "braille", braille.group(1)))
            elif rest.startswith(INTERRUPT):
                self.events.append(Event(at, "interrupt"))
        schedule(self.events)
        return self.events

    def mark(self):
        """Where what comes next will begin."""
        return len(self.update())

    def speech(self, start, end=None):
        return [event for event in self.update()[start:end] if event.kind == "speech"]

    def said(self, mark, pattern):
        """The first utterance since `mark` that `pattern` finds, or None."""
        return next((event for event in self.speech(mark) if re.search(pattern, event.text)),
                    None)

    def silent(self, still=1.0):
        """Whether Orca has logged nothing for `still` seconds and, by the schedule, has said
        all it was given."""
        events = self.update()
        heard = [event.start + event.seconds for event in events
                 if event.kind == "speech" and event.start is not None]
        now = self.now()
        return (not events or now - events[-1].at >= still) and now >= max(heard, default=0)


def schedule(events):
    """Sets when each utterance begins to be heard. Orca hands every utterance to speech-dispatcher
    at its "message" priority, at which speech-dispatcher says them one after another in the
    order given, each once the one before has ended; only an interruption cancels the one being
    said and drops those still waiting. So an utterance begins when Orca logs it or when the one
    before it ends, whichever is later, and one that would begin after an interruption that came
    first is never heard. Orca logs an utterance a millisecond or so before it hands it over."""
    free = 0.0  # when the synthesiser has said all it was given
    waiting = []
    for event in events:
        if event.kind == "interrupt":
            for dropped in waiting:
                if dropped.start >= event.at:
                    dropped.start = None
            waiting = []
            free = min(free, event.at)
        elif event.kind == "speech":
            event.start = max(event.at, free)
            free = event.start + event.seconds
            waiting.append(event)
