"""The level map of content/art/level_map.yaml: ten floating islands joined by bridges, and the sky behind them."""

import math

from bake.art.layers import Painter, curve
from bake.art.picture import Picture
from bake.art.svg import ART, INK
from bake.jobs import load_yaml

SIZE = (1600, 720)
_SKY_SIZE = (4000, 960)
_LAND_MIDDLE = (800, 365)
_LAND_RADII = (745, 185)
_BRIDGE_Y = 380
_SCENE = ART.parent / "objects/Menu/Map/World.yaml"  # It puts the levels' icons on the roads.


def pictures():
    source = load_yaml(ART / "level_map.yaml")
    yield Picture("Map/sky", _SKY_SIZE, Painter(_SKY_SIZE, "sky").paint(source["sky"]).body(), density=1)
    regions, roads = source["regions"], load_yaml(_SCENE)["params"]
    for index, region in enumerate(regions):
        path = f"Map/region_{index + 1}"
        route = [(level["x"], level["y"]) for level in roads["even_road" if index % 2 else "odd_road"]]
        island = _Island(path, route, first=index == 0, last=index == len(regions) - 1)
        yield Picture(path, SIZE, island.paint(region).body(), density=1.5)


class _Island(Painter):
    """A painter with the further layers that an island is made of. It knows where the road runs."""

    def __init__(self, seed, route, first, last):
        super().__init__(SIZE, seed)
        levels = [(SIZE[0] / 2 + x, SIZE[1] / 2 - y) for x, y in route]
        self._bridges = [x for x, end in ((0, first), (SIZE[0], last)) if not end]
        self._road = [(75, _BRIDGE_Y)] * (not first) + levels + [(SIZE[0] - 75, _BRIDGE_Y)] * (not last)
        self._coast = [self._coast_point(step / 48 * math.tau) for step in range(48)]
        self._taken = []

    def land(self, fill, lip, rock):
        """The island itself: its top, the lip of turf around it and the rock below."""
        for count, margin, depth in ((6, 230, 190), (10, 130, 115)):
            crags = self.spread(count, (margin, SIZE[0] - margin))
            for x in crags[::2] + crags[1::2]:
                inward = 1 - abs(x / SIZE[0] * 2 - 1) ** 3
                self._crag(x, 525 + inward * depth * self.chance.uniform(0.8, 1), depth * 0.95, rock)
        coast = curve([*self._coast, self._coast[0]]) + "Z"
        self.add("path", d=coast, fill=lip, stroke=INK, stroke_width=3.5, transform="translate(0 22)")
        self.add("path", d=coast, fill=fill, stroke=lip, stroke_width=4)
        for x in self.spread(16, (220, SIZE[0] - 220)):
            radius = self.chance.uniform(40, 100)
            self.add("ellipse", cx=x, cy=self.chance.uniform(240, 490), rx=radius, ry=radius * 0.3, fill="#ffffff1c")

    def trail(self, fill, edge):
        """The road through the levels, and our halves of the bridges to the neighbours."""
        road = curve(self._road)
        self.add("path", d=road, fill="none", stroke=edge, stroke_width=54, transform="translate(0 2)")
        self.add("path", d=road, fill="none", stroke=fill, stroke_width=45)
        self.add("path", d=road, fill="none", stroke=edge, stroke_width=6, stroke_dasharray="1 17")
        for middle in self._bridges:
            self._bridge(middle)

    def pond(self, at, fill, shore):
        self.add("ellipse", cx=at[0], cy=at[1], rx=104, ry=40, fill=fill, stroke=shore, stroke_width=7)
        self.add("path", d=f"M{at[0] - 60} {at[1] - 8}h36m30 20h48m-20 -28h22", stroke="#ffffff90", stroke_width=4)
        self._taken.append((*at, 125))

    def grove(self, props, count, size):
        """A row of tall props along the far coast."""
        far_coast = [point for point in self._coast if point[1] < _LAND_MIDDLE[1]]
        for index, x in enumerate(self.spread(count, (130, SIZE[0] - 130))):
            y = min(far_coast, key=lambda point: abs(point[0] - x))[1] + self.chance.uniform(20, 42)
            self.prop(props[index % len(props)], x, y, self.chance.uniform(*size), True)

    def landmarks(self, props):
        """Props placed by hand, which later strewing keeps away from."""
        self.stand(props)
        self._taken += [(x, y - size * 0.3, size * 0.75) for _, x, y, size in props]

    def strew(self, props, count, size):
        """Small props wherever the land is free."""
        places = []
        while len(places) < count:
            x, y = self.chance.uniform(0, SIZE[0]), self.chance.uniform(250, SIZE[1])
            if self._is_free(x, y) and self._is_free(x, y - size[1] / 2):
                places.append((y, x))
        for index, (y, x) in enumerate(sorted(places)):
            self.prop(props[index % len(props)], x, y, self.chance.uniform(*size))

    def _crag(self, x, tip, half, fill):
        left = [(x - half, 420), (x - half * 0.8, tip - 75), (x - half * 0.45, tip - 48), (x - half * 0.22, tip - 6),
                (x, tip)]
        right = [(x + half * 0.2, tip - 8), (x + half * 0.5, tip - 58), (x + half * 0.85, tip - 84), (x + half, 420)]
        self.polygon(left + right, fill, stroke=INK, stroke_width=3.5)
        self.polygon(left + [(x - half * 0.15, tip - 70), (x, 420)], "#20103030")

    def _coast_point(self, angle):
        # A superellipse, a little ragged.
        direction = math.copysign(abs(math.cos(angle)) ** 1.3, math.cos(angle)), math.sin(angle)
        reach = sum(abs(part) ** 5 for part in direction) ** -0.2
        return tuple(middle + radius * part * reach + self.chance.uniform(-6, 6)
                     for middle, radius, part in zip(_LAND_MIDDLE, _LAND_RADII, direction))

    def _is_free(self, x, y):
        axes = zip((x, y), _LAND_MIDDLE, _LAND_RADII)
        on_land = sum(abs((at - middle) / radius) ** 5 for at, middle, radius in axes) < 0.7
        road = [(a[0] + (b[0] - a[0]) * step / 4, a[1] + (b[1] - a[1]) * step / 4, 52)
                for a, b in zip(self._road, self._road[1:]) for step in range(5)]
        return on_land and all(math.hypot(x - cx, y - cy) > reach for cx, cy, reach in road + self._taken)

    def _bridge(self, middle):
        self.svg(f'<g transform="translate({middle} {_BRIDGE_Y})" stroke="{INK}" stroke-width="3">')
        for x in range(-80, 80, 20):
            sag = 10 * (1 - ((x + 10) / 80) ** 2)
            self.add("rect", x=x + 1, y=sag - 28, width=18, height=58, rx=4, fill="down(#eab873, #c98846)")
        for y in (-46, 12):
            for colour, width in ((INK, 8), ("#f3e2bf", 3.5)):
                self.add("path", d=f"M-86 {y}Q0 {y + 34} 86 {y}", fill="none", stroke=colour, stroke_width=width)
            for x in (-93, 79):
                self.add("rect", x=x, y=y - 10, width=14, height=36, rx=5, fill="#b4743a")
        self.svg("</g>")
