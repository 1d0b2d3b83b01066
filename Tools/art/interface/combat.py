"""Icons of stats, ammunition and boosters. Every public function draws the icon of its name."""

import symbols
from picture import (
    ACID,
    BLUE,
    COPPER,
    GOLD,
    GREEN,
    GREY,
    ICE,
    INK,
    IRON,
    ORANGE,
    PAPER,
    PURPLE,
    RED,
    SNOW,
    STEEL,
    WHITE,
    Gradient,
    Picture,
    mix,
)
from shapes import around, circle, curve, move, path, polygon, rect, scale, stroke, symmetric, union


def heart():
    return Picture().solid(symbols.heart(), RED, depth=8, gloss=0).flat(curve("M -42 -12 Q -42 -28 -27 -30", 7), WHITE, 0.75)


def heart_empty():
    return Picture().solid(symbols.heart(), IRON, depth=8, gloss=0.15)


def heart_broken():
    left_side = polygon(-70, -60, 2, -60, 2, -26, -10, -8, 9, 6, -5, 24, 0, 60, -70, 60)
    left, right = (Picture().solid(half, RED, depth=7) for half in (symbols.heart() & left_side, symbols.heart() - left_side))
    return Picture().place(left, -7, 0, angle=-8).place(right, 7, 0, angle=8)


def health():
    return heart().emboss(move(symbols.plus(22, 15), 0, -1), RED)


def armor():
    inner = move(scale(symbols.shield(), 0.74), 0, -1)
    return Picture().solid(symbols.shield(), STEEL).solid(inner, BLUE, 2, 0, 0).flat(inner & rect(0, -60, 60, 60), BLUE.dark, 0.45)


def _blast():
    return (
        Picture()
        .solid(symbols.burst(), RED, depth=0, gloss=0)
        .flat(scale(symbols.burst(), 0.72), Gradient(GOLD.light, ORANGE.base, direction="out"))
    )


def damage():
    return _blast().place(_cartridge(STEEL, STEEL), 0, 0, 0.74, 45)


def power():
    return Picture().solid(symbols.bolt(), GOLD, depth=6)


def skull():
    return Picture().flat(circle(0, 0, 34), INK).solid(symbols.skull(), SNOW)


def headshot():
    """A skull in a sight's ring, with open sky between them, so that the mark still reads when a label tints it one colour."""
    sight = circle(0, 0, 54) - circle(0, 0, 45) | around(rect(-6, -68, 6, -41, 4), 4)
    return Picture().solid(sight, RED, gloss=0.3).solid(scale(symbols.skull(), 0.46), SNOW, 3, 4)


def _cylinder(tone):
    return Gradient((0, tone.base), (0.28, mix(tone.light, WHITE, 0.35)), (0.5, tone.base), (1, tone.dark), direction="across")


def _cartridge(case, tip, girth=17):
    """Stands upright, 120 long."""
    neck = girth * 0.74
    parts = (
        (symmetric(path(f"M 0 -62 Q {neck} -48 {neck} -20 L 0 -20")), tip),
        (symmetric(polygon(0, -21, neck + 1, -21, neck + 1, -15, girth, -7, girth, 47, 0, 47)), case),
        (rect(-girth - 2, 49, girth + 2, 58, 3), case),
    )
    cartridge = Picture()
    for shape, tone in parts:
        cartridge.flat(shape.buffer(2.6), INK).flat(shape, _cylinder(tone))
    return cartridge


def bullet():
    return _cartridge(STEEL, COPPER)


def bullet_empty():
    return _cartridge(IRON, IRON)


def golden_bullet():
    return _cartridge(GOLD, GOLD).flat(move(symbols.sparkle(20), 9, -26) | move(symbols.sparkle(12), -8, 26), WHITE, 0.99)


def _ammo(tone, emblem):
    """Two fat rounds in the type's colour behind its emblem."""
    shell = _cartridge(GOLD, tone, 20).flat(rect(-20, 2, 20, 20), _cylinder(tone))
    return Picture().place(shell, -30, -2, 0.88, -6).place(shell, 8, -9, 1, 10).place(emblem, 30, 26, 0.62)


def ammo_default():
    shell = _cartridge(GOLD, COPPER, 19)
    return Picture().place(shell, -35, 6, 0.86, -10).place(shell, 35, 6, 0.86, 10).place(shell)


def _disc(tone, symbol):
    return Picture().solid(circle(0, 0, 52), tone, line=5).emboss(move(scale(symbol, 0.72), 0, -2), tone, depth=4)


def ammo_healing():
    return _ammo(GREEN, _disc(GREEN, symbols.plus()))


def ammo_ice():
    return _ammo(ICE, _disc(BLUE, symbols.snowflake()))


