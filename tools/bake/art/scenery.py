"""The backgrounds of content/art/scenery/: opaque pictures that cover any screen from 4:3 to 24:10."""

from bake.art.layers import Painter
from bake.art.picture import Picture
from bake.art.svg import ART
from bake.jobs import load_yaml

SIZE = (1728, 960)
DENSITY = 1.25


def backgrounds():
    for file in sorted((ART / "scenery").glob("*.yaml")):
        for path, layers in load_yaml(file).items():
            yield Picture(path, SIZE, Painter(SIZE, path).paint(layers).body(), density=DENSITY)
