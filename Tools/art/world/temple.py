"""Temple: a stepped shrine beyond a lily pond, in misty jungle."""

import math
import random

import numpy as np

from kit import cone, hull, join, lathe, shade
from world import FAR_EDGE, NEAR_EDGE
from world.covers import BLOCK, LOW, TALL, WALL, badge, masonry
from world.nature import bush, cloud, crag, crown, flock, island, palm, rock, rosette, tuft, water
from world.shapes import block, blot, cable, cells, disc, facing, faceted, panel, patch, paving, placed, polygon, post, spread, strew, vary

STONE, DARK_STONE, PALE, MOSS, LEAF, DARK_LEAF = "#869486", "#526B68", "#F2D391", "#5AA53C", "#3FAE4E", "#22804C"
PALE_STONE = "#B9C4AE"
GOLD, JADE, SHADOW, PINK = "#FFC531", "#27C79A", "#16292E", "#FF8FC0"
POND = -0.9


def mossy(colour, share=0.18):
    return vary(MOSS if random.random() < share else colour, 0.14)


def brazier():
    bowl = lathe([(0.45, 0), (0.22, 0.25), (0.2, 1), (0.55, 1.3), (0.55, 1.45)], DARK_STONE, 6, smooth=0) + post(0.58, 0.1, GOLD, 6).at(
        z=1.36
    )
    flame = lathe([(0.25, 0), (0.4, 0.25), (0.22, 0.65), (0, 1.1)], "#FF7A1E", 6).tint("#FFF08A", lambda point: 1 - point.z * 1.5)
    return bowl + flame.material("Emissive").at(z=1.45)


def column(height, whole=True):
    drums = join(
        faceted(post(0.52, height / 4 - 0.04, mossy(STONE, 0.1), 8)).at(random.uniform(-0.04, 0.04), 0, 0.4 + n * height / 4)
        for n in range(4)
    )
    capital = block(1.1, 1.1, 0.5, STONE, taper=(1.3, 1.3)).at(z=height + 0.36) + block(1.46, 1.46, 0.14, MOSS).at(z=height + 0.86)
    top = capital if whole else rock(0.8, STONE, MOSS).at(z=height + 0.35)
    return block(1.35, 1.35, 0.4, DARK_STONE, 0.05) + drums + top


def stone_head():
    """A guardian 4 m high."""
    skull = (
        block(2.7, 2.4, 3.4, STONE, 0.3, (0.92, 0.92))
        + block(3, 2.7, 0.55, DARK_STONE, 0.1).at(z=3)
        + block(2.6, 2.3, 0.4, MOSS, 0.15).at(z=3.5)
    )
    side = (
        block(0.95, 0.4, 0.28, DARK_STONE, 0.05).rot(y=-10).at(0.62, -1.15, 2.4)
        + panel(0.62, 0.3, "#6BFFD0").material("Emissive").at(0.62, -1.2, 2.02)
        + block(0.4, 0.6, 1.3, STONE, 0.1).at(1.42, 0, 1.3)
        + disc(0.3, 0.7, GOLD, 8).at(1.5, 0, 1.2)
    )
    mouth = block(1.5, 0.3, 0.55, DARK_STONE, 0.1).at(0, -1.2, 0.5) + panel(1.15, 0.16, SHADOW).at(0, -1.37, 0.7)
    return (
        (skull + mouth + block(0.8, 0.7, 1.1, STONE, 0.06, (0.5, 0.4)).at(0, -1.2, 1.25)).graded(0.8, 1.1)
        + side.mirrored()
        + disc(0.24, 0.2, GOLD, 4).at(0, -1.35, 3.28)
    )


def vine(length):
    leaves = [
        polygon([(0, 0, 0), (-0.17, -0.04, -0.2), (0, -0.08, -0.42), (0.17, -0.04, -0.2)], vary(LEAF, 0.3))
        .rot(y=random.uniform(-50, 50))
        .at(z=-z)
        for z in spread(0, length, round(length / 0.24) + 1)
    ]
    return join(leaves)


