"""A small synthesiser: a recipe is a sum of layers, each a tone or a noise that is shaped over its length."""

from dataclasses import dataclass, replace
from typing import Any

import numpy as np

from . import score
from .mastering import RATE, fade

_HIGHEST = 12000
_HARMONICS = np.arange(1, 81)
_ODD = _HARMONICS[::2]
# Each wave's partials: their ratios to the pitch, and their strengths.
_WAVES = {
    "sine": ([1], [1]),
    "reed": ([1, 2, 3, 4], [1, 0.45, 0.2, 0.07]),
    "triangle": (_ODD[:8], 1 / _ODD[:8] ** 2),
    "square": (_ODD, 1 / _ODD),
    "saw": (_HARMONICS, 1 / _HARMONICS),
    "buzz": (_HARMONICS, 1 / _HARMONICS**0.5),
    "bell": ([1, 2, 2.76, 5.4], [1, 0.25, 0.35, 0.12]),
}
_FORMANTS = {"a": (800, 1250, 2700), "e": (550, 1900, 2600), "i": (300, 2300, 3100), "o": (500, 850, 2600),
             "u": (320, 700, 2400)}


@dataclass(frozen=True)
class Layer:
    """One strand of a sound. A curve is a number, or a list of values spread evenly over the layer's length."""

    wave: str = "sine"  # one of _WAVES, or "noise"
    jingle: str = ""  # a score of content/sound/jingles/ to play in place of a wave
    at: float = 0  # seconds
    length: float = 0.2
    gain: float = 1  # against the other layers, each of which peaks at 1
    pitch: Any = 440  # curve, Hz
    swell: Any = (0.3, 1, 0.9, 0.7, 0)  # curve of the volume
    decay: float = 0  # above 0: struck, and dying away this steeply, in place of the swell
    vibrato: Any = (0, 0)  # Hz, semitones
    tremolo: Any = (0, 0)  # Hz, depth from 0 to 1
    rough: float = 0  # 0 to 1: random flutter, for growls and crunches
    breath: float = 0  # noise mixed into a tone
    band: Any = None  # curve, Hz: keeps about an octave around it
    low: Any = None  # curve, Hz: keeps what is below it
    vowels: str = ""  # the mouth moves through these
    mouth: float = 1  # its size: 2 for a big animal, 0.5 for a small one
    notes: Any = (0,)  # the layer sounds once for each, this many semitones higher...
    every: float = 0  # ...and this many seconds apart


def render(layers, transpose=0, speed=1):
    """The mono sound of a recipe. Its noise is seeded, so a recipe always sounds the same."""
    random = np.random.RandomState(1)
    placed = []
    for layer in (Layer(**fields) for fields in layers):
        for index, note in enumerate(layer.notes):
            if layer.jingle:
                sound = score.play(score.JINGLES / f"{layer.jingle}.abc").mean(axis=1)
            else:
                sound = _note(replace(layer, length=layer.length / speed), 2 ** ((transpose + note) / 12), random)
            start = round((layer.at + index * layer.every) / speed * RATE)
            placed.append((start, sound * layer.gain / np.abs(sound).max()))
    mix = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        mix[start:start + len(sound)] += sound
    return mix[:, None]


def _note(layer, shift, random):
    time = np.arange(round(layer.length * RATE)) / RATE
    progress = time / layer.length
    flutter = layer.rough * _curve(random.uniform(-1, 1, 2 + int(layer.length * 140)), progress)
    sound = _noise(layer, shift, len(time), random)
    if layer.wave != "noise":
        bend = layer.vibrato[1] * np.sin(2 * np.pi * layer.vibrato[0] * time) + 2 * flutter
        pitch = _glide(layer.pitch, progress) * shift * 2 ** (bend / 12)
        sound = _tone(layer, shift, pitch, progress) + layer.breath * sound
    volume = np.exp(-layer.decay * progress) * (1 - progress**4) if layer.decay else _curve(layer.swell, progress)
    pulse = 1 - layer.tremolo[1] * (0.5 + 0.5 * np.cos(2 * np.pi * layer.tremolo[0] * time))
    return fade((sound * volume * pulse * (1 + 0.9 * flutter))[:, None], 0.002, 0.005)[:, 0]


def _tone(layer, shift, pitch, progress):
    """Summed partial by partial, so that nothing aliases and the filters can move freely."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    tone = np.zeros(len(pitch))
    for ratio, strength in zip(*_WAVES[layer.wave]):
        if ratio * pitch.min() < _HIGHEST:
            tone += strength * _response(layer, ratio * pitch, shift, progress) * np.sin(ratio * phase)
    return tone / tone.std()


def _noise(layer, shift, count, random):
    """Overlapping grains, each with the spectrum that the filters have at its moment."""
    hop = 256
    starts = np.arange(0, count + hop, hop)
    frequency = np.maximum(np.fft.rfftfreq(2 * hop, 1 / RATE), 1)
    spectra = _response(layer, frequency[None, :], shift, starts[:, None] / count)
    spectra = spectra * np.exp(2j * np.pi * random.rand(len(starts), hop + 1))
    grains = np.fft.irfft(spectra) * np.sin(np.linspace(0, np.pi, 2 * hop))
    noise = (grains[:-1, hop:] + grains[1:, :hop]).ravel()[:count]
    return noise / noise.std()


def _response(layer, frequency, shift, progress):
    """How much of a frequency the layer's filters let through at a point of its length."""
    gain = np.clip((_HIGHEST - frequency) / 4000, 0, 1)
    frequency = frequency / shift
    if layer.band:
        gain = gain * np.exp(-2 * np.log2(frequency / _glide(layer.band, progress)) ** 2)
    if layer.low:
        gain = gain / (1 + (frequency / _glide(layer.low, progress)) ** 3)
    if layer.vowels:
        formants = zip(*(_FORMANTS[vowel] for vowel in layer.vowels))
        centres = (_glide(formant, progress) / layer.mouth for formant in formants)
        gain = gain * sum(1 / (1 + (4 * (frequency / centre - centre / frequency)) ** 2) for centre in centres)
    return gain


def _curve(values, progress):
    values = np.atleast_1d(values)
    return np.interp(progress, np.linspace(0, 1, len(values)), values)


def _glide(frequencies, progress):
    return np.exp(_curve(np.log(frequencies), progress))
