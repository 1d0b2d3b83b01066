"""Paints shapes in the game's style and writes them as SVG.

Outlines, shading and clipping are all worked out here and written as plain filled paths with gradients, which is what the game's
SVG reader understands.
"""

from dataclasses import dataclass

from shapely.geometry import Polygon

from shapes import move, rounded, scale, turn, union

INK = "#0D1330"
WHITE = "#FFFFFF"


@dataclass(frozen=True)
class Tone:
    """One material: lit, plain and in shadow."""

    light: str
    base: str
    dark: str


GREEN = Tone("#B4F23F", "#7ED321", "#3F9412")
BLUE = Tone("#62C8FF", "#2E9BFF", "#1560C8")
PURPLE = Tone("#D692FF", "#B45CFF", "#7430C9")
RED = Tone("#FF8573", "#FF4D4F", "#BC1F3D")
GREY = Tone("#B4BCD1", "#8A93AD", "#59617D")
GOLD = Tone("#FFEC7A", "#FFC531", "#E0820F")
ORANGE = Tone("#FFC04D", "#FF9024", "#D1530F")
CASH = Tone("#A2F598", "#58D36B", "#23914B")
PINK = Tone("#FFA8EA", "#FF5FD2", "#C2259F")
NAVY = Tone("#4A70D6", "#2F4FA8", "#1F3478")
SNOW = Tone("#FFFFFF", "#EEF4FF", "#A9BCE3")
STEEL = Tone("#E6EEFB", "#AFBFDB", "#6C7DA6")
IRON = Tone("#68769F", "#465278", "#2B3354")
COPPER = Tone("#FFB98A", "#E8813F", "#A94A22")
ICE = Tone("#E3FCFF", "#7FE1FF", "#2F9FE0")
ACID = Tone("#F2FF70", "#B9EE1E", "#67A80F")
WOOD = Tone("#D99A5B", "#B06A35", "#77401F")
PAPER = Tone("#FFFBEA", "#FFEFC4", "#DDB77C")


def mix(first, second, share):
    """The colour that lies that share of the way from the first to the second."""
    channels = ((int(first[at : at + 2], 16), int(second[at : at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def _number(value):
    return f"{value:.1f}".removesuffix(".0")


class Gradient:
    """Runs down its shape, or across it, or out from its centre. A stop is a colour, or (offset, colour[, opacity])."""

    def __init__(self, *stops, direction="down"):
        last = len(stops) - 1
        self.stops = [(index / last, stop, 1) if isinstance(stop, str) else (*stop, 1)[:3] for index, stop in enumerate(stops)]
        self.direction = direction

    def svg(self, name, bounds):
        left, top, right, bottom = bounds
        tag, geometry = {
            "down": ("linearGradient", {"x1": left, "y1": top, "x2": left, "y2": bottom}),
            "across": ("linearGradient", {"x1": left, "y1": top, "x2": right, "y2": top}),
            "out": ("radialGradient", {"cx": (left + right) / 2, "cy": (top + bottom) / 2, "r": max(right - left, bottom - top) / 2}),
        }[self.direction]
        attributes = " ".join(f'{key}="{_number(value)}"' for key, value in geometry.items())
        stops = "".join(f'<stop offset="{at:.3g}" stop-color="{colour}" stop-opacity="{alpha:.3g}"/>' for at, colour, alpha in self.stops)
        return f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {attributes}>{stops}</{tag}>'


def _path_data(shape):
    polygons = [part for part in getattr(shape, "geoms", [shape]) if isinstance(part, Polygon) and part.area > 0.05]
    outlines = (outline.simplify(0.06) for part in polygons for outline in (part.exterior, *part.interiors))
    return "".join("M" + " ".join(f"{_number(x)} {_number(y)}" for x, y in outline.coords[:-1]) + "Z" for outline in outlines)


class Picture:
    """Layers of painted shapes, the first at the back. Painting methods return the picture, for chaining."""

    def __init__(self, layers=()):
        self.layers = list(layers)

    def flat(self, shape, paint, opacity=1):
        if not shape.is_empty:
            self.layers.append((shape, paint, opacity))
        return self

    def solid(self, shape, tone, line=3, depth=5, gloss=0.6):
        """A chunky part: an ink line round it, a shadowed underside `depth` thick, and a highlight along its upper edge."""
        if line:
            self.flat(shape.buffer(line), INK)
        face = shape & move(shape, -depth * 0.3, -depth)
        if depth:
            self.flat(shape, tone.dark)
        self.flat(face, Gradient(tone.light, (0.7, tone.base)))
        if gloss:
            inner = face.buffer(-2)
            self.flat(rounded(inner - move(inner, 1.2, 3.4), 0.9), WHITE, gloss)
        return self

    def emboss(self, shape, tone, colour=WHITE, depth=3):
        """A symbol raised on a surface of that tone."""
        return self.flat(shape | move(shape, 0, depth), tone.dark).flat(shape, colour)

    def place(self, other, x=0, y=0, size=1, angle=0):
        """Adds another picture, scaled and turned about its origin."""
        self.layers += other.mapped(lambda shape: move(turn(scale(shape, size), angle), x, y)).layers
        return self

    def mapped(self, change):
        return Picture((changed, *paint) for shape, *paint in self.layers if not (changed := change(shape)).is_empty)

    def turned(self, degrees):
        return self.mapped(lambda shape: turn(shape, degrees))

    def silhouette(self):
        return union(shape for shape, paint, opacity in self.layers if opacity == 1)

    def outlined(self, width, drop=0):
        """With ink round the whole, `drop` thicker underneath."""
        outline = self.silhouette().buffer(width + 1).buffer(-1)
        outline = union(move(outline, 0, drop * step / 4) for step in range(5))
        return Picture([(outline, INK, 1), *self.layers])

    def fitted(self, left, top, right, bottom):
        """As large as fits in the box, and centred in it."""
        x0, y0, x1, y1 = union(shape for shape, *_ in self.layers).bounds
        factor = min((right - left) / (x1 - x0), (bottom - top) / (y1 - y0))
        centred = self.mapped(lambda shape: move(shape, -(x0 + x1) / 2, -(y0 + y1) / 2))
        return Picture().place(centred, (left + right) / 2, (top + bottom) / 2, factor)

    def svg(self, width, height, border=None):
        """The size is in canvas units; `border` (left, top, right, bottom) makes it a nine-slice sprite."""
        gradients, paths = [], []
        for shape, paint, opacity in self.layers:
            if isinstance(paint, Gradient):
                name = f"g{len(gradients)}"
                gradients.append(paint.svg(name, shape.bounds))
                paint = f"url(#{name})"
            translucent = f' fill-opacity="{opacity:g}"' if opacity < 1 else ""
            if data := _path_data(shape):
                paths.append(f'<path fill="{paint}"{translucent} fill-rule="evenodd" d="{data}"/>')
        slices = f' data-border="{" ".join(map(str, border))}"' if border else ""
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"{slices}>'
        return "\n".join([head, "<defs>", *gradients, "</defs>", *paths, "</svg>", ""])
