"""Icons of currencies, prizes and the places that give them. Every public function draws the icon of its name."""

import symbols
from picture import BLUE, CASH, COPPER, GOLD, GREEN, ICE, INK, IRON, ORANGE, PAPER, PINK, PURPLE, RED, SNOW, STEEL, WHITE, WOOD
from picture import Gradient, Picture, mix
from shapes import circle, curve, ellipse, filleted, lettering, mirror, move, path, polar, polygon, rect, ring, rounded, scale
from shapes import star as star_shape
from shapes import stroke, symmetric, turn, union


def _twinkle(picture, *spots):
    """Adds a white sparkle at each (x, y, radius)."""
    for x, y, radius in spots:
        picture.flat(move(symbols.sparkle(radius), x, y), WHITE, 0.99)
    return picture


def _banknote():
    note = Picture().solid(rect(-54, -30, 54, 32, 6), CASH, gloss=0)
    field = rect(-46, -23, 45, 20, 2) - union(circle(x, y, 9) for x in (-46, 45) for y in (-23, 20))
    note.flat(field, Gradient("#3DBB5C", "#2FA653")).flat(circle(0, -1.5, 24), CASH.light)
    return note.flat(move(lettering("$", 36), 0, -1.5), "#187A3E").flat(circle(-33, -1.5, 4) | circle(33, -1.5, 4), CASH.light)


def money():
    return Picture().place(_banknote(), 3, 15, angle=2).place(_banknote(), -2, -8, angle=-16)


def _bundle():
    """A banded wad of notes seen from above one corner."""

    def top(shape):
        return move(scale(turn(shape, -32), 1, 0.58), 0, -10)

    def extruded(shape):
        return (shape | move(shape, 0, 22)).convex_hull

    note = top(rect(-50, -27, 50, 27, 3))
    body = extruded(note)
    wad = Picture().flat(body.buffer(3), INK).flat(body, CASH.dark)
    for depth, colour in ((17, CASH.base), (14, CASH.dark), (9, CASH.base), (6, CASH.dark)):
        wad.flat(move(note, 0, depth), colour)
    wad.flat(note, Gradient(CASH.light, "#74E27D")).flat(top(rect(-42, -20, 42, 20, 7)), "#3DBB5C")
    wad.flat(top(circle(-28, 0, 7) | circle(28, 0, 7)), CASH.light)
    return wad.flat(extruded(top(rect(-12, 26, 12, 27))), PAPER.dark).flat(top(rect(-12, -27, 12, 27)), PAPER.light)


def _stack(picture, x, y, count, size=1):
    for level in range(count):
        picture.place(_bundle(), x + (3 if level % 2 else 0) * size, y - 24 * level * size, size)
    return picture


def _sack(tone, emblem):
    body = symmetric(path("M 0 -34 L 20 -34 C 44 -16 62 12 60 36 C 58 58 34 62 0 62"))
    neck = symmetric(path("M 0 -30 L 18 -30 L 34 -58 Q 22 -68 12 -59 Q 6 -66 0 -66", 2))
    sack = Picture().solid(neck, tone, depth=8).solid(body, tone, depth=11).solid(rect(-25, -39, 25, -28, 6), GOLD, depth=3)
    return sack.place(emblem, 0, 14)


def money_small():
    return _twinkle(_stack(Picture(), 0, 0, 2), (34, -42, 13))


def money_medium():
    pile = _stack(_stack(Picture(), 4, -16, 4), -44, 16, 2)
    return _twinkle(_stack(pile, 42, 26, 1), (48, -104, 17), (-74, -26, 12))


def money_large():
    pile = Picture().place(_sack(PAPER, Picture().solid(lettering("$", 60), CASH, line=2, depth=3, gloss=0)), 0, -32, 1.45)
    _stack(_stack(_stack(pile, -76, 50, 3, 0.8), 76, 52, 2, 0.8), 4, 68, 1, 0.8)
    return _twinkle(pile, (66, -66, 20), (-74, -52, 14))


