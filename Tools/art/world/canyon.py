"""Canyon: an adobe town on the rim of a gorge, under mesas, at sunset."""

import math
import random

from kit import cone, join, lathe, mix, prism, shade, torus, tube
from world import FAR_EDGE, NEAR_EDGE
from world.covers import BLOCK, TALL, WALL, badge, boarding, crate, masonry
from world.nature import cactus, cliff, clouds, crag, flock, island, rock, rosette, tuft
from world.shapes import (
    beam,
    block,
    blot,
    bunting,
    cable,
    cells,
    disc,
    fence,
    hanging,
    lattice,
    panel,
    patch,
    placed,
    polygon,
    post,
    signboard,
    spread,
    strew,
    terrain,
    vary,
    widening,
)

SAND, CLAY, WOOD, DARK_WOOD, IRON = "#EBB070", "#B8623F", "#B98550", "#63402C", "#54505E"
TURQUOISE, CREAM, SHADOW, DRY_GRASS = "#35B5AE", "#FBE7C2", "#3A2438", "#D9C05E"
STRATA = ("#D9763F", "#B44E33", "#E8975A", "#A8452F", "#C9643A", "#8E3B30")
RIVER = -6


def wheel(radius):
    spokes = beam((0, 0, 0), (radius, 0, 0), radius * 0.1, WOOD).around(8)
    return (torus(radius, radius * 0.09, DARK_WOOD, 10, 4) + spokes).rot(x=90) + disc(radius * 0.18, 0.2, IRON, 6)


def wagon():
    bed = join(block(3.6, 1.6, 0.24, vary(WOOD)).at(z=z) for z in (0.8, 1.06, 1.32))
    hood = lathe([(1.05 if n % 2 == 0 else 0.95, x) for n, x in enumerate(spread(-1.7, 1.7, 7))], CREAM, 10, smooth=0).rot(y=90).at(z=2)
    return (
        bed
        + hood
        + placed(lambda: wheel(0.65), [(x, y, 0.68) for x in (-1.15, 1.15) for y in (-0.92, 0.92)])
        + beam((1.8, 0, 0.9), (3.6, 0, 0.1), 0.1, DARK_WOOD)
    )


def mine_cart():
    wheels = join(disc(0.22, 1.05, SHADOW, 8).at(x, 0, 0.28) for x in (-0.42, 0.42))
    return (
        block(1.3, 0.8, 0.75, IRON, 0.04, (1.2, 1.2)).at(z=0.35)
        + wheels
        + placed(lambda: rock(0.55, "#FFC531"), [(-0.3, 0, 1.08), (0.3, 0, 1.08)])
    )


def window(shutter):
    return (
        panel(0.7, 1, "#FFD27A").material("Emissive")
        + block(0.36, 0.08, 1.05, shutter).at(0.55).mirrored()
        + block(1.5, 0.2, 0.14, DARK_WOOD).at(z=1.03)
    )


def adobe(width, height, colour):
    """A flat-roofed house, 5 m deep, with its front on y = 0."""
    shell = block(width, 5, height, colour, 0.16, (0.97, 0.97)).graded(0.75, 1.1).at(y=2.5)
    rafters = join(disc(0.11, 1, DARK_WOOD, 5).at(x, -0.1, height - 0.65) for x in cells(-width / 2, width / 2, round(width)))
    bricks = join(
        panel(0.42, 0.17, shade(colour, 0.65)).at(width * 0.36 + dx, -0.02, 0.5 + dz) for dx, dz in ((0, 0), (-0.47, 0), (-0.22, 0.22))
    )
    door = panel(1.1, 2.1, TURQUOISE).at(-width * 0.22, -0.03) + block(1.6, 0.2, 0.18, DARK_WOOD).at(-width * 0.22, 0, 2.1)
    return shell + rafters + bricks + door + window(TURQUOISE).at(width * 0.2, -0.04, 1.3)


