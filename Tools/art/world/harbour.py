"""Harbour: a wooden pier and a container quay across a teal channel, at noon."""

import random

from kit import cone, join, lathe, loft, shade, sphere, torus, tube
from world import FAR_EDGE, NEAR_EDGE
from world.covers import BLOCK, LOW, TALL, WALL, badge, boarding, crate, masonry
from world.nature import clouds, crown, flock, island, mountain, ripples, rock, settled_hill, water
from world.shapes import (
    beam,
    block,
    blot,
    bunting,
    cells,
    disc,
    facing,
    gable,
    lattice,
    lettering,
    panel,
    patch,
    paving,
    placed,
    polygon,
    post,
    signboard,
    spread,
    stripes,
    vary,
)

TEAL, ORANGE, BLUE, NAVY, CREAM, YELLOW = "#1FA7A8", "#FF8A2A", "#3478C8", "#24406B", "#F4EBD8", "#FFC531"
WOOD, DARK_WOOD, CONCRETE, INK, GLASS = "#D9A35F", "#8A5A33", "#B9BDBD", "#2A3042", "#A8E4F5"
SEA = -1.3


def container(colour, label=None):
    """Six metres long, side on."""
    ribs = join(block(0.26, 0.07, 2.2, colour).at(x, -1.18, 0.2) for x in cells(-2.8, 2.8, 10))
    ribs = ribs.where(lambda centre: 0.3 < centre.z < 2.3 and centre.y < -1.15)
    frame = (
        join(block(6, 2.44, 0.18, shade(colour, 0.7)).at(z=z) for z in (0, 2.42))
        + block(0.2, 2.46, 2.6, shade(colour, 0.7)).at(2.91).mirrored()
    )
    body = block(5.9, 2.3, 2.5, shade(colour, 0.62)) + ribs + frame
    if label:
        body += lettering(label, 0.75, CREAM).at(0, -1.25, 0.95)
    return body.graded(0.8, 1.05)


def bollard():
    return lathe([(0.2, 0), (0.13, 0.06), (0.12, 0.2), (0.2, 0.25), (0.16, 0.33)], INK, 8)


def life_ring():
    return torus(0.32, 0.09, CREAM, 8, 4).paint(ORANGE, lambda centre: centre.x * centre.y > 0)


def lamp():
    return (
        post(0.09, 5.2, NAVY, 6)
        + post(0.18, 0.7, NAVY, 6)
        + beam((-0.8, 0, 5.1), (0.8, 0, 5.1), 0.1, NAVY)
        + (cone(0.35, 0.3, NAVY, 6).at(0.8, 0, 4.8) + sphere(0.16, CREAM, 6, 3).at(0.8, 0, 4.75)).mirrored()
    )


def hull_of(length, width, height, colour, deck):
    """A boat's hull along x, bow to the right, with a white strake."""
    plan = [(-0.5, -0.36), (-0.3, -0.5), (0.15, -0.5), (0.36, -0.32), (0.5, 0), (0.36, 0.32), (0.15, 0.5), (-0.3, 0.5), (-0.5, 0.36)]
    rings = [
        [(x * length * flare, y * width * flare, height * z * (1 + max(x, 0) ** 2)) for x, y in plan]
        for flare, z in ((0.84, 0), (0.97, 0.75), (1, 1), (0.92, 1), (0.9, 0.8))
    ]
    sides = loft(rings[:2], colour, caps=False).graded(0.7) + loft(rings[1:], CREAM, caps=False)
    return sides + polygon(rings[-1], deck) + blot(0.5, "#BFF3EE", 10, 0.05).scale(length * 0.98, width * 1.1, 1).at(z=0.09)