def gem():
    body = polygon(-30, -40, 30, -40, 56, -9, 0, 52, -56, -9, radius=3)
    facets = (
        (polygon(-30, -40, -56, -9, -24, -9), "#FF9BE6"),
        (polygon(-30, -40, 0, -40, -24, -9), "#FFD3F5"),
        (polygon(0, -40, 24, -9, -24, -9), "#FFB5EE"),
        (polygon(0, -40, 30, -40, 24, -9), "#FF8AE0"),
        (polygon(30, -40, 56, -9, 24, -9), "#F04CC4"),
        (polygon(-56, -9, -24, -9, 0, 52), "#EE45C0"),
        (polygon(-24, -9, 24, -9, 0, 52), Gradient("#FF7DDC", PINK.base)),
        (polygon(24, -9, 56, -9, 0, 52), "#B81F98"),
    )
    icon = Picture().flat(body.buffer(3), INK).flat(body, PINK.base)
    for facet, paint in facets:
        icon.flat(facet & body, paint)
    return _twinkle(icon, (-24, -18, 15))


def _gems(picture, *spots):
    """Adds a gem at each (x, y, size, angle)."""
    for spot in spots:
        picture.place(gem(), *spot)
    return picture


def gem_small():
    return _twinkle(_gems(Picture(), (-40, 12, 0.62, -28), (42, 14, 0.58, 26), (0, 0, 0.92, 0)), (44, -36, 13))


def gem_medium():
    pouch = Picture().solid(ellipse(0, -24, 50, 15), PURPLE)
    _gems(pouch, (0, -58, 0.56, 6), (-27, -36, 0.5, -26), (27, -36, 0.5, 24))
    pouch.solid(symmetric(path("M 0 -14 L 40 -18 C 70 14 70 62 0 62")), PURPLE, depth=11)
    pouch.solid(curve("M -46 -20 Q 0 -4 46 -20", 15), PURPLE, depth=4).solid(curve("M -42 -4 Q 0 11 42 -4", 6), GOLD, 2, 0, 0)
    return _twinkle(_gems(pouch, (-50, 50, 0.46, -20), (46, 50, 0.54, 16)), (50, -66, 14))


def gem_large():
    heap = _gems(Picture(), (-30, -58, 0.55, -22), (34, -56, 0.55, 24), (2, -72, 0.7, 4))
    _gems(heap, (-54, -26, 0.55, -30), (54, -26, 0.55, 30), (-18, -28, 0.6, -8), (20, -26, 0.6, 12))
    heap.solid(polygon(-76, -10, 76, -10, 66, 62, -66, 62, radius=7), WOOD, depth=9)
    heap.flat(stroke(-70, 20, 70, 20, width=2.5) | stroke(-67, 38, 67, 38, width=2.5), WOOD.dark)
    heap.solid(symmetric(polygon(44, -6, 60, -6, 54, 63, 39, 63)), GOLD, 2.5, 4, 0).solid(rect(-82, -16, 82, 3, 6), GOLD)
    heap.solid(move(scale(symbols.shield(), 0.4), 0, 10), GOLD, depth=3).flat(circle(0, 7, 5) | rect(-2.5, 7, 2.5, 19, 2), INK)
    return _twinkle(_gems(heap, (-70, 54, 0.44, -22), (70, 54, 0.48, 18)), (62, -84, 17), (-68, -70, 12))


def _cup(tone):
    handles = symmetric(curve("M 30 -34 L 50 -34 C 54 -10 42 2 22 6", 9))
    stem = symmetric(path("M 0 10 L 9 10 Q 6 30 20 36 L 0 36"))
    bowl = symmetric(path("M 0 -44 L 35 -44 C 37 -4 24 18 0 18"))
    cup = Picture().solid(handles, tone, depth=3, gloss=0).solid(stem, tone, depth=0, gloss=0).solid(bowl, tone, depth=7, gloss=0)
    cup.flat(curve("M -25 -33 Q -25 -14 -18 -3", 5), WHITE, 0.7).solid(rect(-40, -53, 40, -41, 5), tone, depth=3)
    return cup.emboss(move(star_shape(5, 18, 9, 1.5), 1, -16), tone, depth=2).solid(rect(-29, 35, 29, 53, 5), tone)


def trophy():
    return _cup(GOLD)


def star():
    shape = star_shape(5, 62, 32, 6)
    return Picture().solid(shape, GOLD, depth=7).flat(move(scale(shape, 0.52), -1, -2), GOLD.light)


