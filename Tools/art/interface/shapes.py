"""Flat shapes as shapely geometry, to be joined (|), cut (-), clipped (&) and grown. y points down; angles are clockwise degrees."""

import math
import re

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

DISPLAY_FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
CURVE_STEPS = 16


def union(shapes):
    return unary_union(list(shapes))


def move(shape, x, y):
    return affinity.translate(shape, x, y)


def turn(shape, degrees, about=(0, 0)):
    return affinity.rotate(shape, degrees, origin=about)


def scale(shape, x, y=None, about=(0, 0)):
    return affinity.scale(shape, x, x if y is None else y, origin=about)


def mirror(shape):
    return scale(shape, -1, 1)


def symmetric(half):
    """The half joined to its mirror image across x = 0."""
    return (half | mirror(half)).buffer(0.01)


def around(shape, count, start=0):
    """Copies of the shape spaced evenly about the origin."""
    return union(turn(shape, start + 360 * index / count) for index in range(count))


def rounded(shape, radius):
    """Rounds the outer corners."""
    return shape.buffer(-radius).buffer(radius) if radius else shape


def filleted(shape, radius):
    """Rounds the inner corners."""
    return shape.buffer(radius).buffer(-radius)


def circle(x, y, radius):
    return Point(x, y).buffer(radius, 32)


def ellipse(x, y, half_width, half_height):
    return move(scale(circle(0, 0, 1), half_width, half_height), x, y)


def ring(x, y, outer, inner):
    return circle(x, y, outer) - circle(x, y, inner)


def rect(left, top, right, bottom, radius=0):
    radius = min(radius, (right - left) / 2 - 0.01, (bottom - top) / 2 - 0.01)
    return box(left + radius, top + radius, right - radius, bottom - radius).buffer(radius, 24)


def _pairs(numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def polygon(*numbers, radius=0):
    return rounded(Polygon(_pairs(numbers)), radius)


def stroke(*numbers, width):
    return LineString(_pairs(numbers)).buffer(width / 2)


def polar(radius, degrees):
    """The point at that angle from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def arc(radius, start, end, width):
    return LineString([polar(radius, start + (end - start) * step / 48) for step in range(49)]).buffer(width / 2)


def star(points, outer, inner, radius=0):
    corners = [polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points)]
    return rounded(Polygon(corners), radius)


def _bezier(controls):
    def at(t, points):
        if len(points) == 1:
            return points[0]
        return at(t, [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])])

    return [at(step / CURVE_STEPS, controls) for step in range(1, CURVE_STEPS + 1)]


def _trace(data):
    points = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]*)", data):
        controls = _pairs([float(number) for number in numbers.split()])
        points += controls if command in "ML" else _bezier([points[-1], *controls])
    return points


def path(data, radius=0):
    """The area inside one outline, given by SVG's absolute M, L, Q and C commands."""
    return rounded(Polygon(_trace(data)).buffer(0), radius)


def curve(data, width):
    """A stroke along the same kind of outline, left open."""
    return LineString(_trace(data)).buffer(width / 2)


class _ContourPen(BasePen):
    def __init__(self, glyphs):
        super().__init__(glyphs)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([point])

    def _lineTo(self, point):
        self.contours[-1].append(point)

    def _curveToOne(self, *controls):
        self.contours[-1] += _bezier([self.contours[-1][-1], *controls])


def lettering(text, height, spacing=0.0):
    """The text's outline in the display font, centred on the origin. Spacing is a share of the em."""
    font = TTFont(DISPLAY_FONT)
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    letters, x = [], 0
    for character in text:
        glyph, pen = glyphs[names[ord(character)]], _ContourPen(glyphs)
        glyph.draw(pen)
        contours = [Polygon(contour) for contour in pen.contours]
        solid, holes = ([contour.buffer(0) for contour in contours if contour.exterior.is_ccw == ccw] for ccw in (True, False))
        letters.append(move(union(solid) - union(holes), x, 0))
        x += glyph.width + spacing * font["head"].unitsPerEm
    word = union(letters)
    left, bottom, right, top = word.bounds
    factor = height / (top - bottom)
    return scale(move(word, -(left + right) / 2, -(top + bottom) / 2), factor, -factor)
