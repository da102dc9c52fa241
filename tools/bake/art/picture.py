"""A picture as SVG text with the facts about it, and the job that bakes it."""

from dataclasses import dataclass
from typing import Sequence

from bake.art import raster, svg
from bake.jobs import Job

DEFAULT_DENSITY = 2
_LOSSY_FROM_PIXELS = 1_000_000


@dataclass(frozen=True)
class Picture:
    """One resource. Lengths are design pixels; `outline` is drawn in ink around everything."""

    path: str
    size: Sequence[float]
    body: str
    outline: float = 0
    density: float = DEFAULT_DENSITY
    border: Sequence[float] = ()
    pivot: Sequence[float] = ()

    def draw(self, density=None):
        density = density or self.density
        image = svg.draw(self.body, self.size, density)
        if self.outline:
            image = raster.outlined(image, self.outline * density, svg.INK)
        return image

    def job(self, suffix=".webp"):
        return Job(self.path + suffix, _bake, self, svg.INPUTS)

    def facts(self):
        """What the game must be told in Pictures.yaml: whatever is not the default."""
        density = self.density if self.density != DEFAULT_DENSITY else None
        facts = {"density": density, "border": list(self.border), "pivot": list(self.pivot)}
        return {name: value for name, value in facts.items() if value}


def _bake(target, picture):
    image = picture.draw()
    raster.save(image, target, lossless=image.width * image.height < _LOSSY_FROM_PIXELS)
