"""The training range: a mown lane through a meadow, with pines and a barn, on a green morning."""

import math
import random

from kit import cone, join, mix, shade
from world.covers import BLOCK, LOW, TALL, WALL, boarding, crate
from world.nature import bush, clouds, far_pine, flock, flower, island, mountain, pine, rock, settled_hill, tree, tuft
from world.props import target, target_stand
from world.shapes import (
    beam,
    block,
    blot,
    bunting,
    cells,
    disc,
    fence,
    gable,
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

GRASS, MOWN, DIRT, STRAW, WOOD, DARK_WOOD = "#5BA83C", "#72BA45", "#D6B277", "#F2C94C", "#C98A4B", "#80542F"
WHITE, BARN, GREEN, BLUE = "#FFF8EA", "#C8553D", "#2F7D4F", "#2E9BFF"


def bale(width, depth, height):
    straw = block(width, depth, height, vary(STRAW), 0.09)
    twine = block(0.05, depth + 0.02, height + 0.01, "#A86A28").at(width * 0.26).mirrored()
    stalks = [
        block(width * random.uniform(0.2, 0.4), depth + 0.012, 0.022, vary("#FFE58A", 0.25)).at(random.uniform(-0.2, 0.2) * width, 0, z)
        for z in cells(0.1, height - 0.1, 3)
    ]
    return (straw + twine + join(stalks)).graded(0.75, 1.08)


def bale_stack(width, depth, height, columns, rows):
    bales = [
        bale(width / columns, depth, height / rows).at(x, 0, row * height / rows)
        for row in range(rows)
        for x in cells(-width / 2, width / 2, columns)
    ]
    return join(bales) + block(width - 0.2, depth - 0.2, height - 0.1, shade(STRAW, 0.3))


def round_bale():
    return join(disc(radius, 1.2 + 0.03 * n, shade(STRAW, 1 - n % 2 * 0.25), 10) for n, radius in enumerate((0.8, 0.6, 0.42, 0.2))).at(
        z=0.76
    )


def barn():
    shell = (
        block(8, 9, 4.6, BARN).graded(0.75)
        + gable(8, 9, 3, BARN).at(z=4.6)
        + block(5.6, 9.8, 0.3, "#4E5F7A").rot(y=36.9).at(2.15, 0, 5.95).mirrored()
    )
    boards = join(panel(0.05, 4.6, shade(BARN, 0.6)).at(x, -4.52) for x in cells(-4, 4, 12))
    trim = [((0, 0), (0, 3.2)), ((1.8, 0), (1.8, 3.3)), ((0, 3.2), (1.8, 3.2)), ((0, 0), (1.8, 3.2)), ((3.95, 0), (3.95, 4.6))]
    door = join(beam((a[0], -4.55, a[1]), (b[0], -4.55, b[1]), 0.2, WHITE) for a, b in trim).mirrored()
    return shell + boards + door + (disc(0.75, 0.1, WHITE) + disc(0.58, 0.14, "#3A4A66")).at(0, -4.5, 5.4)


def lookout():
    cabin = block(3.2, 3.2, 1.1, WOOD, 0.05).at(z=6) + beam((1.4, -1.4, 7), (1.4, -1.4, 8.4), 0.16, DARK_WOOD).around(4)
    return lattice(3.6, 2.6, 6, 3, 0.26, DARK_WOOD) + cabin + cone(2.9, 1.5, GREEN, 4, smooth=0).at(z=8.4)


def flagpole(colour):
    cloth = polygon([(0, 0, 3.2), (1.3, -0.2, 3.55), (0, 0, 4)], colour).material("Foliage")
    return post(0.05, 4.1, WHITE, 5) + cloth


def gateway():
    poles = post(0.2, 6.4, DARK_WOOD, 6).at(3.6).mirrored()
    return poles + signboard("TRAINING", 6.6, 1.5, GREEN, WHITE, DARK_WOOD).at(0, -0.25, 4.6)


def ground():
    def height(x, y):
        return max(abs(x) - 12, 0) * 0.06 * (1.2 + math.sin(y * 0.2)) + max(y - 62, 0) * 0.05

    def colour(point):
        return vary(MOWN if abs(point.x) < 10 and point.y // 4 % 2 else GRASS, 0.07)

    meadow = terrain(widening(12, 2, 130), [-60, -20, *spread(-8, 64, 37), 74, 90, 120, 170], height, colour, 0.18)
    earth = [blot(2.4, DIRT, 14, 0.1).at(x, y, 0.01) for y in (4.6, 50.5) for x in spread(-9, 9, 7)]
    earth.append(strew(lambda: blot(random.uniform(0.04, 0.12), vary("#B08A55", 0.2), 5), 70, (-9, 9), (2.8, 6.4), 0.02))
    path = [blot(0.42, vary("#BDB49C"), 6).at(1.6 * math.sin(y * 0.22) + random.uniform(-0.2, 0.2), y, 0.015) for y in spread(8, 47, 32)]
    tufts = (
        strew(lambda: tuft(0.22, MOWN), 120, (-9, 9), (7.5, 30))
        + strew(lambda: tuft(0.3, MOWN), 50, (-12, 12), (30, 47))
        + strew(lambda: tuft(0.2, MOWN), 30, (-9, 9), (-1, 2))
    )
    return (
        meadow + join(earth + path) + tufts + strew(lambda: flower(random.choice((WHITE, "#FF9ED2", "#FFE14D"))), 110, (-8, 8), (7.5, 30))
    )


def backstop():
    boards = join(block(0.58, 0.2, 3 + random.uniform(0, 0.15), vary("#9C6B3E", 0.15), taper=(0.9, 1)).at(x) for x in cells(-12, 12, 40))
    return (boards + block(24, 0.1, 0.2, DARK_WOOD).at(0, -0.14, 2.3) + block(24, 0.1, 0.2, DARK_WOOD).at(0, -0.14, 0.5)).graded(0.7, 1.1)


def stage():
    rails = join(fence(44, WHITE, spacing=2.75).rot(z=90).at(x, 29) for x in (-10, 10)) + fence(22, WHITE).at(0, -7)
    markers = join(
        signboard(f"{metres}", 1, 0.7, WHITE, GREEN).at(x, 4.5 + metres, 1.2) + flagpole(BLUE).at(x, 4.7 + metres)
        for metres in (20, 30, 40)
        for x in (-9.7, 9.7)
    )
    flags = join(
        bunting((side * 3.6, 56.6, 6), (side * 11.5, 57, 3.9), 0.5, (BLUE, WHITE, STRAW)) + post(0.08, 4, DARK_WOOD, 5).at(side * 11.5, 57)
        for side in (-1, 1)
    )
    pines = placed(
        lambda: pine(random.uniform(8, 12)),
        [
            (-13, 44),
            (-15, 53),
            (14, 47),
            (13.5, 58),
            (-3.5, 66),
            (2, 70),
            (-17, 34),
            (16, 36),
            (19, 54),
            (-20, 60),
            (-13, 20),
            (13, 22),
            (-6, -11),
            (5, -12),
        ],
    )
    shrubs = placed(lambda: bush(1.6, "#4FA83F"), [(-11.5, 55), (11.8, 53), (-7.5, 56.2), (8.2, 56.2), (-11.5, 38), (11.5, 41)])
    stones = strew(lambda: rock(0.3, "#B7B9B0"), 12, (-8, 8), (10, 42))
    hay = round_bale().at(-10.8, 53) + round_bale().rot(z=25).at(11.6, 50) + bale_stack(2.2, 0.7, 1.1, 2, 2).at(-12, 49)
    buildings = barn().rot(z=12).at(-10, 69) + lookout().rot(z=-15).at(8.2, 62)
    return rails + markers + flags + pines + shrubs + stones + hay + buildings + backstop().at(y=57.2) + gateway().at(y=56.7)


def distance():
    woods = strew(lambda: far_pine(random.uniform(9, 15), "#2E8552"), 90, (-60, 60), (82, 112), z=1) + placed(
        lambda: tree(9, "#6CC24A"), [(14, 76), (-22, 78), (24, 70)]
    )
    hills = join(
        settled_hill(r, h, "#4FA24C", lambda: far_pine(8, "#357F5A"), 50).at(x, y) for x, y, r, h in ((-55, 190, 75, 36), (60, 200, 80, 42))
    )
    peaks = join(
        mountain(r, h, "#3F62A0", "#FFFFFF").at(x, y) for x, y, r, h in ((-24, 340, 100, 100), (85, 360, 90, 84), (-140, 350, 100, 88))
    )
    return woods + hills + peaks


def wing():
    return strew(lambda: far_pine(random.uniform(8, 12), "#2E8552"), 30, (-24, 24), (45, 70), z=2) + mountain(
        100, 80, "#3F62A0", "#FFFFFF"
    ).at(0, 320)


def moving():
    sky = clouds([(38, 260, 108, 26), (-48, 250, 128, 24), (10, 300, 170, 26), (110, 280, 90, 26), (-115, 270, 96, 24)])
    return {"Clouds": (sky, (0, 0, 0)), "Birds": (flock(5, 16, "#35466B"), (0, 85, 24))}


def covers():
    return {
        "Wall": boarding(*WALL, ("#E3B26E", "#D6A05A"), GREEN),
        "Low": bale_stack(*LOW, 2, 2),
        "Tall": bale_stack(*TALL, 1, 4),
        "Block": crate(*BLOCK, "#E3B26E", mix(GREEN, WOOD, 0.1)),
    }


def diorama():
    targets = placed(lambda: (target().at(z=1.5) + target_stand()).scale(1.9), [(-0.5, -1), (4.5, -2.5)])
    trees = placed(lambda: pine(random.uniform(8, 10)), [(3, 6), (6.3, 3.5)]) + barn().scale(0.8).at(-3.8, 3.6)
    lawn = patch(12, 3, DIRT).at(0, -2, 0.02) + strew(lambda: tuft(0.6, MOWN), 30, (-7, 7), (-7.5, -4)) + fence(12, WHITE).at(0, -7.2)
    return island(17, GRASS, ("#9C6B3E", "#80542F", "#8A8F99")) + targets + trees + lawn + covers()["Low"].scale(1.4).at(-4.8, -3.5)
