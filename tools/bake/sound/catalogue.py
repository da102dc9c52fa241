"""Which files the sources in content/sound/ become, and how loud each kind is."""

from ..jobs import CONTENT, Job, copy_job, load_yaml
from . import score, synth
from .mastering import RATE, fade, master, trim

SOURCES = CONTENT / "sound"
INTRO_SCORE = score.JINGLES / "Intro.abc"
INTRO_SECONDS = 12

_MUSIC_LUFS = -19
_EFFECT_LUFS = -16
_VOICE_LUFS = -17


def jobs():
    for path in sorted((SOURCES / "music").glob("*.abc")):
        yield Job(f"Music/{path.stem}.ogg", _make_music, path.name, [path, score.SOUNDFONT])
    yield from _recipe_jobs("Sounds", "effects.yaml", _EFFECT_LUFS)
    yield from _recipe_jobs("CardSound", "voices.yaml", _VOICE_LUFS)
    yield copy_job("Licences/MuseScore-General-soundfont.txt", score.SOUNDFONT_NOTICE)


def write_intro_score(target):
    """Writes the intro video's sound track as Vorbis. A job that calls this lists INTRO_SCORE among its inputs."""
    master(target, fade(score.play(INTRO_SCORE)[:INTRO_SECONDS * RATE], 0.01, 1.5), _MUSIC_LUFS + 1)


def _recipe_jobs(folder, source, lufs):
    for name, recipe in load_yaml(SOURCES / source).items():
        jingles = [score.JINGLES / f"{layer['jingle']}.abc" for layer in recipe["layers"] if "jingle" in layer]
        inputs = [*jingles, score.SOUNDFONT] if jingles else []
        yield Job(f"{folder}/{name}.ogg", _make_sound, (recipe, lufs), inputs)


def _make_music(target, name):
    master(target, score.play_looped(SOURCES / "music" / name), _MUSIC_LUFS)


def _make_sound(target, recipe_and_lufs):
    recipe, lufs = recipe_and_lufs
    arguments = dict(recipe)
    lufs += arguments.pop("level", 0)
    master(target, trim(synth.render(**arguments)), lufs)
