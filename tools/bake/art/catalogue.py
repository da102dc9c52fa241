"""Reads the pictures that are written out in content/art/: stickers.yaml and the drawings in pictures/."""

from string import Template

from bake.art.picture import Picture
from bake.art.svg import ART, PALETTE, element
from bake.jobs import load_yaml


def stickers():
    for folder, group in load_yaml(ART / "stickers.yaml").items():
        for name, sticker in group["pictures"].items():
            sticker = {"emoji": sticker} if isinstance(sticker, str) else sticker
            yield _sticker(f"{folder}/{name}", {**group, **sticker})


def drawings():
    for file in sorted((ART / "pictures").glob("*.yaml")):
        for path, drawing in load_yaml(file).items():
            variants = {tone: {"tone": tone} for tone in drawing.get("tones", [])} | drawing.get("variants", {})
            for name, values in (variants or {"": {}}).items():
                yield _drawing(path.replace("*", name), drawing, {**drawing.get("values", {}), **(values or {})})


def _sticker(path, sticker):
    side, outline = sticker["size"], sticker["outline"]
    margin = outline + 1
    stands = sticker.get("stand")
    body = element("emoji", name=sticker["emoji"], x=side / 2, y=side - margin if stands else side / 2,
                   size=(side - 2 * margin) * sticker.get("scale", 1), stand=stands or None,
                   flip=sticker.get("flip") or None, turn=sticker.get("turn"), wash=sticker.get("wash"))
    return Picture(path, (side, side), body, outline)


def _drawing(path, drawing, values):
    colours = {**PALETTE["colours"], **PALETTE["tones"].get(values.get("tone"), {})}
    values = {name: Template(str(value)).substitute(colours) for name, value in values.items()}
    facts = {name: drawing[name] for name in ("outline", "density", "border", "pivot") if name in drawing}
    return Picture(path, drawing["size"], Template(drawing["draw"]).substitute({**colours, **values}), **facts)
