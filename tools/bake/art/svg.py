"""Draws SVG with two shorthands of our own.

Gradients are written in place: fill="down(#fff, #f80)", "across(...)" or "radial(...)"; a stop may give its position
("#f80 0.3"). <emoji name="owl" x="32" y="32" size="60"/> centres an emoji on a point, or with stand="1" stands it
there. It also takes flip="1", turn="degrees clockwise", outline="width" and wash="#rrggbbaa".
"""

import base64
import io
import math
import re

from PIL import Image, ImageOps

from bake.art import emoji, raster
from bake.jobs import CONTENT, ROOT, load_yaml, run

ART = CONTENT / "art"
PALETTE = load_yaml(ART / "palette.yaml")
INK = PALETTE["colours"]["ink"]
# What every drawing depends on besides its own text. The lock file stands for the emoji and the fonts.
INPUTS = [ART / "palette.yaml", ART / "shapes.svg", ART / "fonts.conf", ROOT / "package-lock.json"]

_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "radial": ("radialGradient", ""),
}


def draw(body, size, density):
    """The image of SVG elements on a canvas of `size` design pixels. They can <use> what shapes.svg defines."""
    width, height = size
    body = re.sub(r"<emoji (.*?)/>", lambda match: _emoji_element(match[1], density), body, flags=re.S)
    document = (ART / "shapes.svg").read_text(encoding="utf-8")
    document = document.replace("<svg ", f'<svg viewBox="0 0 {width} {height}" ', 1).replace("</svg>", body + "</svg>")
    png = run("env", f"FONTCONFIG_FILE={ART / 'fonts.conf'}", "rsvg-convert", "--unlimited",
              "--width", round(width * density), "--height", round(height * density),
              stdin=_with_gradients(document).encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def element(tag, **attributes):
    """An empty element. Underscores in attribute names become hyphens, and attributes that are None are left out."""
    written = (f'{name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
               for name, value in attributes.items() if value is not None)
    return f"<{tag} {' '.join(written)}/>"


def _with_gradients(document):
    definitions = []

    def define(match):
        tag, direction = _GRADIENTS[match[1]]
        stops = [stop.split() for stop in match[2].split(",")]
        written = "".join(element("stop", stop_color=colour, offset=at[0] if at else index / (len(stops) - 1))
                          for index, (colour, *at) in enumerate(stops))
        definitions.append(f'<{tag} id="gradient{len(definitions)}" {direction}>{written}</{tag}>')
        return f'"url(#gradient{len(definitions) - 1})"'

    document = re.sub(r'"(down|across|radial)\((.*?)\)"', define, document)
    return document.replace("</defs>", "".join(definitions) + "</defs>", 1)


def _emoji_element(text, density):
    given = dict(re.findall(r'(\w+)="(.*?)"', text))
    x, y, size, turn, outline = (float(given.get(name, 0)) for name in ("x", "y", "size", "turn", "outline"))
    image = emoji.load(given["name"], size * density * (2 if turn else 1))
    if "flip" in given:
        image = ImageOps.mirror(image)
    if turn:
        image = image.rotate(-turn, Image.BICUBIC, expand=True)
        image = image.crop(image.getchannel("A").getbbox())
        image = ImageOps.contain(image, (round(size * density),) * 2, Image.LANCZOS)
    if "wash" in given:
        image = raster.washed(image, given["wash"])
    if "stand" in given:
        y -= image.height / density / 2
    if outline:
        image = raster.padded(image, math.ceil(outline * density))
        image = raster.outlined(image, outline * density, INK)

    png = io.BytesIO()
    image.save(png, "PNG", compress_level=1)
    # On whole pixels, or it would be blurred.
    left, top = round(x * density - image.width / 2), round(y * density - image.height / 2)
    href = "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()
    return element("image", x=left / density, y=top / density, width=image.width / density,
                   height=image.height / density, href=href)