def tug():
    cabin = (
        block(2.6, 2, 1.3, CREAM, 0.08).at(0.3, 0, 0.9)
        + block(1.6, 1.7, 1.1, CREAM, 0.08).at(0.7, 0, 2.2)
        + block(2, 2, 0.15, ORANGE).at(0.7, 0, 3.3)
    )
    windows = block(1.64, 1.3, 0.5, NAVY).at(0.7, 0, 2.6) + block(1.2, 1.74, 0.5, NAVY).at(0.7, 0, 2.6)
    funnel = post(0.38, 1.6, ORANGE).at(-0.7, 0, 2.1) + post(0.4, 0.3, INK).at(-0.7, 0, 3.5)
    fenders = join(torus(0.26, 0.11, INK, 8, 4).rot(x=90).at(x, -1.5, 0.7) for x in (-1.8, -0.5, 0.8))
    return hull_of(7, 3, 1.1, ORANGE, WOOD) + cabin + windows + funnel + fenders + life_ring().rot(x=90).at(0.3, -1.05, 1.6)


def sailing_boat(colour):
    sails = polygon([(-2, 0, 1.2), (0.2, 0, 1.1), (0.2, 0, 6)], "#FFFFFF") + polygon([(0.4, 0, 1.1), (2.3, 0, 1), (0.4, 0, 5.2)], colour)
    return hull_of(5, 1.8, 0.7, BLUE, WOOD) + post(0.06, 6.2, DARK_WOOD, 5).at(0.3) + sails.material("Foliage")


def dinghy(colour):
    return hull_of(3.2, 1.4, 0.55, colour, DARK_WOOD) + join(block(0.3, 1.25, 0.06, WOOD).at(x, 0, 0.48) for x in (-0.8, 0.3))


def buoy(colour):
    body = lathe([(0.4, 0), (0.42, 0.2), (0.2, 0.3), (0.14, 0.6), (0.1, 0.85), (0, 1)], colour, 8).paint(
        CREAM, lambda centre: 0.3 < centre.z < 0.6
    )
    return body + blot(0.62, "#BFF3EE").at(z=0.09)


def crane(colour):
    """A gantry 14 m wide whose boom reaches to the right."""
    legs = join(block(0.9, 0.9, 17, colour).at(6, y) + block(1.6, 2, 1, INK).at(6, y) for y in (-2.5, 2.5)).mirrored()
    ties = block(12, 0.7, 0.9, colour).at(0, -2.5, 9.5) + beam((6, -2.5, 10), (0, -2.5, 17), 0.45, colour).mirrored()
    boom = lattice(1.8, 1.8, 30, 14, 0.32, colour).rot(y=90).at(-11, 0, 17.9)
    mast = beam((4, 0, 18.5), (0, 0, 26), 0.5, colour).mirrored() + join(
        beam((0, 0, 26), (x, 0, 18.8), 0.14, CREAM) for x in (-10.5, 11, 18.5)
    )
    house = (
        block(4.5, 3, 2.4, CREAM, 0.15).at(-7.5, 0, 18.8)
        + block(2.2, 2, 2, CREAM, 0.15).at(3, -1, 15)
        + panel(1.7, 1, NAVY).at(3, -2.03, 15.6)
    )
    hoist = join(beam((12 + x * 0.4, 0, 17), (12 + x, 0, 13.2), 0.08, INK) for x in (-2, 2)) + block(5, 1.6, 0.3, YELLOW).at(12, 0, 13)
    return (legs + ties + boom + mast).graded(0.8, 1.1) + house + hoist + container(TEAL, "KESTRANE").at(12, 0, 10.4)