def saloon():
    wall = "#7A4A52"
    front = prism([(-4, 0), (4, 0), (4, 5.6), (2.6, 5.6), (2.6, 6.5), (0, 7.2), (-2.6, 6.5), (-2.6, 5.6), (-4, 5.6)], 0.3, wall).graded(
        0.75, 1.2
    )
    siding = join(panel(8, 0.04, shade(wall, 0.5)).at(0, -0.17, z) for z in spread(0.4, 5.2, 13))
    awning = join(
        block(0.84, 1.7, 0.1, TURQUOISE if n % 2 else CREAM).rot(x=20).at(x, -0.9, 3.3) for n, x in enumerate(cells(-4.2, 4.2, 10))
    )
    porch = join(block(0.16, 0.16, 3.1, DARK_WOOD).at(x, -1.5) for x in (-4, -1.4, 1.4, 4))
    door = (
        panel(1.5, 2.4, SHADOW).at(0, -0.19)
        + block(0.66, 0.06, 1, WOOD).at(0.37, -0.24, 0.75).mirrored()
        + window(CREAM).at(2.6, -0.2, 1.2).mirrored()
    )
    return (
        front
        + block(7.4, 6, 5, shade(wall, 0.8)).at(y=3)
        + siding
        + awning
        + porch
        + door
        + signboard("SALOON", 4.8, 1.3, CREAM, "#9C2F2A", DARK_WOOD).at(0, -0.25, 4.5)
    )


def belfry():
    tower = (
        block(3, 3, 8.2, "#F0C896", 0.14, (0.9, 0.9)).graded(0.75, 1.1)
        + block(3.2, 3.2, 0.3, CLAY).at(z=8.1)
        + cone(2.2, 1.8, CLAY, 4, smooth=0).at(z=8.4)
    )
    arch = (panel(1.3, 1.3, SHADOW) + disc(0.65, 0.02, SHADOW, 10).at(z=1.3)).at(0, -1.43, 5.6)
    return tower + arch + lathe([(0.45, 0), (0.3, 0.2), (0.24, 0.6), (0, 0.75)], "#FFC531", 8).at(0, -1.45, 6.2)


def water_tower():
    tank = lathe([(2.3, 0), (2.2, 3.4)], WOOD, 14, smooth=0).paint(
        shade(WOOD, 0.8), lambda centre: int(math.degrees(math.atan2(centre.y, centre.x)) / 25.7 + 14.5) % 2
    )
    hoops = join(post(2.34, 0.14, IRON, 14).at(z=z) for z in (0.5, 2.7))
    return lattice(5, 3.4, 8, 3, 0.3, DARK_WOOD) + (
        post(2.8, 0.22, DARK_WOOD, 14) + tank + hoops + cone(2.7, 1.4, TURQUOISE, 14, smooth=0).at(z=3.4)
    ).at(z=8)


def rotor():
    blades = polygon([(0.4, -0.06, 0), (2, -0.36, 0.1), (2, 0.36, -0.1), (0.4, 0.06, 0)], CREAM).material("Foliage").around(12)
    return (blades + torus(1.3, 0.04, IRON, 12, 3) + post(0.35, 0.2, CLAY)).rot(x=90)


def rope_bridge():
    start, end = (0, NEAR_EDGE, 0), (0, FAR_EDGE, 0)
    planks = join(block(1.6, 0.55, 0.07, vary(WOOD, 0.2)).rot(z=random.uniform(-4, 4)).at(*spot) for spot in hanging(start, end, 2.4, 46))
    ropes = cable(start, end, 2.4, 0.05, CREAM, 10).at(0.8) + join(
        post(0.12, 0.4, DARK_WOOD, 6).at(0.8, y, -0.1) for y in (NEAR_EDGE - 0.3, FAR_EDGE + 0.3)
    )
    return planks + ropes.mirrored()


def butte(radius, height, sides=9):
    shape = ((1.9, 0), (1.45, 0.2), (1.05, 0.38), (1, 0.52), (0.96, 0.6), (0.97, 0.78), (0.9, 0.86), (0.92, 0.96), (0.7, 1), (0, 1))
    return crag([(radius * r, height * z) for r, z in shape], STRATA, sides, 0.13)


def hoodoo(radius, height):
    shape = ((1.6, 0), (1.1, 0.25), (0.9, 0.45), (0.65, 0.62), (0.7, 0.78), (1.15, 0.85), (1.05, 1), (0, 1))
    return crag([(radius * r, height * z) for r, z in shape], STRATA[1:], 7, 0.12).paint(SAND, lambda centre: centre.z > height * 0.99)


