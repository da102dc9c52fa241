"""The intro video: a hedgehog wakes at dawn, marches through the lands gathering friends, and raises the name."""

import math
import random
import subprocess

from PIL import Image, ImageChops, ImageDraw

from bake.art import svg
from bake.jobs import Job, load_yaml
from bake.sound.catalogue import INTRO_SCORE, write_intro_score

_SIZE = (1280, 720)
_FPS = 30
_GROUND = 590
_WALKING_SPEED = 230
_WIPE_SECONDS = 0.4
_DROP_SECONDS = 0.35
_CONFETTI = [svg.PALETTE["tones"][tone]["mid"] for tone in ("red", "gold", "green", "purple", "orange", "cream")]


def job(pictures):
    script = load_yaml(svg.ART / "intro.yaml")
    paths = [*(stage["background"] for stage in script["stages"]), *(one["picture"] for one in script["parade"]),
             *script["extras"].values()]
    return Job("Video/Intro.ogv", _bake, (script, {path: pictures[path] for path in paths}), [*svg.INPUTS, INTRO_SCORE])


def _bake(target, recipe):
    film = _Film(*recipe)
    score = target.with_name("score.ogg")
    write_intro_score(score)
    command = ["ffmpeg", "-loglevel", "error", "-f", "rawvideo", "-pixel_format", "rgb24", "-framerate", str(_FPS),
               "-video_size", "{}x{}".format(*_SIZE), "-i", "-", "-i", score, "-c:v", "libtheora", "-q:v", "8",
               "-g", "60", "-pix_fmt", "yuv420p", "-c:a", "copy", target]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for frame in range(film.script["seconds"] * _FPS):
            encoder.stdin.write(film.frame(frame / _FPS).tobytes())
    if encoder.returncode != 0:
        raise RuntimeError("ffmpeg failed")


def _progress(time, start, seconds):
    return min(1, max(0, (time - start) / seconds))


def _smooth(t):
    return t * t * (3 - 2 * t)


def _overshoot(t):
    return 1 + 3.2 * (t - 1) ** 3 + 2.2 * (t - 1) ** 2


def _put(frame, image, at, width, squash=1, turn=0, opacity=1, stand=False):
    """Draws an image `width` wide, centred on a point or standing on it."""
    size = round(width / squash), round(width * squash * image.height / image.width)
    if min(size) < 1:
        return
    image = image.resize(size, Image.BICUBIC).rotate(turn, Image.BICUBIC, expand=True)
    mask = image.getchannel("A").point(lambda alpha: alpha * opacity)
    middle = at[1] - size[1] / 2 if stand else at[1]
    frame.paste(image, (round(at[0] - image.width / 2), round(middle - image.height / 2)), mask)