def warehouse(wall, roof, name):
    """A weatherboarded shed. Its front is what the scope sees behind the bot, so it carries the detail: boards of uneven tone, sash
    windows with sills, a downpipe, a meter box and a life ring."""
    grain = random.Random(name)  # Its own, so that the rest of the stage is laid out as before.
    shell = block(13, 9, 5.5, wall).graded(0.75) + gable(13, 9, 2.6, wall).at(z=5.5)
    slopes = block(7.5, 9.8, 0.3, roof).rot(y=21.8).at(3.4, 0, 6.72).mirrored()
    middles = cells(-6.5, 6.5, 16)
    step = middles[1] - middles[0]
    planks = join(panel(step, 5.5, shade(wall, grain.uniform(0.9, 1.1))).at(x, -4.51) for x in middles)
    boards = planks + join(panel(0.06, 5.5, shade(wall, 0.7)).at(x + step / 2, -4.52) for x in middles[:-1])
    door = block(5.4, 0.2, 3.9, roof).at(0, -4.5) + join(panel(4.8, 0.4, vary("#7F98AD", 0.05)).at(0, -4.63, z) for z in spread(0, 3.15, 8))
    window = (
        block(1.9, 0.16, 1.4, CREAM).at(0, -4.5, 2.3)
        + join(panel(0.75, 1.1, GLASS).tint("#FFFFFF", lambda point: 1.2 - point.z / 1.1 * 1.5).at(x, -4.6, 2.45) for x in (-0.42, 0.42))
        + block(1.7, 0.1, 0.08, CREAM).at(0, -4.62, 2.96)
        + block(2.2, 0.34, 0.12, shade(CREAM, 0.85)).at(0, -4.62, 2.2)
    )
    windows = (window.at(4.6) + post(0.08, 6.2, shade(wall, 0.6), 6).at(6.2, -4.62)).mirrored()
    meter = block(0.7, 0.22, 0.9, "#5E6E82", 0.04).at(-4.6, -4.62, 0.6) + panel(0.26, 0.22, YELLOW).at(-4.6, -4.74, 1.12)
    ring = life_ring().rot(x=90).at(4.6, -4.66, 1.3)
    return (
        shell + slopes + boards + door + windows + meter + ring
        + signboard(name, 4.6, 1.3, NAVY, CREAM).at(0, -4.6, 4.6)
    )


def lighthouse():
    tower = lathe([(2.6 - z * 0.06, z) for z in spread(0, 17, 6)], CREAM, 10).paint(ORANGE, lambda centre: int(centre.z / 3.4) % 2)
    lantern = (
        post(2.3, 0.5, NAVY, 10).at(z=17) + post(1.2, 2, "#FFF2A8").material("Emissive").at(z=17.5) + cone(1.9, 1.8, NAVY, 10).at(z=19.5)
    )
    return tower + lantern + join(panel(0.6, 1, NAVY).at(0, z * 0.06 - 2.6, z) for z in (7.8, 14.5))


def freighter():
    cargo = join(
        block(5.8, 7, 2.5, vary(random.choice((TEAL, ORANGE, BLUE, YELLOW, CREAM)))).at(x, 0, 6 + 2.6 * level)
        for x in spread(-12, 18, 6)
        for level in range(random.randint(1, 3))
    )
    decks = join(
        block(9 - n * 0.6, 8, 2.4, CREAM).at(-21, 0, 6 + n * 2.5) + panel(7 - n * 0.6, 0.7, NAVY).at(-21, -4.1, 7.2 + n * 2.5)
        for n in range(4)
    )
    return hull_of(58, 11, 7, NAVY, CONCRETE) + cargo + decks + post(1.3, 4, ORANGE).at(-22, 0, 16)


def cottage():
    wall = random.choice((CREAM, "#FFD98A", "#FFFFFF", "#F7B89A"))
    return block(5, 4, 5, wall) + gable(5.8, 4.6, 2, "#E2703A").at(z=5) + panel(0.9, 1.3, NAVY).at(1.1, -2.1, 2.8).mirrored()


def pier():
    deck = paving(-8, NEAR_EDGE, -16, 16, (4.6, 0.5), lambda: vary("#B3865A", 0.13), "#5A3C26", 0.035).rot(z=90)
    kerb = block(32, 0.3, 0.1, DARK_WOOD).at(y=NEAR_EDGE - 0.1) + stripes(32, 0.3, 80, YELLOW, INK).rot(x=-90).at(
        0, NEAR_EDGE - 0.25, 0.105
    )
    return deck + kerb


def quay():
    top = paving(-40, 40, FAR_EDGE, 60, (2.5, 2), lambda: vary("#9FA5A6", 0.12), "#666E73", 0.06) + patch(160, 22, "#9AA3A8").at(
        0, 71, -0.02
    )
    wall = facing(80, 1.5, (2, 0.5), lambda: vary("#8E999E", 0.14), "#4E5A62").tint("#2E6E62", lambda point: 0.9 - point.z * 1.5)
    return (
        top
        + wall.at(0, FAR_EDGE, -1.5)
        + stripes(60, 0.25, 100, YELLOW, INK).at(0, FAR_EDGE - 0.05, -0.25)
        + patch(60, 0.25, YELLOW).at(0, 53.5, 0.015)
    )


