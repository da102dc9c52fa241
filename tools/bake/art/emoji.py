"""The Fluent emoji, which are our animals, foods and props, as images."""

import functools
import io
import json
import mmap

from PIL import Image

from bake.jobs import NODE_MODULES, run

_COLLECTION = NODE_MODULES / "@iconify-json/fluent-emoji/icons.json"


def load(name, size):
    """The emoji without its margin, the longer side `size` pixels long."""
    # Their filters leave jagged edges, so they are drawn too large; in steps, so that similar sizes share a drawing.
    image = _draw(name, next((step for step in (128, 256, 512) if step >= size * 1.7), 768))
    scale = size / max(image.size)
    return image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)


@functools.cache
def _draw(name, size):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">{_body(name)}</svg>'
    image = Image.open(io.BytesIO(run("rsvg-convert", "--width", size, stdin=svg.encode()))).convert("RGBA")
    return image.crop(image.getchannel("A").point(lambda alpha: alpha > 24).getbbox())


def _body(name):
    # The collection is 100 MB of JSON: finding one entry is far quicker than parsing all.
    with open(_COLLECTION, "rb") as file, mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ) as text:
        key = f'\n\t\t"{name}": '.encode()
        start = text.find(key)
        if start < 0:
            raise KeyError(f"there is no emoji named {name}")
        return json.loads(text[start + len(key):text.find(b"\n\t\t}", start)] + b"}")["body"]