def track(length):
    sleepers = join(block(0.2, 1.3, 0.04, vary(DARK_WOOD, 0.2)).at(x) for x in cells(-length / 2, length / 2, round(length / 0.8)))
    return sleepers + join(block(length, 0.06, 0.1, "#9A94A3").at(y=y) for y in (-0.42, 0.42))


def ground():
    xs = widening(12, 1.5, 120)

    def sand(point):
        return vary(mix(SAND, "#DE9558", 0.5 + 0.5 * math.sin(point.x * 0.7 + point.y * 1.1)), 0.05)

    rims = terrain(xs, [-40, -12, *spread(-4, NEAR_EDGE, 11)], lambda x, y: 0, sand) + terrain(
        xs, [*spread(FAR_EDGE, 58, 5), 80, 140, 400], lambda x, y: 0, sand
    )
    wall = cliff(xs, (0.25, 0.7, 1, 1.6, 2, 2.8, 3.2, 3.9, 5, 6.2), STRATA, 0.55, 0.35).at(y=FAR_EDGE)
    river = patch(260, 36, "#35B0B5").material("Water").at(0, 27)
    pebbles = strew(lambda: blot(random.uniform(0.05, 0.14), vary(CLAY, 0.25), 5), 120, (-10, 10), (-1, 10.5), 0.012)
    pebbles += strew(lambda: blot(random.uniform(0.05, 0.14), vary(CLAY, 0.25), 5), 170, (-10, 10), (44.3, 54), 0.012)
    grass = strew(lambda: tuft(0.25, DRY_GRASS), 36, (-10, 10), (7, 10.8)) + strew(lambda: tuft(0.3, DRY_GRASS), 30, (-14, 14), (44.2, 47))
    return rims + wall + river.at(z=RIVER) + pebbles + grass


def gorge():
    spires = [
        (-2.4, 21, 1, 4.9),
        (3.4, 26, 1.2, 5.2),
        (-5.8, 31, 1.3, 5.3),
        (0.4, 35, 0.8, 3.4),
        (7.6, 20, 1.2, 4.8),
        (-8.5, 18, 1.1, 4.6),
        (12.5, 35, 1.7, 9),
        (-13.5, 33, 1.8, 11),
    ]
    rocks = join(
        (hoodoo(r, h) + cactus(0.7).at(0.2, 0, h) + rosette(0.5, "#7DB58A").at(-0.4, -0.2, h)).at(x, y, RIVER) for x, y, r, h in spires
    )
    ledges = join(
        (rock(1.1, STRATA[0], SAND) + rosette(0.55, "#7DB58A").at(z=0.6)).at(x, FAR_EDGE - 0.5 - drop * 0.35, -drop)
        for x, drop in ((-7.5, 1.9), (-3, 3.1), (1.6, 1.7), (9.5, 2.6))
    )
    return rocks + ledges + rope_bridge().at(6) + strew(lambda: rock(1.4, CLAY), 10, (-14, 14), (37, 41), RIVER)


def stage():
    town = (
        saloon().at(-0.6, 58)
        + adobe(6, 4.2, "#C98462").at(-7.9, 57)
        + adobe(6.4, 3.9, "#B9785E").at(6.9, 57)
        + adobe(5, 3.4, "#E8B584").at(-8.4, 59.5, 4)
        + adobe(7, 4.6, "#D9966B").at(17, 55)
    )
    towers = water_tower().at(7.4, 65) + belfry().at(-13, 58) + lattice(2.6, 0.5, 11, 5, 0.16, DARK_WOOD).at(-6.2, 68)
    carts = (
        wagon().rot(z=12).at(12, 52.5)
        + mine_cart().at(-10.6, 46)
        + wheel(0.6).rot(x=-12).at(-5.2, 56.7, 0.62)
        + track(44).at(0, 46)
        + track(30).at(0, 9.6)
    )
    cacti = placed(
        lambda: cactus(random.uniform(2.6, 4.2)),
        [(-11, 52), (10, 47.5), (-16, 49), (3.9, 56), (17, 47), (-10.5, 8), (10.5, 6), (-3, -8), (6, -9)],
    )
    stones = (
        strew(lambda: rock(0.3, CLAY), 18, (-12, 12), (10.3, 10.9))
        + strew(lambda: rock(2.5, CLAY), 8, (-16, 16), (-14, -10))
        + placed(lambda: rock(2.2, CLAY), [(-18, 54), (22, 50), (-22, 47)])
    )
    flags = bunting((3.4, 57.5, 5.5), (14, 55, 4.4), 0.7, (TURQUOISE, CREAM, "#FF5F8A", "#FFC531"))
    return gorge() + town + towers + carts + cacti + stones + flags + fence(10, WOOD).at(-20, 52)