def ground():
    sea = water(spread(8, FAR_EDGE + 1, 17), "#45DCD2", "#14AEC6")
    foam = join(blot(1, "#D8FAF5", 6).scale(1.3, 0.4, 1).at(x, FAR_EDGE - 0.1, 0.1) for x in spread(-24, 24, 26))
    return pier() + quay() + (sea + foam).at(z=SEA)


def afloat():
    boats = (
        tug().rot(z=-25).at(-13, 35)
        + sailing_boat(ORANGE).rot(z=200).at(12.5, 34)
        + dinghy(ORANGE).rot(z=35).at(2.6, 24)
        + dinghy(BLUE).rot(z=170).at(-4, 41.5)
    )
    buoys = buoy(YELLOW).at(-2.6, 21) + buoy(ORANGE).at(5, 35) + buoy(YELLOW).at(-5.5, 31)
    buoys += placed(
        lambda: crate(0.8, 0.8, 0.8, WOOD, DARK_WOOD, 3).rot(18, 12, 35) + blot(0.85, "#BFF3EE").at(z=0.5),
        [(0.3, 19, -0.42), (-1.2, 29, -0.42)],
    )
    return boats + buoys


def moorings():
    piles = placed(
        lambda: post(0.22, 1.7, vary(DARK_WOOD), bevel=0.04) + post(0.235, 0.14, CREAM).at(z=1.42),
        [(x, NEAR_EDGE + 0.25, -1.4) for x in spread(-13.5, 13.5, 10)],
    )
    tyres = placed(lambda: torus(0.34, 0.14, INK, 8, 4).rot(x=90), [(x, FAR_EDGE - 0.15, -0.7) for x in spread(-17.5, 17.5, 8)])
    rope = tube(
        [(0.3 * (1 - n / 30) * dx, 0.3 * (1 - n / 30) * dy, 0.04) for n in range(17) for dx, dy in [_OCTAGON[n % 8]]], 0.04, "#E8D3A2", 4
    )
    clutter = rope.at(-1.4, 9.8) + rope.at(6, 10) + life_ring().at(2.4, 9.9, 0.08)
    return piles + tyres + clutter + placed(bollard, [(x, FAR_EDGE + 0.6) for x in (-18, -13, -8, 8, 13, 18)])


_OCTAGON = [(1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)]


def container_yard():
    stacks = [
        (-5.6, 57, [(BLUE, None), (ORANGE, "CARGO")]),
        (-11.9, 58, [(TEAL, None), (CREAM, None), (BLUE, None)]),
        (-18.5, 56, [(ORANGE, None), (TEAL, None)]),
        (-25, 57, [(BLUE, None)]),
        (-3.5, 62, [(TEAL, None), (NAVY, None), (YELLOW, None)]),
        (15.5, 56, [(TEAL, "EXPORT"), (ORANGE, None)]),
        (22, 57, [(BLUE, None), (CREAM, None), (TEAL, None)]),
    ]
    return join(
        container(*box).at(x + random.uniform(-0.25, 0.25), y, level * 2.6) for x, y, boxes in stacks for level, box in enumerate(boxes)
    )


def stage():
    cargo = placed(
        lambda: crate(1.4, 1.4, 1.4, WOOD, DARK_WOOD), [(11, 52), (12.5, 52.3), (11.7, 52.1, 1.4), (-11.5, 51), (-10.8, 7), (10.8, 8)]
    )
    lamps = placed(lamp, [(-9.8, 54.5), (-1.6, 55), (10.4, 55)])
    flags = bunting((-1.6, 55, 5), (10.4, 55, 5), 0.9, (ORANGE, CREAM, TEAL, YELLOW))
    behind = join(container(colour).rot(z=180).at(x, -9.2) for x, colour in zip(spread(-12.4, 12.4, 5), (TEAL, ORANGE, BLUE, CREAM, TEAL)))
    return moorings() + container_yard() + warehouse("#4F8FB0", ORANGE, "PIER 7").at(5.6, 62.5) + cargo + lamps + flags + behind


