"""Makes labelled contact sheets of the baked pictures, one for each folder."""

import argparse
import math
from collections import defaultdict
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont, ImageOps

from bake.art.picture import DEFAULT_DENSITY
from bake.jobs import load_yaml

_WIDTH = 1800
_GAP = 10
_LABEL_HEIGHT = 32
_LARGEST = (586, 330)


def _tile(share, path, facts, font):
    image = Image.open(share / f"{path}.webp").convert("RGBA")
    size = [round(side / facts.get("density", DEFAULT_DENSITY)) for side in image.size]
    image = ImageOps.contain(image, list(map(min, size, _LARGEST)), Image.LANCZOS)
    label = f"{path.rpartition('/')[2]}\n{size[0]}x{size[1]}{' sliced' if 'border' in facts else ''}"
    width = max(image.width, *(math.ceil(font.getlength(line)) for line in label.splitlines()))
    tile = Image.new("RGBA", (width, image.height + _LABEL_HEIGHT))
    tile.alpha_composite(image, ((width - image.width) // 2, 0))
    ImageDraw.Draw(tile).text((width / 2, image.height), label, "white", font, "ma", spacing=1, align="center")
    return tile


def _sheet(tiles):
    places, x, top, bottom = [], _GAP, _GAP, 0
    for tile in tiles:
        if x + tile.width > _WIDTH:
            x, top = _GAP, bottom
        places.append((x, top))
        x, bottom = x + tile.width + _GAP, max(bottom, top + tile.height + _GAP)
    sheet = Image.new("RGBA", (_WIDTH, bottom), "#6f93b4")
    for tile, place in zip(tiles, places):
        sheet.alpha_composite(tile, place)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("share", type=Path, help="the folder of baked resources")
    parser.add_argument("sheets", type=Path, help="the folder to write to")
    arguments = parser.parse_args()
    facts = load_yaml(arguments.share / "Pictures.yaml")
    font = ImageFont.truetype(str(arguments.share / "Fonts/Nunito-ExtraBold.ttf"), 12)

    folders = defaultdict(list)
    for file in sorted(arguments.share.rglob("*.webp")):
        path = file.relative_to(arguments.share).with_suffix("")
        folders[path.parts[0]].append(_tile(arguments.share, str(path), facts.get(str(path), {}), font))
    arguments.sheets.mkdir(parents=True, exist_ok=True)
    for folder, tiles in folders.items():
        _sheet(sorted(tiles, key=lambda tile: tile.height // 60)).save(arguments.sheets / f"{folder}.png")


if __name__ == "__main__":
    main()