def carved_face(width, height, rows=3, length=1.6):
    """Courses of stone standing proud of a wall by uneven amounts, so that the sun picks out their tops and sides even through
    the scope; every few blocks of the middle course bear a sun sign."""
    course = height / rows
    stones = [block(width, 0.04, height, SHADOW).at(y=-0.02)]
    for row in range(rows):
        edges = [-width / 2, *np.arange(-width / 2 + length * (1 - row % 2 / 2), width / 2 - 0.01, length), width / 2]
        for number, (left, right) in enumerate(zip(edges, edges[1:])):
            proud = random.uniform(0.1, 0.24)
            stone = block(right - left - 0.1, proud, course - 0.1, mossy(DARK_STONE, 0.06), 0, (0.94, 0.9)).graded(0.78, 1.12)
            stones.append(stone.at((left + right) / 2, -proud / 2, row * course + 0.05))
            if row == rows // 2 and number % 3 == 1 and right - left > length * 0.8:
                stones.append(glyph(course * 0.62).at((left + right) / 2, -proud - 0.02, row * course + course / 2))
    return join(stones)


def tier(width, depth, height):
    """One storey of the shrine, with its front on y = 0."""
    face = carved_face(width, height)
    cornice = block(width + 0.5, depth + 0.5, 0.35, STONE).at(0, depth / 2, height - 0.3) + block(width + 0.3, depth + 0.3, 0.1, MOSS).at(
        0, depth / 2, height + 0.05
    )
    frieze = join(
        panel(0.4, 0.18, GOLD if n % 2 else JADE).at(x, -0.28, height - 0.22)
        for n, x in enumerate(cells(-width / 2, width / 2, round(width)))
    )
    vines = join(
        vine(random.uniform(0.5, height * 0.7)).at(random.uniform(-0.5, 0.5) * width, -0.32, height) for _ in range(round(width / 3))
    )
    return block(width, depth, height, DARK_STONE).at(y=depth / 2) + face + cornice + frieze + vines


def step(number):
    """A stair: a riser of a few dressed stones, each a little proud of the next and split from it by a shadowed joint, under pale
    slabs whose noses overhang it; moss creeps over the ends and now and then spills down a riser, so that through the scope every
    step reads as stone laid by hand."""
    riser = [block(3.4, 0.96, 0.42, SHADOW)]
    joints = [-1.7, *sorted(random.uniform(-1.05, 1.05) for _ in range(2)), 1.7]
    for left, right in zip(joints, joints[1:]):
        proud = random.uniform(0, 0.06)
        stone = block(right - left - 0.07, 1, 0.4, vary(random.choice((DARK_STONE, DARK_STONE, "#5C7A62")), 0.1)).graded(0.55, 1.05)
        riser.append(stone.at((left + right) / 2, -proud, 0.01))
    slab = random.uniform(-0.8, 0.8)
    treads = [
        block(width - 0.05, 1.08, 0.12, vary(PALE_STONE, 0.07), 0.04).at(x, -0.04 + random.uniform(-0.02, 0.02), 0.38)
        for x, width in ((-1.75 + (slab + 1.75) / 2, slab + 1.75), (slab + (1.75 - slab) / 2, 1.75 - slab))
    ]
    moss = []
    if number % 3 == 1:
        side = random.choice((-1, 1))
        width = random.uniform(0.5, 1.1)
        moss.append(block(width, 0.55, 0.05, MOSS).at(side * (1.75 - width / 2), -0.22, 0.49))
        if number % 2:
            moss.append(block(width * 0.7, 0.05, random.uniform(0.15, 0.3), MOSS, taper=(0.6, 1)).at(side * (1.75 - width / 2), -0.57, 0.2))
    if number % 5 == 2:
        moss.append(tuft(0.2, MOSS).at(random.choice((-1.45, 1.45)), -0.6, 0.5))
    return join(riser + treads + moss)