def ammo_tnt():
    bomb = Picture().solid(curve("M 18 -30 Q 26 -52 44 -50", 9), PAPER, 4, 0, 0).solid(circle(0, 8, 47), RED, line=5, depth=9)
    bomb.emboss(move(scale(symbols.flame(), 0.56), 0, 4), RED, GOLD.light)
    return _ammo(RED, bomb.solid(move(scale(symbols.burst(), 0.4), 46, -50), GOLD, 4, 0, 0))


def ammo_acid():
    return _ammo(
        ACID, Picture().solid(scale(symbols.drop(), 1.2), ACID, line=5, depth=8).flat(move(scale(symbols.skull(), 0.58), 0, 14), INK)
    )


def ammo_split():
    return _ammo(PURPLE, _disc(PURPLE, symbols.fork()))


def _booster(tone):
    plate = polygon(0, -62, 54, -31, 54, 31, 0, 62, -54, 31, -54, -31, radius=10)
    return Picture().solid(plate, tone, depth=6).flat(move(scale(plate, 0.8), 0, -2), Gradient(tone.dark, mix(tone.dark, tone.base, 0.6)))


def booster_bullet():
    return _booster(BLUE).place(_cartridge(GOLD, COPPER, 20), -10, -3, 0.8, 20).solid(move(symbols.plus(21, 14), 27, 20), GREEN, depth=3)


def booster_empty():
    """The plate that every booster sits on, with none on it: an empty slot, iron as the empty bullet and heart are."""
    return _booster(IRON)


def booster_damage():
    return _booster(RED).place(Picture().solid(symbols.burst(), GOLD, 4, 0, 0), 0, -2, 0.84).place(skull(), 0, -2, 0.5)


def booster_speed():
    boot = path("M -16 -34 L 12 -34 L 13 -4 Q 42 0 42 22 L -18 22", 3)
    trails = union(stroke(left, y, -26, y, width=6) for left, y in ((-44, -18), (-50, -3), (-42, 12)))
    runner = Picture().solid(trails, SNOW, 2.5, 0, 0).solid(boot, ORANGE, depth=4).solid(rect(-20, 20, 44, 30, 4), SNOW, 2.5, 3, 0)
    runner.solid(rect(-19, -38, 15, -27, 4), SNOW, 2.5, 3, 0).flat(
        stroke(3, -16, 12, -16, width=3.5) | stroke(4, -7, 13, -7, width=3.5), INK
    )
    return _booster(GREEN).place(runner, 0, 0, 0.95, -10)


def gas():
    return Picture().solid(symbols.cloud(), ACID, depth=7)


def snowflake():
    return Picture().solid(symbols.snowflake(), ICE, depth=2, gloss=0)


def barrel():
    icon = Picture().flat(rect(-36, -48, 36, 48, 6).buffer(3), INK).flat(rect(-36, -48, 36, 48, 6), _cylinder(RED))
    icon.solid(rect(-40, -53, 40, -42, 5) | rect(-40, 42, 40, 53, 5), GREY, 2.5, 3, 0)
    return icon.solid(scale(symbols.flame(), 0.52), GOLD, 2.5, 3, 0)


def _chest_body(picture):
    picture.solid(polygon(-70, -6, 70, -6, 63, 62, -63, 62, radius=8), PURPLE, depth=9)
    picture.solid(symmetric(polygon(40, -4, 57, -4, 53, 63, 37, 63)), GOLD, 2.5, 4, 0).solid(rect(-77, -14, 77, 4, 6), GOLD)
    return picture.place(_disc(ORANGE, symbols.bolt()), 0, 14, 0.52)


def booster_chest():
    lid = path("M -72 -10 Q -72 -62 -36 -62 L 36 -62 Q 72 -62 72 -10")
    return _chest_body(Picture().solid(lid, PURPLE, depth=6).solid(symmetric(rect(40, -70, 57, -10)) & lid, GOLD, 2.5, 0, 0))


def booster_chest_open():
    chest = Picture().solid(polygon(-62, -12, -74, -84, 74, -84, 62, -12, radius=10), PURPLE, depth=0)
    chest.flat(polygon(-52, -12, -61, -73, 61, -73, 52, -12, radius=6), Gradient(PURPLE.dark, GOLD.light))
    chest.place(booster_bullet(), -44, -32, 0.5, -16).place(booster_speed(), 44, -32, 0.5, 16).place(booster_damage(), 0, -48, 0.6)
    return _chest_body(chest)


def bullet_healing():
    return _cartridge(GREEN, SNOW)


def bullet_ice():
    return _cartridge(ICE, BLUE)


def bullet_tnt():
    return _cartridge(RED, GOLD)
