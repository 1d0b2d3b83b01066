"""The game's logo and its launcher icon. `sprites` yields (name, SVG text)."""

import combat
import symbols
from picture import BLUE, GOLD, INK, ORANGE, RED, SNOW, WHITE, Gradient, Picture, Tone
from shapes import around, circle, lettering, move, polygon, rect, ring, rounded, scale, union


def _scope():
    """The view down a scope at a setting sun, 200 across."""
    lens = circle(0, 0, 80)
    hills = polygon(-90, 44, -52, 14, -24, 38, 18, 22, 44, 38, 66, 18, 90, 40, 90, 90, -90, 90) & lens
    picture = Picture().solid(circle(0, 0, 100), SNOW, line=6, depth=7).flat(lens.buffer(5), INK)
    picture.flat(lens, Gradient(RED.base, (0.45, ORANGE.base), (0.75, GOLD.light))).flat(circle(0, 0, 40), WHITE, 0.35).flat(
        hills, "#7A1F4E"
    )
    picture.flat(around(polygon(-5, -82, 5, -82, 2, -22, -2, -22), 4), INK).solid(circle(0, 0, 10), RED, 3, 0, 0)
    return picture.solid(around(rect(-11, -118, 11, -88, 6), 4), GOLD, line=5)


def _block_letters(text, height, tone, depth):
    face = rounded(lettering(text, height, 0.012).buffer(1), height * 0.025)
    block = union(move(face, 0, step) for step in range(depth + 1))
    picture = Picture().flat(block.buffer(height * 0.11).buffer(-height * 0.04), INK).flat(block, tone.dark)
    picture.flat(face, Gradient(WHITE, (0.12, tone.light), (0.5, tone.base), (0.52, "#FFB020"), ORANGE.base))
    return picture.flat(face - move(face, 0, 4), WHITE, 0.8)


def logo():
    picture = Picture()
    for side in (-1, 1):
        picture.place(combat.golden_bullet(), 200 * side, -128, 1.5, 58 * side)
    picture.place(_scope(), 0, -158, 1.42)
    picture.solid(polygon(-290, 60, 290, 60, 266, 112, 290, 164, -290, 164, -266, 112, radius=5), RED, line=8, depth=9)
    picture.solid(move(lettering("SNIPER DUEL", 44, 0.08), 0, 124), SNOW, line=5, depth=0, gloss=0)
    picture.place(_block_letters("KESTRANE", 134, Tone(GOLD.light, GOLD.base, "#B8500C"), 16))
    return picture.fitted(12, 12, 948, 532).outlined(6, 8).svg(960, 552)


def app_icon():
    tile = rect(16, 16, 496, 496, 108)
    beams = move(around(polygon(0, 0, -50, -400, 50, -400), 12, 15), 256, 256) & tile
    picture = Picture().flat(tile, Gradient(BLUE.light, (0.45, BLUE.base), "#27408B")).flat(beams, WHITE, 0.12)
    picture.flat(tile - tile.buffer(-8), INK, 0.25).flat(ring(256, 266, 178, 100), INK, 0.3).place(_scope(), 256, 250, 1.66)
    return (
        picture.place(combat.golden_bullet(), 362, 362, 1.75, -45).flat(move(scale(symbols.sparkle(), 0.8), 140, 134), WHITE).svg(512, 512)
    )


def sprites():
    yield "logo", logo()
    yield "app_icon", app_icon()