def shrine():
    """Four storeys and a sanctum, 17 m high, with its front on y = 0."""
    tiers = join(tier(23 - n * 4.6, 20 - n * 4, 3).at(0, n * 2, n * 3) for n in range(4))
    steps = join(step(n).at(0, n / 3 - 1.6, n * 0.5) for n in range(24))
    ramps = hull(
        [(x, y, z) for x in (1.7, 2.3) for y, z in ((-2.6, 0), (-2.6, 0.6), (5.6, 12.5), (7, 12.5), (7, 0))], shade(DARK_STONE, 1.1)
    ).graded(0.6, 1.05)
    # Capped in stepped blocks, a pair of stairs to a block, so that the sun catches an edge at every step.
    coping = join(
        block(0.76, 0.8, 0.62, vary(STONE if n % 4 else PALE_STONE, 0.06), 0.05).at(2, n / 3 - 1.45, n * 0.5 + 0.22) for n in range(0, 24, 2)
    )
    ramps = (ramps + coping).mirrored()
    sanctum = (
        tier(6, 5, 3.6)
        + panel(1.9, 2.5, "#FFD45E").material("Emissive").at(y=-0.36)
        + block(4.2, 3, 0.9, STONE, 0.1, (0.8, 0.8)).at(0, 2, 3.7)
    )
    sun = (
        (cone(0.35, 0.8, GOLD, 4, smooth=0).rot(y=90).at(1.05).around(10) + post(1.1, 0.25, GOLD, 10) + post(0.55, 0.32, JADE, 10))
        .rot(x=90)
        .at(0, 0.6, 5.4)
    )
    return tiers + steps + ramps + (sanctum + sun).at(0, 7.4, 12) + brazier().at(3.8, 6.6, 12.1).mirrored()


def lily():
    pad = blot(random.uniform(0.3, 0.6), vary("#6CCB52", 0.25), 8, 0.06).at(z=random.uniform(0.08, 0.11))
    if random.random() < 0.25:
        pad += polygon([(0, 0, 0), (0.14, -0.08, 0.1), (0.22, 0, 0.24), (0.14, 0.08, 0.1)], PINK).material("Foliage").around(6).at(
            z=0.12
        ) + cone(0.06, 0.14, GOLD, 4).at(z=0.12)
    return pad


def waterfall(width, height):
    streams = [
        panel(width / 7 + 0.05, height, vary("#8FE6F0", 0.14))
        .tint("#FFFFFF", lambda point: 1 - point.z / height * 1.4)
        .at(x, random.uniform(-0.3, 0))
        for x in cells(-width / 2, width / 2, 7)
    ]
    glints = [
        panel(width * 0.04, height * random.uniform(0.08, 0.2), "#FFFFFF").at(
            random.uniform(-0.45, 0.45) * width, -0.4, random.uniform(0.1, 0.8) * height
        )
        for _ in range(22)
    ]
    return join(streams).material("Water") + join(glints).material("Unlit") + cloud(width * 0.9, "#FFFFFF", "#D2F2F0").at(y=-1)


def karst(radius, height):
    shape = ((1.25, 0), (1.05, 0.25), (1, 0.5), (0.92, 0.7), (0.8, 0.86), (0.5, 0.97), (0, 1))
    pillar = crag([(radius * r, height * z) for r, z in shape], ("#3F6662", "#4A7268", "#385C5A", "#4A7268", DARK_LEAF, DARK_LEAF), 9, 0.12)
    ledges = [(random.uniform(math.pi, math.tau), random.choice(shape[1:])) for _ in range(9)]
    return pillar + join(
        crown(radius * 0.36, DARK_LEAF)
        .scale(1, 1, 0.6)
        .at(0.75 * radius * r * math.cos(a), 0.75 * radius * r * math.sin(a), height * z * 0.97)
        for a, (r, z) in ledges
    )


