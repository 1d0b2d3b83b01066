"""Outpost: a radar station on the shore of a half-frozen lake, in blue snow."""

import math
import random

from kit import cone, join, lathe, mix, shade, sphere
from world import FAR_EDGE, NEAR_EDGE
from world.covers import BLOCK, LOW, TALL, WALL, badge, crate, masonry
from world.nature import cliff, clouds, crag, far_pine, island, mountain, pine, rock, settled_hill, water
from world.shapes import (
    beam,
    block,
    blot,
    cable,
    disc,
    faceted,
    lattice,
    lump,
    panel,
    patch,
    placed,
    post,
    signboard,
    spread,
    strew,
    stripes,
    terrain,
    widening,
)

SNOW, BLUE_SNOW, ICE, DEEP_ICE, SLATE, DARK = "#F4F9FF", "#CFE2FA", "#9FE3F7", "#58AEE0", "#566A8C", "#2B3550"
ORANGE, YELLOW, OLIVE, FIR, LAMP = "#FF7F32", "#FFC531", "#5F7A5E", "#2A6B66", "#FFDE8A"
LAKE = -1.1


def snow_cap(width, depth):
    """Snow on a flat roof, with icicles along its front."""
    icicles = join(
        cone(0.08, random.uniform(0.2, 0.6), ICE, 4).rot(x=180).at(random.uniform(-0.48, 0.48) * width, -depth / 2)
        for _ in range(round(width * 1.6))
    )
    return block(width + 0.2, depth + 0.2, 0.36, SNOW, 0.14) + icicles


def lit_window(width, height):
    return block(width + 0.2, 0.1, height + 0.2, DARK).at(z=-0.1) + panel(width, height, LAMP).material("Emissive").at(y=-0.07)


def bunker():
    """Its front is on y = 0."""
    shell = block(11, 6, 3.8, SLATE, 0.1).graded(0.7, 1.1).at(y=3) + join(
        block(0.5, 0.9, 3.6, shade(SLATE, 0.8), taper=(1, 0.3)).at(x) for x in (-5.2, -2, 2, 5.2)
    )
    gate = (
        block(3.2, 0.2, 2.8, DARK)
        + block(1.42, 0.26, 2.55, shade(SLATE, 1.2)).at(0.74).mirrored()
        + stripes(3.2, 0.3, 10, YELLOW, DARK).at(0, -0.12, 2.85)
    )
    upper = (
        block(7, 4, 2.4, shade(SLATE, 1.25), 0.08)
        + snow_cap(7.3, 4.3).at(z=2.4)
        + signboard("OUTPOST 4", 5.6, 1.1, ORANGE, SNOW, DARK).at(0, -2.1, 0.75)
    )
    return shell + gate + lit_window(1.8, 0.45).at(3.6, 0, 2.6).mirrored() + snow_cap(11.2, 6.4).at(0, 3, 3.8) + upper.at(0, 3, 4)


def hut(colour):
    """A half-round shelter, 6 m wide, with its front on y = 0."""
    shell = disc(3.1, 8, colour, 14).at(y=4) + disc(2.85, 0.1, shade(colour, 0.7), 14)
    snow = disc(3.3, 8.3, SNOW, 14).at(y=4).where(lambda centre: centre.z > 2 and abs(centre.y - 4) < 4.1) + disc(3.3, 0.1, SNOW, 14).at(
        y=0.2
    ).where(lambda centre: centre.z > 1.4)
    return (
        (shell + snow).where(lambda centre: centre.z > -2.3).at(z=0.5)
        + block(1.2, 0.2, 2.2, DARK)
        + lit_window(0.7, 0.7).at(1.6, -0.06, 1.3).mirrored()
    )


def dish(radius, yaw):
    bowl = lathe([(0, -0.06), (0.5, 0.02), (1, 0.3), (0.97, 0.32), (0.88, 0.27), (0.5, 0.1), (0, 0.03)], SNOW, 14, smooth=0)
    bowl = faceted(bowl.paint(ORANGE, lambda centre: math.hypot(centre.x, centre.y) > 0.87), 0.05)
    feed = beam((0.85, 0, 0.26), (0, 0, 0.85), 0.035, DARK).around(3) + post(0.07, 0.16, ORANGE, 6).at(z=0.8)
    return (bowl + feed).scale(radius).rot(x=58, z=yaw).at(z=radius * 1.15) + post(radius * 0.3, radius * 1.15, SLATE, 6, top=radius * 0.1)


def watchtower():
    cabin = (
        block(2.8, 2.8, 2.2, ORANGE, 0.06).graded(0.75)
        + lit_window(2, 0.7).at(0, -1.4, 1.1)
        + snow_cap(3.3, 3.3).at(z=2.2)
        + block(3.6, 3.6, 0.2, DARK)
    )
    return lattice(3.4, 2.4, 6.5, 3, 0.22, DARK) + cabin.at(z=6.5)


