"""The layers that scenery is painted from. In content/art/ a layer is `name: {arguments}` of a method of Painter."""

import math
import random
import re

from bake.art.svg import ART, element

_PROPS = (ART / "props.svg").read_text(encoding="utf-8")
_DRAWN_PROPS = set(re.findall(r'id="prop-(\w+)"', _PROPS))
# Half the width of a prop's shadow for each unit of its size, where that is not the usual 0.42.
_SHADOW_WIDTHS = {"bush": 1, "boulder": 0.9, "fence": 1.6, "igloo": 1.1, "bamboo": 0.07, "column": 0.26}

# A mountain, from its summit.
_PEAK_LEFT = ((-1.3, 1.3), (-0.5, 0.46), (-0.3, 0.33), (0, 0))
_PEAK = (*_PEAK_LEFT, (0.28, 0.3), (0.6, 0.66), (1.3, 1.3))
_PEAK_SHADE = (*_PEAK_LEFT, (-0.04, 0.3), (0.08, 0.52), (-0.1, 0.8), (0.05, 1.3))
_PEAK_SNOW = (*_PEAK[2:5], (0.16, 0.26), (0.1, 0.39), (-0.02, 0.28), (-0.13, 0.4), (-0.18, 0.29))


def smooth(points):
    """Path commands for a curve from the first of the points, where the pen must be, through the others."""
    ends = [points[0], *points, points[-1]]
    return "".join(f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
                   f"{c[0] - (d[0] - b[0]) / 6:.1f} {c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}"
                   for a, b, c, d in zip(ends, ends[1:], ends[2:], ends[3:]))


def curve(points):
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}{smooth(points)}"