class _Film:
    """Draws the frame of any moment from the script, content/art/intro.yaml."""

    def __init__(self, script, pictures):
        self.script = script
        backgrounds = {stage["background"] for stage in script["stages"]}
        self._images = {path: picture.draw(1 if path in backgrounds else None)
                        for path, picture in pictures.items()}
        self._extras = {name: self._images[path] for name, path in script["extras"].items()}

    def frame(self, time):
        frame = self._scenery(time)
        since_finale = time - self.script["finale"]
        if since_finale > 0:
            self._name(frame, since_finale)
        self._parade(frame, time)
        if since_finale > 0:
            self._confetti(frame, since_finale)
        return self._dawn(frame, time)

    def _scenery(self, time):
        """Each land slides past; the next opens in a circle."""
        index = max(index for index, stage in enumerate(self.script["stages"]) if stage["from"] <= time)
        frame = self._stage(index, time)
        wipe = _progress(time, self.script["stages"][index]["from"], _WIPE_SECONDS)
        if index > 0 and wipe < 1:
            radius = 1500 * wipe
            circle = (_SIZE[0] - radius, _GROUND - radius, _SIZE[0] + radius, _GROUND + radius)
            mask = Image.new("L", _SIZE)
            ImageDraw.Draw(mask).ellipse(circle, fill=255)
            frame = Image.composite(frame, self._stage(index - 1, time), mask)
            ImageDraw.Draw(frame).ellipse(circle, outline="white", width=14)
        return frame

    def _stage(self, index, time):
        stage = self.script["stages"][index]
        image = self._images[stage["background"]]
        walked = min(time, self.script["finale"]) - max(stage["from"], self.script["march"])
        spare = image.width - _SIZE[0]
        # The last land comes to rest in its middle.
        last = stage is self.script["stages"][-1]
        start = spare / 2 - (self.script["finale"] - stage["from"]) * _WALKING_SPEED if last else 0
        left, top = round(min(spare, start + max(0, walked) * _WALKING_SPEED)), stage["road"] - _GROUND
        return image.crop((left, top, left + _SIZE[0], top + _SIZE[1])).convert("RGB")

    def _parade(self, frame, time):
        script = self.script
        x = 640 + 500 * _smooth(_progress(time, script["march"], script["finale"] - script["march"] - 0.5))
        for place, animal in enumerate(script["parade"]):
            x -= animal["size"] * 0.46 * (place > 0)
            fall = _progress(time, animal["joins"] - _DROP_SECONDS, _DROP_SECONDS)
            if fall > 0:
                lift, squash, turn = self._gait(time, place)
                lift += 760 * (1 - fall ** 2)
                _put(frame, self._extras["shadow"], (x, _GROUND - 6), animal["size"] * 0.95 * max(0, 1 - lift / 400))
                if place == 0:
                    raised = _overshoot(_progress(time, script["march"] - 0.6, 0.4))
                    _put(frame, self._extras["flag"], (x + 34, _GROUND - lift - 62), 120 * raised,
                         turn=turn * 2 - 6, stand=True)
                _put(frame, self._images[animal["picture"]], (x, _GROUND - lift), animal["size"], squash, turn,
                     stand=True)
                landed = _progress(time, animal["joins"], 0.4)
                for side in (-1, 1) if place > 0 and 0 < landed < 1 else ():
                    _put(frame, self._extras["smoke"], (x + side * (40 + 60 * landed), _GROUND - 14 - 16 * landed),
                         36 + 40 * landed, opacity=1 - landed)
            x -= animal["size"] * 0.46

    def _gait(self, time, place):
        """An animal's height above the ground, its squash and its tilt."""
        beat, march, finale = self.script["beat"], self.script["march"], self.script["finale"]
        if time < march - beat * 1.5:
            return 0, 0.9 + 0.025 * math.sin(time * 6), 0
        if time < march:
            jump = math.sin(math.pi * _progress(time, march - beat * 1.5, beat * 1.5))
            return 110 * jump, 0.9 + 0.2 * jump, 10 * jump
        if time < finale:
            hop = abs(math.sin(math.pi * time / beat))
            return 30 * hop, 0.93 + 0.12 * hop, 6 * math.sin(math.pi * (time / beat + place))
        # A cheer runs down the line, twice.
        cheer = max(math.sin(math.pi * _progress(time, finale + start + place * 0.07, 0.55)) for start in (0, 1.5))
        return 70 * cheer, 1 + 0.08 * cheer + 0.015 * math.sin(time * 6 + place), 8 * cheer

    def _name(self, frame, time):
        middle = (_SIZE[0] / 2, 205)
        burst = _progress(time, 0, 0.9)
        _put(frame, self._extras["rays"], middle, 700 * _smooth(burst), turn=time * -14)
        for index in range(12 if burst < 1 else 0):
            angle, reach = index / 12 * math.tau, 1 - (1 - burst) ** 3
            at = middle[0] + 600 * reach * math.cos(angle), middle[1] + 300 * reach * math.sin(angle)
            _put(frame, self._extras["star"], at, 80 * (1 - burst ** 3), turn=burst * 200)
        _put(frame, self._extras["logo"], middle, 800 * _overshoot(_progress(time, 0, 0.45)))

    def _confetti(self, frame, time):
        chance, draw = random.Random(1), ImageDraw.Draw(frame)
        for _ in range(110):
            phase = chance.uniform(0, math.tau)
            x = chance.uniform(0, _SIZE[0]) + 26 * math.sin(time * 3 + phase)
            y = chance.uniform(-420, -20) + time * chance.uniform(300, 440)
            spin = phase + time * chance.uniform(4, 8)
            ax, ay = 11 * math.cos(spin), 11 * math.sin(spin)
            bx, by = -6 * math.sin(spin), 6 * math.cos(spin * 1.3)
            corners = [(x + a * ax + b * bx, y + a * ay + b * by) for a, b in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
            draw.polygon(corners, chance.choice(_CONFETTI))

    def _dawn(self, frame, time):
        """Night lifts while the camera draws back from the sleeper."""
        if time >= self.script["march"]:
            return frame
        away = _smooth(_progress(time, 0.5, self.script["march"] - 0.5))
        width, height = (side * (0.6 + 0.4 * away) for side in _SIZE)
        left, top = (_SIZE[0] - width) / 2, (_SIZE[1] - height) * 0.8
        frame = frame.resize(_SIZE, Image.BICUBIC, (left, top, left + width, top + height))
        light = [_progress(time, 0, 0.3) * (night + (255 - night) * _smooth(_progress(time, delay, 1.1)))
                 for night, delay in ((70, 0.2), (80, 0.5), (160, 0.8))]
        return ImageChops.multiply(frame, Image.new("RGB", _SIZE, tuple(map(round, light))))