def crown():
    body = symmetric(polygon(0, -36, 22, -2, 50, -24, 41, 34, 0, 34))
    icon = Picture().solid(body, GOLD, depth=8).solid(symmetric(circle(49, -26, 8)) | circle(0, -38, 9), GOLD, depth=3)
    icon.solid(rect(-45, 29, 45, 45, 6), GOLD).solid(polygon(0, -5, 12, 10, 0, 25, -12, 10, radius=2), RED, 2, 3)
    return icon.solid(symmetric(circle(27, 15, 5)), BLUE, 2, 2, 0)


def _medal(tone, ribbon, place):
    strap = polygon(-44, -58, -14, -58, 16, -8, -14, -8, radius=2)
    icon = Picture().solid(mirror(strap), ribbon, depth=0, gloss=0).solid(strap, ribbon, depth=0, gloss=0)
    icon.flat(polygon(-33, -58, -25, -58, 5, -8, -3, -8), WHITE, 0.85).solid(circle(0, 16, 42), tone)
    icon.flat(circle(0, 15, 31), Gradient(tone.dark, mix(tone.base, tone.dark, 0.25)))
    return icon.emboss(move(lettering(place, 38), -1 if place == "1" else 0, 14), tone)


def medal_gold():
    return _medal(GOLD, RED, "1")


def medal_silver():
    return _medal(STEEL, BLUE, "2")


def medal_bronze():
    return _medal(COPPER, GREEN, "3")


def gift():
    loop = path("M 0 -26 C 10 -62 46 -58 38 -36 Q 32 -26 0 -26") - turn(ellipse(22, -38, 8, 4), -30, (22, -38))
    icon = Picture().solid(symmetric(loop), GOLD, depth=3).solid(rect(-42, -6, 42, 52, 7), RED, depth=7, gloss=0)
    icon.solid(rect(-10, -6, 10, 52), GOLD, 2, 0, 0).solid(rect(-50, -26, 50, -1, 6), RED)
    return icon.solid(rect(-12, -27, 12, 0, 2), GOLD, 2, 4, 0)


def streak():
    return (
        Picture().solid(symbols.flame(), ORANGE, depth=6).flat(move(scale(symbols.drop(), 0.55), 0, 17), Gradient(GOLD.base, PAPER.light))
    )


def missions():
    icon = Picture().solid(rect(-44, -46, 44, 56, 10), ORANGE).solid(rect(-34, -35, 34, 43, 4), SNOW, 2, 0, 0)
    for y in (-14, 7, 28):
        icon.flat(stroke(-2, y, 24, y, width=7), STEEL.base)
        icon.flat(move(scale(symbols.check(), 0.21), -19, y) if y < 20 else ring(-19, y, 7, 3.5), GREEN.dark if y < 20 else STEEL.base)
    return icon.solid(filleted(rect(-22, -50, 22, -31, 6) | circle(0, -52, 10), 3), STEEL, depth=3)


def league():
    leaves = union(move(turn(ellipse(0, 0, 7.5, 15), angle - 62), *polar(56, angle)) for angle in (64, 88, 112, 136, 158))
    icon = Picture().solid(symmetric(leaves), GOLD, depth=3, gloss=0).solid(scale(symbols.shield(), 0.95), GOLD)
    icon.solid(move(scale(symbols.shield(), 0.74), 0, -1), RED, 2, 0, 0)
    return icon.solid(move(scale(symbols.skull(), 0.5), 0, -3), SNOW, 2, 2, 0)


def victory_path():
    mountain = polygon(-62, 54, -8, -26, 14, 4, 26, -8, 64, 54, radius=4)
    snow = mountain & polygon(-40, -40, 10, -40, 14, 4, 2, 0, -8, 10, -17, 0, -32, 8)
    icon = Picture().solid(stroke(-8, -62, -8, -10, width=6), STEEL, depth=0, gloss=0)
    icon.solid(path("M -5 -64 Q 10 -70 20 -62 Q 30 -57 42 -60 L 33 -47 L 42 -35 Q 28 -32 18 -37 Q 8 -42 -5 -37"), RED, depth=4)
    icon.solid(mountain, BLUE, depth=0, gloss=0).flat(mountain & polygon(-8, -26, 70, -20, 70, 60, 26, 60, 8, 20), BLUE.dark, 0.6)
    return icon.flat(snow, ICE.light).flat(curve("M -22 56 C 30 42 10 34 -8 30 Q -22 24 -2 15", 8) & mountain, GOLD.base)