def distance():
    arch = tube(
        [(19 * math.cos(a), 0, 40 * math.sin(a) ** 0.6) for a in spread(0.001, 3.14, 10)],
        [8, 6, 5, 4, 3.4, 3.4, 4, 5, 6, 8],
        STRATA[0],
        6,
        smooth=0,
    )
    arch = arch.paint(STRATA[1], lambda centre: centre.z // 7 % 2).scale(0.9).at(30, 175)
    near = butte(13, 36).at(-34, 140) + butte(16, 32).at(62, 125) + butte(15, 26).at(-62, 105)
    far = join(
        butte(r, h).at(x, y)
        for x, y, r, h in ((-12, 340, 34, 58), (-105, 300, 38, 70), (95, 310, 36, 78), (-170, 280, 36, 60), (175, 270, 34, 56))
    )
    far = far.tint("#8A4F9E", lambda point: 0.55)
    return arch + near + far + strew(lambda: cactus(6), 8, (-45, 45), (72, 100))


def wing():
    return butte(9, 13).at(-12, 75) + butte(14, 24).at(22, 130) + butte(30, 36).at(-22, 260).tint("#8A4F9E", lambda point: 0.55)


def moving():
    sky = clouds(
        [(-26, 260, 82, 26), (36, 280, 106, 30), (-12, 300, 148, 28), (-105, 270, 100, 30), (115, 270, 104, 26)], "#FFD9B0", "#F2848A"
    )
    return {"Clouds": (sky, (0, 0, 0)), "Rotor": (rotor(), (-6.2, 67.5, 11)), "Birds": (flock(3, 12, SHADOW), (0, 80, 22))}


def covers():
    cart = block(2.2, 0.5, 1.3, shade(WOOD, 0.3)).scale(0.97) + join(
        block(2.2, 0.56, 0.3, vary("#E0B070"), 0.03).at(z=z) for z in spread(0, 1, 4)
    )
    cart += block(0.12, 0.62, 1.31, IRON).at(0.9).mirrored() + badge(
        disc(0.46, 0.05, DARK_WOOD, 10) + disc(0.36, 0.06, "#C9975A", 10) + disc(0.1, 0.1, IRON, 6), 0.58, z=0.47
    )
    return {
        "Wall": masonry(*WALL, 2, 4, ("#FFE3B5", "#F7D19B", "#F0C088"), "#8A5236", 0.05),
        "Low": cart,
        "Tall": boarding(TALL[0], 0.45, TALL[2], (TURQUOISE, "#5CCFC4"), CREAM, 4),
        "Block": crate(*BLOCK, "#F0CB8E", "#8F5A34"),
    }


def diorama():
    town = saloon().scale(0.85).at(-2.6, 0.8) + water_tower().scale(0.72).at(4.2, 2) + butte(2.6, 10.5).at(-0.5, 5.2).scale(1, 0.9, 1)
    front = (
        wagon().rot(z=20).at(3.4, -3.6)
        + cactus(4.4).at(-6.4, -3.6)
        + cactus(2.8).at(7, -0.6)
        + track(13).at(0, -6.6)
        + mine_cart().scale(1.3).at(-2.4, -6.6)
    )
    return (
        island(17, SAND, STRATA[:3])
        + town
        + front
        + strew(lambda: rock(0.7, CLAY), 6, (-5, 1), (-5, -2))
        + strew(lambda: tuft(0.6, DRY_GRASS), 16, (-7, 7), (-5.5, -1))
    )