class Painter:
    """Collects the SVG of one picture, back to front. Its chance is seeded, so a picture always comes out the same.

    A `fill` is a colour or a gradient (see svg.py). A prop is written "tree #5cb840" (from props.svg, in a colour)
    or "castle" (an emoji, optionally followed by a wash); a leading "-" mirrors it.
    """

    def __init__(self, size, seed):
        self.width, self.height = size
        self.chance = random.Random(seed)
        self._parts = [_PROPS[_PROPS.index("<defs>"):_PROPS.rindex("</svg>")]]

    def paint(self, layers):
        for layer in layers:
            if isinstance(layer, list):
                self.paint(layer)
            else:
                (name, arguments), = layer.items()
                method = getattr(self, name)
                if isinstance(arguments, dict):
                    method(**arguments)
                else:
                    method(arguments)
        return self

    def body(self):
        return "".join(self._parts)

    def svg(self, text):
        self._parts.append(text)

    def add(self, tag, **attributes):
        self.svg(element(tag, **attributes))

    def polygon(self, points, fill, **attributes):
        self.add("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), fill=fill, **attributes)

    def fill(self, fill, y=None):
        """The whole picture, or the band between two heights: sky, mist or a tint."""
        top, bottom = y or (0, self.height)
        self.add("rect", y=top, width=self.width, height=bottom - top, fill=fill)

    def sun(self, at, radius, colour):
        x, y = at
        self.add("circle", cx=x, cy=y, r=radius * 6, fill=f"radial({colour}b0, {colour}40 0.4, {colour}00)")
        self.add("circle", cx=x, cy=y, r=radius * 1.3, fill=f"{colour}50")
        self.add("circle", cx=x, cy=y, r=radius, fill=f"down(#fffef0, {colour})")

    def beams(self, x, colour):
        """Shafts of light from a point above the picture."""
        for foot in self.spread(7, (-200, self.width + 200)):
            width = self.chance.uniform(50, 150)
            self.polygon([(x, -500), (foot - width, 720), (foot + width, 720)], f"down({colour}70 0.3, {colour}00)")

    def aurora(self, y, colour):
        phase = self.chance.uniform(0, 6)
        self.svg('<g style="filter:blur(5px)">')
        for x in range(0, self.width, 12):
            height = 150 + 50 * math.sin(x / 90 + phase) + self.chance.uniform(-22, 22)
            self.add("rect", x=x, y=y + 55 * math.sin(x / 210 + phase) - height, width=12, height=height,
                     fill=f"down({colour}00, {colour}a0 0.9, {colour}00)")
        self.svg("</g>")

    def rainbow(self, at, radius):
        for band, colour in enumerate(("#ff6f7d", "#ffb04d", "#ffee70", "#8be67a", "#6cc4ff", "#b48cff")):
            self.add("circle", cx=at[0], cy=at[1], r=radius - band * 20, fill="none", stroke=colour, stroke_width=20.5,
                     opacity=0.75)

    def hills(self, y, height, count, fill, rim=None):
        """Rolling land from a line about `y` down; `count` hills fit across."""
        line = self._wave(y, height, count)
        self._land(curve(line), y + 320, fill)
        if rim:
            self.add("path", d=curve(line), fill="none", stroke=rim, stroke_width=6)

    def peaks(self, y, height, count, fill, snow=None):
        summits = self.spread(count, (-80, self.width + 80))
        self.chance.shuffle(summits)
        for x in summits:
            tall = height * self.chance.uniform(0.6, 1)
            half = tall * self.chance.uniform(1.1, 1.45)
            for shape, paint in ((_PEAK, fill), (_PEAK_SNOW, snow), (_PEAK_SHADE, "down(#20206030, #20206000)")):
                if paint:
                    self.polygon([(x + across * half, y - tall + down * tall) for across, down in shape], paint)

    def mesas(self, y, height, count, fill):
        for x in self.spread(count, (0, self.width)):
            tall, half = height * self.chance.uniform(0.55, 1), self.chance.uniform(40, 130)
            top, shoulder = y - tall, y - tall * 0.35
            flank = [(half + 130, y + 40), (half + 22, shoulder), (half + 8, top + 12), (half - 6, top)]
            left, right = ([(x + side * across, at) for across, at in flank] for side in (-1, 1))
            self.polygon(left + right[::-1], fill)
            self.polygon(left + [(x - half * 0.4, top), (x - half * 0.5, shoulder), (x - half, y + 40)], "#40104024")
            for share in (0.15, 0.32, 0.55):
                self.add("path", d=f"M{x - half:.0f} {top + tall * share:.0f}h{half * 2:.0f}", stroke="#ffffff24",
                         stroke_width=tall * 0.05)

    def ceiling(self, height, count, fill):
        """Stalactites."""
        half, root = self.width / count * 0.8, height * 0.15
        spikes = f"M0 0H{self.width}V{root}H0Z"
        for x in self.spread(count, (-40, self.width + 40)):
            length = height * self.chance.uniform(0.4, 0.85) * (0.55 + abs(x / self.width - 0.5) * 1.3)
            spikes += (f"M{x + half:.0f} {root - 1}q{-half * 0.7:.0f} 0 {5 - half:.0f} {length:.0f}q-5 12-10 0"
                       f"Q{x - half * 0.3:.0f} {root} {x - half:.0f} {root - 1}Z")
        self.add("path", d=spikes, fill=fill)

    def water(self, y, fill, glints="#ffffff70", shore=None):
        """Water or lava from y[0] down, with glints as far as y[1]. With a `shore` colour its top edge winds."""
        if shore:
            self.hills(y[0], 14, 3, fill, shore)
        else:
            self._land(f"M-50 {y[0]}H{self.width + 50}", y[1], fill)
        for x in self.spread(46, (0, self.width)):
            depth = self.chance.random()
            at = y[0] + 24 + depth * (y[1] - y[0] - 24)
            self.add("path", d=f"M{x:.0f} {at:.0f}h{self.chance.uniform(14, 70):.0f}",
                     stroke=glints, stroke_width=2 + depth * 3)

    def road(self, fill, edge, marks, y=(520, 740), surface="dirt"):
        """The band that the animals stand on: `dirt`, `paving` or `planks`."""
        sway = 0 if surface == "planks" else 12
        top, bottom = self._wave(y[0], sway, 2), self._wave(y[1], sway, 2)[::-1]
        outline = f"{curve(top)}L{curve(bottom)[1:]}Z"
        self.add("path", d=outline, fill="#10102028", transform="translate(0 18)")
        self.add("path", d=outline, fill=edge, transform="translate(0 8)")
        self.add("path", d=outline, fill=fill, stroke=edge, stroke_width=4)
        self.svg(f'<clipPath id="road"><path d="{outline}"/></clipPath><g clip-path="url(#road)">')
        {"dirt": self._dirt, "paving": self._paving, "planks": self._planks}[surface](y, marks)
        self.svg("</g>")

    def specks(self, shape, colour, count, size, y=None, x=None):
        """Small things in the air: dot, sparkle, firefly, petal or bubble."""
        for cx in self.spread(count, x or (0, self.width)):
            cy, r = self.chance.uniform(*(y or (0, self.height))), size * self.chance.uniform(0.4, 1)
            self.svg(f'<g transform="translate({cx:.0f} {cy:.0f}) scale({r / 28:.3f})" fill="{colour}">' + {
                "dot": '<circle r="28"/>',
                "sparkle": '<use href="#sparkle"/>',
                "firefly": f'<circle r="130" fill="radial({colour}90, {colour}00)"/><circle r="26"/>',
                "petal": f'<path d="M-28 0Q0-30 28 0 0 30-28 0Z" transform="rotate({self.chance.randrange(180)})"/>',
                "bubble": f'<circle r="28" fill-opacity=".2" stroke="{colour}" stroke-width="4"/>'
                          '<circle cx="10" cy="-10" r="6"/>',
            }[shape] + "</g>")

    def scatter(self, props, count, y, size, x=None, shadow=False):
        """Props strewn between two heights, growing from size[0] at the back to size[1] at the front."""
        places = [(self.chance.random(), at) for at in self.spread(count, x or (0, self.width))]
        for index, (depth, at) in enumerate(sorted(places)):
            self.prop(props[index % len(props)], at,
                      y[0] + (y[1] - y[0]) * depth, size[0] + (size[1] - size[0]) * depth, shadow)

    def stand(self, props):
        """Props placed by hand, each [prop, x, y of its foot, size], with a shadow on the ground."""
        for prop in props:
            self.prop(*prop, shadow=True)

    def hover(self, props):
        """The same without shadows."""
        for prop in props:
            self.prop(*prop)

    def animals(self, animals):
        """Outlined emoji that face right, each [name, x, y of its feet, size]."""
        for name, x, y, size in animals:
            self._shadow(x, y, size * 0.45, size * 0.09)
            self.add("emoji", name=name, x=x, y=y, size=size, stand=1, flip=1, outline=3.5)

    def prop(self, prop, x, y, size, shadow=False):
        name, _, colour = prop.lstrip("-").partition(" ")
        mirrored = prop.startswith("-")
        if shadow:
            wide = _SHADOW_WIDTHS.get(name, 0.42)
            self._shadow(x - size * 0.03, y - size * 0.01, size * wide, size * min(wide, 0.7) * 0.2)
        if name in _DRAWN_PROPS:
            scale = size / 100
            self.add("use", href=f"#prop-{name}", color=colour,
                     transform=f"translate({x:.1f} {y:.1f}) scale({-scale if mirrored else scale:.3f} {scale:.3f})")
        else:
            self.add("emoji", name=name, x=x, y=y, size=size, stand=1, flip=mirrored or None, wash=colour or None)

    def spread(self, count, between):
        """Random positions that neither clump nor leave holes."""
        step = (between[1] - between[0]) / count
        return [between[0] + step * (index + self.chance.uniform(0.15, 0.85)) for index in range(count)]

    def _shadow(self, x, y, rx, ry):
        self.add("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill="radial(#10203040, #10203038 0.7, #10203000)")

    def _wave(self, y, height, count):
        phase, ripple = self.chance.uniform(0, 7), self.chance.uniform(0, 7)
        turns = [(x, x / self.width * count * math.tau) for x in range(-60, self.width + 120, 40)]
        return [(x, y + height * (0.7 * math.sin(turn + phase) + 0.3 * math.sin(turn * 0.57 + ripple)))
                for x, turn in turns]

    def _land(self, edge, fade_to, fill):
        # The gradient spans only what later layers leave visible; its last colour carries on below.
        last = re.findall(r"#\w+", fill)[-1]
        self.fill(last, (fade_to - 1, max(fade_to, self.height)))
        self.add("path", d=f"{edge}V{fade_to}H-60Z", fill=fill)

    def _dirt(self, y, marks):
        for x in self.spread(44, (0, self.width)):
            radius = self.chance.uniform(5, 15)
            self.add("ellipse", cx=x, cy=self.chance.uniform(*y), rx=radius, ry=radius * 0.36, fill=marks)

    def _paving(self, y, marks):
        top, height = y[0] - 12, 19
        while top < y[1] + 12:
            left = -self.chance.uniform(0, 90)
            while left < self.width:
                right, bottom = left + self.chance.uniform(80, 130), top + height - 8
                corners = ((left + 9, top), (right, top), (right, bottom), (left + 9, bottom))
                self.add("path", d="M" + " ".join(self._on_floor(*corner, y) for corner in corners) + "Z", fill=marks,
                         stroke=marks, stroke_width=5, opacity=self.chance.uniform(0.4, 1))
                left = right
            top, height = top + height, height * 1.2

    def _planks(self, y, marks):
        for x in range(0, self.width, 56):
            self.add("path", d=f"M{self._on_floor(x, y[0], y)} {self._on_floor(x, y[1], y)}", stroke=marks,
                     stroke_width=4)

    def _on_floor(self, x, y, road):
        """A point of the road in perspective: what is nearer lies further from the middle."""
        nearness = (y - road[0]) / (road[1] - road[0])
        return f"{x + (x - self.width / 2) * 0.45 * nearness:.1f} {y:.1f}"
