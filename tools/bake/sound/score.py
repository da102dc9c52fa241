"""Plays ABC scores on the instruments of the soundfont."""

import math
import re
import tempfile
from pathlib import Path

import numpy as np

from ..jobs import CONTENT, run
from .mastering import RATE

JINGLES = CONTENT / "sound" / "jingles"
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
SOUNDFONT_NOTICE = Path("/usr/share/doc/musescore-general-soundfont-small/copyright")

_TICKS_PER_WHOLE_NOTE = 4 * 480
_PLAYER_SETTINGS = ("synth.dynamic-sample-loading=1", "synth.chorus.active=0", "synth.reverb.room-size=0.55",
                    "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7")


def play(path):
    """The score in stereo, with its last notes ringing out."""
    return _perform(path)[0]


def play_looped(path):
    """The score cut at its last bar line, with what rings on past that laid over its beginning."""
    sound, last_tick = _perform(path)
    text = path.read_text(encoding="utf-8")
    beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", text, re.M).groups())
    count, note, per_minute = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", text, re.M).groups())
    bars = math.ceil(last_tick / _TICKS_PER_WHOLE_NOTE * unit / beats - 0.01)
    length = round(bars * beats / unit * note / count * 60 / per_minute * RATE)
    loop, tail = sound[:length], sound[length:]
    loop[:len(tail)] += tail
    return loop


def _perform(path):
    with tempfile.TemporaryDirectory() as scratch:
        midi, raw = Path(scratch) / "score.mid", Path(scratch) / "score.raw"
        report = run("abc2midi", path, "-o", midi).decode()
        if re.search("Error|Warning", report):
            raise RuntimeError(f"{path.name}: {report}")
        settings = [word for setting in _PLAYER_SETTINGS for word in ("-o", setting)]
        run("fluidsynth", "-niq", *settings, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi)
        # After a header, one line for each note: its first tick, its last, and more.
        notes = run("midi2abc", "-f", midi, "-midigram").decode().splitlines()[1:]
        last_tick = max(int(words[1]) for words in map(str.split, notes) if len(words) == 6)
        return np.fromfile(raw, np.float32).reshape(-1, 2), last_tick