def headland(radius, height):
    return settled_hill(radius, height, "#6FBF5A", lambda: cottage() if random.random() < 0.55 else crown(3.6, "#3C9A4E").at(z=2), 30)


def distance():
    sea = patch(900, 330, "#17A3BC").material("Water").at(0, 245, SEA) + patch(900, 200, "#17A3BC").material("Water").at(0, -20, SEA - 0.3)
    light = (rock(13, "#8E999E", "#6FBF5A") + lighthouse().at(z=6)).at(24, 135, SEA)
    land = headland(70, 34).at(-42, 230, SEA) + headland(60, 26).at(75, 220, SEA)
    peaks = join(mountain(r, h, "#2F6F9E").at(x, 360) for x, r, h in ((-150, 110, 60), (10, 110, 78), (140, 100, 58)))
    return sea + crane(ORANGE).at(-8, 72) + crane(YELLOW).scale(-1, 1, 1).at(40, 78) + freighter().at(-22, 104, SEA) + light + land + peaks


def wing():
    yard = (
        container(TEAL).at(-3.4, 27)
        + container(ORANGE).at(-3, 27, 2.6)
        + sailing_boat(YELLOW).at(5, 52, SEA)
        + sailing_boat(TEAL).at(-12, 70, SEA)
    )
    return yard + container(BLUE).at(3, 27) + headland(60, 24).at(18, 190, SEA) + mountain(110, 62, "#2F6F9E").at(-50, 320)


def moving():
    sky = clouds([(-42, 250, 78, 26), (38, 270, 104, 30), (-8, 300, 150, 24), (95, 260, 66, 24), (-110, 280, 96, 30)])
    return {"Clouds": (sky, (0, 0, 0)), "Afloat": (afloat(), (0, 0, SEA)), "Birds": (flock(6, 12, "#FFFFFF"), (2, 58, 13))}


def covers():
    stack = crate(TALL[0], 0.9, 1.15, WOOD, DARK_WOOD, 3) + crate(TALL[0] - 0.04, 0.86, 1.05, "#F0C27E", "#B5793F", 3).at(z=1.15)
    return {
        "Wall": boarding(*WALL, ("#F2C078", "#E6AE62"), "#A8672F"),
        "Low": masonry(*LOW, 2, 3, ("#E9E4D8", "#DAD5C8", "#FFB347"), "#6B6F72"),
        "Tall": stack,
        "Block": crate(*BLOCK, "#F0C27E", "#A8672F") + badge(disc(0.2, 0.03, TEAL, 10), BLOCK[1], z=0.6),
    }


def diorama():
    dock = block(15.6, 9, 1.2, CONCRETE, 0.2).at(0, 3.2) + stripes(15, 0.3, 24, YELLOW, INK).at(0, -1.33, 0.65)
    yard = (
        container(BLUE).at(-4, 5)
        + container(TEAL).at(-3.6, 5, 2.6)
        + crane(ORANGE).scale(0.4).at(-2.6, 2.2)
        + lighthouse().scale(0.52).at(5.4, 5.4)
    )
    cargo = (
        covers()["Block"].at(3, 0.4)
        + covers()["Tall"].at(4.6, 0.8)
        + covers()["Wall"].at(-2.5, -0.3)
        + placed(bollard, [(-6.5, -0.7), (6.6, -0.7)])
    )
    afloat = tug().scale(0.9).rot(z=8).at(-1.5, -4.8) + buoy(YELLOW).scale(1.4).at(5, -5) + ripples(22, (-6.5, 6.5), (-7.5, -2), "#C8F6F2")
    return island(17, "#2CC4CE", ("#149AB8", "#E3C48A", "#B8935E")) + dock + (yard + cargo).at(z=1.2) + afloat
