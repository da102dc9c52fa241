"""Brings a sound to its loudness, encodes it, and refuses it unless the decoded file is clean."""

import numpy as np

from ..jobs import run

RATE = 44100

_CEILING_DB = -2.5  # leaves room for the encoder's overshoot
_HIGHEST_PEAK_DB = -1
_HIGHEST_EDGE = 0.01
_HIGHEST_OFFSET = 0.002
_LOUDNESS_TOLERANCE = 1.5


def master(target, sound, lufs):
    """Writes the sound as Vorbis. Both ends are brought to rest, so a loop is clean even if it restarts late."""
    sound = _filter(sound, "highpass 30")
    for _ in range(2):  # limiting takes back a little of the gain
        sound = _limit(sound * _amplitude(lufs - loudness(sound)))
    pcm = np.round(fade(sound, 0.002, 0.008) * 32767).astype("<i2").tobytes()
    channels = sound.shape[1]
    run("oggenc", "-Q", "-r", "-C", channels, "-R", RATE, "-q", 5, "--serial", 1, "-o", target, "-", stdin=pcm)
    check(decode(target, channels), lufs)


def decode(path, channels):
    return np.frombuffer(run("oggdec", "-Q", "-R", "-o", "-", path), "<i2").reshape(-1, channels) / 32768


def check(sound, lufs):
    """Raises if the sound nears clipping, clicks where it starts, stops or loops, or misses its loudness."""
    measures = {
        "peak": (np.abs(sound).max(), _amplitude(_HIGHEST_PEAK_DB)),
        "click at an end": (np.abs(sound[[0, -1]]).max(), _HIGHEST_EDGE),
        "offset": (np.abs(sound.mean(axis=0)).max(), _HIGHEST_OFFSET),
        "loudness error": (abs(loudness(sound) - lufs), _LOUDNESS_TOLERANCE),
    }
    faults = [f"{name} {value:.3f} exceeds {most:.3f}" for name, (value, most) in measures.items() if not value <= most]
    if faults:
        raise RuntimeError(", ".join(faults))


def loudness(sound):
    """In LUFS, ungated: of the whole for music, of the loudest 0.2 s for a short sound."""
    weighted = _filter(sound, "highpass 38 0.5q treble 4 1500 0.707q")
    power = (weighted**2).sum(axis=1)
    window = RATE // 5
    mean = power.mean() if len(sound) > 10 * RATE else _moving_mean(np.pad(power, window), window).max()
    return 10 * np.log10(mean) - 0.691


def fade(sound, seconds_in, seconds_out):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, np.minimum(time / seconds_in, time[::-1] / seconds_out))
    return sound * np.sin(ramp * np.pi / 2)[:, None] ** 2


def trim(sound):
    """Without the inaudible end of its ring, and with a moment of rest before it for the encoder's pre-echo."""
    level = np.abs(sound).max(axis=1)
    end = np.flatnonzero(level > level.max() * _amplitude(-54))[-1]
    return np.pad(sound[:end], ((RATE // 100, RATE // 50), (0, 0)))


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def _filter(sound, effects):
    headroom = 4 * np.abs(sound).max()  # sox works in whole numbers, and would clip
    layout = ("-t", "f32", "-r", RATE, "-c", sound.shape[1], "-")
    raw = run("sox", "-D", *layout, *layout, *effects.split(), stdin=(sound / headroom).astype(np.float32).tobytes())
    return np.frombuffer(raw, np.float32).reshape(sound.shape) * headroom


def _moving_mean(values, window):
    sums = np.cumsum(values, dtype=float)
    return (sums[window:] - sums[:-window]) / window


def _limit(sound):
    """Ducks smoothly around each peak above the ceiling."""
    block = 128
    level = np.pad(np.abs(sound).max(axis=1), (block, 2 * block - len(sound) % block))
    peaks = level.reshape(-1, block).max(axis=1)
    needed = 1 / np.maximum(1, np.maximum(peaks[:-1], peaks[1:]) / _amplitude(_CEILING_DB))
    return sound * np.interp(np.arange(len(sound)), np.arange(len(needed)) * block, needed)[:, None]