def ground():
    near = paving(-15, 15, -7, NEAR_EDGE, (1.5, 1.2), lambda: vary("#9A9C82", 0.14), "#4A8A3C", 0.09)
    far = paving(-24, 24, FAR_EDGE, 58, (2.4, 2), lambda: mossy("#9A9C82", 0.1), "#4A8A3C", 0.14) + patch(400, 260, DARK_LEAF).at(
        0, FAR_EDGE + 130, -0.05
    )
    wall = facing(48, 1.2, (1.5, 0.4), lambda: mossy(STONE), SHADOW).at(0, FAR_EDGE - 0.05, -1.2)
    moss = join(
        blot(random.uniform(0.2, 0.55), vary(MOSS), 9, 0.3).at(random.uniform(-10, 10), random.uniform(-2, 10.4), 0.008 + n * 0.0002)
        for n in range(46)
    )
    pond = water(spread(8, FAR_EDGE + 1, 15), "#46C9A0", "#1AA396") + strew(lily, 90, (-10, 10), (13, 42))
    grass = strew(lambda: tuft(0.22, MOSS), 50, (-10, 10), (0, 10.8)) + strew(lambda: tuft(0.3, MOSS), 30, (-14, 14), (44.2, 47))
    return near + far + wall + moss + pond.at(z=POND) + grass + patch(120, 50, DARK_LEAF).at(0, NEAR_EDGE - 25, -0.05)


def jungle():
    palms = placed(
        lambda: palm(random.uniform(8, 12.5)),
        [
            (-11.5, 47),
            (11, 46),
            (-14, 55),
            (14, 54),
            (-8.8, 57),
            (9.6, 57.5),
            (-18, 48),
            (19, 50),
            (-12.5, 33, POND),
            (13, 30, POND),
            (-11.5, 9),
            (11.5, 8),
        ],
    )
    shrubs = placed(
        lambda: bush(random.uniform(2.2, 3.4), DARK_LEAF),
        [
            (-13, 52),
            (13.5, 51),
            (-17, 57),
            (17, 56),
            (-22, 51),
            (22, 47),
            (-12.5, 33, POND),
            (13, 30, POND),
            *((x, -9) for x in spread(-12, 12, 6)),
        ],
    )
    ferns = placed(lambda: rosette(1.5, LEAF, 7), [(-10, 45.5), (10, 45), (-3.2, 56), (3.2, 56), (-8.4, 55.5), (8.6, 55.6)])
    return palms + shrubs + ferns + placed(lambda: rosette(0.6, LEAF), [(x + random.uniform(-0.6, 0.6), 10.6) for x in spread(-9, 9, 7)])


def stage():
    ruins = placed(lambda: column(4.6), [(-10.4, 52), (10.6, 52), (-15, 46)]) + placed(
        lambda: column(2.4, False), [(15, 46), (-10.4, 40, POND), (10.4, 22, POND)]
    )
    sunken = column(4, False).rot(y=86, z=30).at(-5, 23, POND) + stone_head().scale(0.55).rot(x=-50, z=-25).at(3.6, 27, POND - 0.75)
    stones = strew(lambda: rock(0.9, STONE, MOSS), 9, (-9, 9), (15, 42), POND)
    guardians = (stone_head().scale(0.9).at(5.2, 59.8, 3.1) + brazier().at(2.9, 55.4)).mirrored()
    return jungle() + ruins + sunken + stones + guardians + shrine().at(y=59) + cable((-10.4, 52, 5.3), (-8.8, 57, 7), 1, 0.05, DARK_LEAF)