def flag():
    cloth = path("M -34 -46 Q -10 -58 8 -46 Q 26 -36 50 -44 L 50 10 Q 26 18 8 8 Q -10 -4 -34 8")
    return Picture().solid(cloth, RED).solid(stroke(-38, -48, -38, 52, width=10), STEEL, depth=2).solid(circle(-38, -52, 9), GOLD, depth=3)


def tab_shop():
    icon = Picture().solid(rect(-45, -14, 45, 52, 6), PAPER, depth=6, gloss=0)
    icon.solid(rect(-33, 14, 2, 36, 3), ICE, 2.5, 0).solid(rect(13, 14, 34, 52, 3), BLUE, 2.5, 0, 0)
    stripes = [polygon(16.5 * n - 8.25, -46, 16.5 * n + 8.25, -46, 22 * n + 11, -10, 22 * n - 11, -10) for n in range(-2, 3)]
    frills = [circle(22 * n, -9, 11) | rect(22 * n - 11, -10, 22 * n + 11, -9) for n in range(-2, 3)]
    icon.flat(union(stripes + frills).buffer(3), INK)
    for index, (stripe, frill) in enumerate(zip(stripes, frills)):
        tone = SNOW if index % 2 else RED
        icon.flat(frill, mix(tone.base, tone.dark, 0.6)).flat(stripe, Gradient(tone.light, tone.base))
    return icon


def tab_gear():
    vest = symmetric(path("M 0 -28 Q 14 -30 17 -52 L 36 -48 Q 34 -18 49 -10 L 46 46 Q 24 54 0 54", 0))
    icon = Picture().solid(rounded(vest, 4), BLUE, depth=7).flat(stroke(0, -27, 0, 53, width=3.5), INK)
    icon.solid(symmetric(rect(10, 10, 37, 38, 5)), ORANGE, 2.5, 4, 0).solid(symmetric(rect(9, 7, 38, 19, 4)), GOLD, 2, 2, 0)
    return icon.solid(symmetric(turn(rect(17, -36, 35, -27, 2), 8, (26, -31))), STEEL, 2, 0, 0)


def tab_home():
    icon = Picture().solid(circle(0, 0, 46), RED).solid(circle(0, -1, 33), SNOW, 0, 0, 0).solid(circle(0, -1, 20), RED, 0, 0, 0)
    ticks = union(turn(rect(-5.5, -58, 5.5, -27, 5), angle) for angle in range(0, 360, 90))
    return icon.flat(circle(0, -1, 7.5), WHITE).solid(ticks, GOLD, depth=3, gloss=0)


def tab_skins():
    shirt = symmetric(path("M 0 -32 Q 14 -32 18 -46 L 36 -41 L 60 -12 L 42 4 L 32 -7 L 33 48 L 0 48"))
    icon = Picture().solid(rounded(shirt, 3), PURPLE, depth=7).solid(curve("M -17 -44 C -12 -26 12 -26 17 -44", 7), SNOW, 2, 0, 0)
    return icon.solid(move(star_shape(5, 22, 11, 2), 0, 8), GOLD, 2, 3, 0)


def money_huge():
    """An open strongbox heaped with bundles."""
    box = Picture().solid(polygon(-66, -14, -78, -70, 78, -70, 66, -14, radius=10), STEEL, depth=0)
    box.flat(polygon(-56, -14, -65, -60, 65, -60, 56, -14, radius=6), Gradient(STEEL.dark, PAPER.light))
    _stack(_stack(_stack(box, -40, -10, 3, 0.8), 40, -8, 3, 0.8), 0, -4, 4, 0.85)
    box.solid(polygon(-74, -6, 74, -6, 66, 62, -66, 62, radius=8), STEEL, depth=9)
    box.solid(rect(-80, -14, 80, 4, 6), GOLD).solid(circle(0, 30, 20), GOLD, 2.5, 4).flat(circle(0, 30, 8), INK)
    return _twinkle(box, (70, -96, 18), (-72, -84, 13))


def gem_huge():
    """A great gem on a golden stand, with a heap round it."""
    heap = Picture().solid(polygon(-60, 30, 60, 30, 74, 62, -74, 62, radius=6), GOLD, depth=7)
    _gems(heap, (0, -28, 1.35, 0))
    _gems(heap, (-58, 20, 0.55, -24), (58, 20, 0.55, 24), (-30, 34, 0.5, -10), (32, 36, 0.5, 12))
    return _twinkle(heap, (66, -90, 18), (-70, -64, 13), (40, 8, 9))