def mast(height):
    tower = lattice(2.4, 0.3, height, 10, 0.18, SNOW).paint(ORANGE, lambda centre: int(centre.z / height * 5) % 2 == 0)
    return (
        tower + sphere(0.35, "#FF4D4F", 6, 4).material("Emissive").at(z=height + 0.3) + disc(0.8, 0.4, SNOW, 8).at(0.6, -0.6, height * 0.7)
    )


def snowcat():
    tracks = join(block(3.6, 0.5, 0.8, DARK, 0.28).at(y=y) for y in (-0.85, 0.85)) + join(
        disc(0.24, 2.26, "#93A3BD", 6).at(x, 0, 0.4) for x in spread(-1.2, 1.2, 4)
    )
    cab = (
        block(3.2, 1.7, 0.8, YELLOW, 0.1).at(z=0.7)
        + block(1.8, 1.6, 0.9, YELLOW, 0.08, (0.85, 0.9)).at(0.4, 0, 1.5)
        + block(1.3, 1.6, 0.5, ICE).at(0.4, 0, 1.68)
    )
    return tracks + cab + block(1.6, 1.5, 0.2, SNOW, 0.08).at(0.4, 0, 2.4)


def floe(radius):
    return crag([(radius, -0.1), (radius * 1.03, 0.14), (radius * 0.95, 0.24), (0, 0.26)], (DEEP_ICE, ICE, SNOW), 7, 0.18)


def penguin():
    body = sphere((0.2, 0.19, 0.33), DARK, 6, 5).at(z=0.32) + sphere((0.15, 0.12, 0.24), SNOW, 6, 4).at(0, -0.1, 0.28)
    details = (
        block(0.1, 0.16, 0.03, ORANGE).at(0.08, -0.12)
        + block(0.04, 0.12, 0.26, DARK).rot(y=-20).at(0.27, 0, 0.16)
        + panel(0.035, 0.035, SNOW).at(0.055, -0.14, 0.55)
    )
    return body + details.mirrored() + cone(0.04, 0.12, ORANGE, 4).rot(x=90).at(0, -0.13, 0.52)


def shard(height):
    return (
        faceted(lathe([(height * 0.16, 0), (height * 0.2, height * 0.7), (0, height)], ICE, 5))
        .tint(DEEP_ICE, lambda point: 1 - point.z / height * 1.5)
        .rot(x=random.uniform(-25, 25))
    )


def ground():
    xs = widening(12, 1.5, 120)

    def drifts(x, y):
        return min(max(abs(x) - 10, 0) * 0.1, 1.2) * random.random() if y not in (NEAR_EDGE, FAR_EDGE) else 0

    def snow(_):
        return mix(SNOW, BLUE_SNOW, random.random() * 0.6)

    shores = terrain(xs, [-40, -12, *spread(-4, NEAR_EDGE, 11)], drifts, snow) + terrain(
        xs, [*spread(FAR_EDGE, 58, 5), 80, 140, 400], drifts, snow
    )
    lake = water(spread(8, FAR_EDGE + 1, 13), "#4FB4E8", "#2479CF")
    treads = join(
        patch(0.14, 0.42, "#B4CBEE").at(x, y + math.sin(x * 0.3) * 0.5, 0.01)
        for x in spread(-12, 12, 70)
        for y in (8.2, 9.5, 45.6, 46.9, 51.6, 52.9)
    )
    prints = join(
        blot(0.09, "#B4CBEE", 6, 0).scale(1, 1.8, 1).at(math.sin(y * 0.8) + n % 2 * 0.3 + 0.6, y, 0.01)
        for n, y in enumerate(spread(-3, 7, 20))
    )
    return shores + cliff(xs, (0.3, 0.7, 1.3), (SNOW, ICE, DEEP_ICE), 0.35, 0.2).at(y=FAR_EDGE) + lake.at(z=LAKE) + treads + prints


def lake_ice():
    floes = join(
        floe(random.uniform(0.5, 1.4)).at(x + random.uniform(-1, 1), y + random.uniform(-1.4, 1.4))
        for x in spread(-12, 12, 7)
        for y in spread(16, 40, 6)
    )
    colony = floe(1.7).at(z=0.05) + join(
        penguin().rot(z=turn).at(x, y, 0.3) for x, y, turn in ((-0.6, 0, 20), (0.1, 0.4, -10), (0.7, -0.2, -40))
    )
    bergs = placed(lambda: rock(4, ICE, SNOW), [(-13, 31), (13.5, 36)])
    return (floes + colony.at(-1.4, 24) + colony.at(5, 39) + bergs).at(z=LAKE)