def distance():
    canopy = placed(
        lambda: crown(random.uniform(4.5, 7), random.choice((LEAF, DARK_LEAF))),
        [(side * random.uniform(15, 50), random.uniform(64, 95), random.uniform(1, 7)) for side in (-1, 1) for _ in range(16)],
    )
    falls = (
        karst(11, 50).at(-31, 122) + karst(7, 41).at(-10, 126) + waterfall(7, 38).at(-19, 114) + block(16, 8, 38, "#385C5A").at(-19, 120)
    )
    peaks = join(
        karst(r, h).at(x, y)
        for x, y, r, h in (
            (30, 150, 12, 46),
            (66, 190, 18, 64),
            (18, 290, 19, 84),
            (-70, 210, 22, 84),
            (110, 240, 26, 80),
            (-125, 250, 26, 76),
        )
    )
    return canopy + falls + peaks + placed(lambda: crown(3.4, DARK_LEAF), [(x, 117, 38) for x in (-26, -23.5, -14.5, -12)])


def glyph(size):
    """A carved sun sign."""
    return join(
        disc(size * r, 0.04 + 0.015 * n, colour, sides)
        for n, (r, colour, sides) in enumerate(((0.5, "#9A8850", 4), (0.4, GOLD, 8), (0.2, JADE, 8)))
    )


def totem_face(width):
    eye = block(width * 0.24, 0.05, 0.16, JADE).at(width * 0.2, 0, 0.55) + block(width * 0.32, 0.09, 0.08, "#9A8850").at(
        width * 0.2, 0, 0.74
    )
    return eye.mirrored() + block(0.18, 0.1, 0.28, GOLD, taper=(0.5, 1)).at(z=0.36) + block(width * 0.5, 0.05, 0.12, "#5E5230").at(z=0.16)


def wing():
    thicket = placed(
        lambda: crown(random.uniform(3.5, 5), random.choice((LEAF, DARK_LEAF))),
        [(x, random.uniform(40, 48), 1) for x in spread(-18, 18, 7)],
    )
    return thicket + karst(12, 26).at(-16, 120) + karst(16, 36).at(22, 170)


def moving():
    mist = join(
        cloud(size, "#F2FFF6", "#BFE6D6").scale(1, 1, 0.5).at(x, y, z)
        for x, y, z, size in ((24, 130, 30, 16), (-20, 260, 112, 30), (40, 280, 140, 30), (-58, 180, 52, 24), (60, 165, 40, 22))
    )
    return {"Clouds": (mist, (0, 0, 0)), "Birds": (flock(5, 13, "#FF5A4F"), (0, 66, 17))}


def covers():
    sandstone = (PALE, "#E8C078", "#DDBB80")
    return {
        "Wall": masonry(*WALL, 2, 4, sandstone, "#4F6A38", 0.05) + badge(glyph(1), WALL[1], z=1.08),
        "Low": masonry(*LOW, 3, 2, sandstone, "#4F6A38", 0.05) + block(2.1, 0.52, 0.04, MOSS).at(z=LOW[2] - 0.01),
        "Tall": masonry(*TALL, 1, 1, sandstone, "#4F6A38", 0.07)
        + block(1.29, 0.74, 0.12, GOLD).at(z=1.04)
        + join(badge(totem_face(TALL[0]), TALL[1], z=z) for z in (0.05, 1.2)),
        "Block": masonry(*BLOCK, 1, 1, sandstone, "#4F6A38", 0.08) + badge(glyph(0.95), BLOCK[1], z=0.6),
    }


def diorama():
    pool = (
        blot(3.6, "#3FD0C0", 12, 0.06).scale(1.5, 0.62, 1).at(z=0.03) + strew(lambda: lily().scale(1.3), 9, (-3.6, 3.6), (-1.3, 1.3))
    ).at(1, -5.6)
    trees = (
        palm(8).at(-6.6, 3)
        + palm(7).at(6.8, 1.5)
        + bush(2.4, DARK_LEAF).at(6.4, 4.5)
        + placed(lambda: rosette(1.6, LEAF), [(6.6, -3.4), (-6.4, -6)])
    )
    return (
        island(17, MOSS, ("#7A5A3A", STONE, DARK_STONE))
        + shrine().scale(0.5).at(0, -1.6)
        + pool
        + trees
        + stone_head().scale(0.8).at(-5.6, -3.4)
        + column(2.4, False).at(5.4, -2.4)
    )