def pack_starter():
    """A box tied with a ribbon, a star on its lid, cash and gems spilling out."""
    icon = _gems(Picture(), (-48, -44, 0.5, -24), (52, -40, 0.46, 22))
    icon.place(_banknote(), -8, -52, 0.8, -12)
    icon.solid(rect(-58, -20, 58, 60, 8), BLUE, depth=8).solid(rect(-12, -20, 12, 60), GOLD, 2, 0, 0)
    icon.solid(rect(-66, -38, 66, -12, 6), BLUE).solid(rect(-14, -39, 14, -11, 2), GOLD, 2, 3, 0)
    icon.solid(move(star_shape(5, 22, 10, 2), 0, 22), GOLD, 2.5, 3, 0)
    return _twinkle(icon, (64, -70, 15))


def pack_weapon():
    """An open weapon crate with rounds and a scope."""
    crate = Picture().solid(polygon(-62, -12, -74, -76, 74, -76, 62, -12, radius=10), IRON, depth=0)
    crate.flat(polygon(-52, -12, -61, -66, 61, -66, 52, -12, radius=6), Gradient(IRON.dark, COPPER.light))
    for x, angle in ((-30, -14), (0, 0), (30, 14)):
        crate.place(Picture().solid(rect(-9, -40, 9, 10, 4), COPPER, 2.5, 3).solid(path("M -9 -40 Q 0 -62 9 -40"), GOLD, 2.5, 0), x, -24, 1, angle)
    crate.solid(polygon(-70, -6, 70, -6, 63, 62, -63, 62, radius=8), IRON, depth=9)
    crate.solid(symmetric(polygon(40, -4, 57, -4, 53, 63, 37, 63)), COPPER, 2.5, 4, 0).solid(rect(-77, -14, 77, 4, 6), COPPER)
    crate.solid(circle(0, 30, 21), STEEL, 2.5, 3).flat(ring(0, 30, 13, 3) | rect(-1.5, 14, 1.5, 46) | rect(-16, 28.5, 16, 31.5), INK)
    return _twinkle(crate, (70, -94, 16))


def pack_holiday():
    """A red present with a snowy lid and a big bow."""
    loop = path("M 0 -30 C 12 -70 54 -66 44 -40 Q 36 -30 0 -30") - turn(ellipse(26, -44, 9, 5), -30, (26, -44))
    icon = Picture().solid(symmetric(loop), GREEN, depth=3)
    icon.solid(rect(-56, -8, 56, 60, 8), RED, depth=8, gloss=0).solid(rect(-12, -8, 12, 60), GREEN, 2, 0, 0)
    icon.solid(rect(-64, -32, 64, -2, 7), RED).solid(rect(-14, -33, 14, -1, 2), GREEN, 2, 3, 0)
    icon.flat(path("M -64 -30 Q -40 -44 -16 -34 Q 8 -46 32 -34 Q 50 -44 64 -30 L 64 -22 Q 40 -30 20 -22 Q 0 -32 -20 -22 Q -44 -30 -64 -20"), SNOW.base)
    icon.flat(move(scale(symbols.snowflake(), 0.28), -34, 28), SNOW.light).flat(move(scale(symbols.snowflake(), 0.22), 34, 34), SNOW.light)
    return _twinkle(icon, (66, -64, 15), (-70, -50, 11))


def totem():
    """Three carved blocks under a pair of wings: the offer bought in steps."""
    wing = path("M 20 -44 C 40 -70 66 -66 70 -48 Q 56 -46 50 -38 Q 40 -34 22 -30")
    icon = Picture().solid(symmetric(wing), GOLD, depth=4)
    blocks = ((-30, -50, 30, -14, PURPLE), (-36, -14, 36, 24, BLUE), (-42, 24, 42, 62, GREEN))
    for left, top, right, bottom, tone in blocks:
        icon.solid(rect(left, top, right, bottom, 8), tone, depth=6)
        middle = (top + bottom) / 2
        eyes = circle(-14, middle - 6, 8) | circle(14, middle - 6, 8)
        icon.flat(eyes, SNOW.base).flat(circle(-13, middle - 5, 4) | circle(15, middle - 5, 4), INK)
        icon.flat(rect(-12, middle + 6, 12, middle + 11, 2.5), tone.dark)
    return icon.solid(polygon(0, -62, 9, -50, -9, -50), GOLD, depth=2)