def stage():
    base = (
        bunker().at(0.4, 57)
        + hut(OLIVE).at(-8.6, 56.5)
        + hut("#4A7FB0").at(15.5, 56)
        + watchtower().at(8.4, 58)
        + snowcat().rot(z=15).at(-12.2, 51)
    )
    aerials = dish(3, -30).at(-14.5, 64, 3) + lattice(3, 2, 3.2, 2, 0.25, DARK).at(-14.5, 64) + mast(22).at(-7.5, 68)
    firs = placed(
        lambda: pine(random.uniform(6, 10), FIR, SNOW),
        [(12, 49), (-16, 47), (-18.5, 56), (19, 48), (11.5, 64), (22, 58), (-11.5, 8), (11.5, 7), (-6, -10), (0, -12), (7, -10)],
    )
    supplies = placed(lambda: crate(1.3, 1.3, 1.2, OLIVE, DARK) + block(1.3, 1.3, 0.18, SNOW, 0.07).at(z=1.2), [(10.4, 53.5), (11.8, 54)])
    crystals = join(strew(lambda: shard(random.uniform(0.8, 2)), 4, (x - 0.4, x + 0.4), (45, 46)) for x in (-10, 10.2))
    banks = strew(lambda: lump(1.8, 0.9, 0.26, SNOW), 16, (-13, 13), (10.2, 10.6)) + strew(
        lambda: lump(2.6, 1.4, 0.6, SNOW), 9, (-12, 12), (55.6, 56.4)
    )
    return lake_ice() + base + aerials + firs + supplies + crystals + banks + cable((8.4, 57, 8.5), (3.9, 58, 6.4), 0.6, 0.04, DARK)


def distance():
    woods = strew(lambda: far_pine(random.uniform(8, 13), FIR).tint(SNOW, lambda point: point.z / 30), 80, (-60, 60), (76, 108))
    dome = faceted(sphere(6, SNOW, 10, 6)).at(z=8) + post(4.5, 4, SLATE, 10)
    slopes = join(
        settled_hill(r, h, BLUE_SNOW, lambda: far_pine(7, FIR), 44).at(x, y) for x, y, r, h in ((-52, 170, 60, 30), (34, 170, 50, 29))
    ) + dome.at(28, 165, 26)
    peaks = join(
        mountain(r, h, "#2F4C94", SNOW).at(x, y)
        for x, y, r, h in ((-30, 320, 85, 104), (62, 335, 85, 86), (-120, 300, 85, 80), (170, 300, 90, 84), (-200, 310, 90, 80))
    )
    return woods + slopes + peaks


def sandbags(width, depth, height, columns, rows):
    return masonry(width, depth, height, columns, rows, ("#D9BC84", "#C9A970"), "#5A4A30", 0.09).smoothed(60)


def wing():
    return settled_hill(50, 14, BLUE_SNOW, lambda: far_pine(7, FIR), 40).at(0, 130, LAKE) + mountain(100, 62, "#2F4C94", SNOW).at(-10, 300)


def moving():
    sky = clouds([(46, 250, 112, 26), (-52, 240, 96, 24), (0, 290, 172, 30), (-120, 260, 120, 28)], "#FFFFFF", "#B4C8EE")
    return {"Clouds": (sky, (0, 0, 0)), "Dish": (dish(4, 0), (0.4, 61, 6.6))}


def covers():
    ice = ("#A8ECFF", "#7FD8FA", "#C4F3FF")
    return {
        "Wall": masonry(*WALL, 3, 3, ice, "#2F86C9", 0.06),
        "Low": sandbags(*LOW, 2, 4),
        "Tall": masonry(*TALL, 1, 3, ice, "#2F86C9", 0.07),
        "Block": crate(*BLOCK, "#FF9A4D", "#44506E") + badge(disc(0.2, 0.03, SNOW, 6), BLOCK[1], z=0.6),
    }


def diorama():
    base = (bunker() + dish(4, 25).at(0, 4, 6.6)).scale(0.72).at(-1.4, 1) + watchtower().scale(0.75).at(5.4, 3.4)
    pool = blot(3, "#3C93DB", 10, 0.08).scale(1.3, 0.75, 1).at(z=0.03) + floe(1.2) + penguin().scale(2.6).rot(z=20).at(z=0.25)
    firs = pine(7, FIR, SNOW).at(-6.6, 4.6) + pine(4.6, FIR, SNOW).at(6.8, -1.2) + pine(4, FIR, SNOW).at(-6.9, -1.2)
    front = snowcat().rot(z=-10).at(-3.8, -4.6) + covers()["Wall"].at(3.4, -1) + strew(lambda: shard(1.8), 4, (6.2, 6.9), (-5, -4.4))
    return island(17, SNOW, (ICE, DEEP_ICE, SLATE)) + base + pool.at(2.4, -5.2) + firs + front
