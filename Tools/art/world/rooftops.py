"""Rooftops: two roofs across a street, under neon signs and a lit skyline, on a violet night."""

import random

from kit import cone, join, shade, sphere, tube
from world import FAR_EDGE, NEAR_EDGE
from world.covers import BLOCK, LOW, TALL, WALL, badge, cabinet, masonry
from world.shapes import (
    beam,
    block,
    blot,
    cable,
    cells,
    disc,
    facing,
    hanging,
    lattice,
    lettering,
    panel,
    patch,
    paving,
    placed,
    polygon,
    post,
    ring,
    spread,
    vary,
)

ROOF, BRICK, CONCRETE, STEEL, DARK = "#7370A8", "#7A4A78", "#A9A6D0", "#B9C4E3", "#221C42"
PINK, CYAN, AMBER, LIME = "#FF4FC3", "#3FE8FF", "#FFD166", "#9DFF6B"
TOWERS = ("#3A3178", "#46348A", "#2E3A80", "#553586")
STREET = -22


def glow(mesh):
    return mesh.material("Emissive")


def windows(width, height, pitch, share_lit, dark=None):
    """A grid of windows on a wall face; the unlit ones are left out unless they have a colour."""
    panes = []
    for z in cells(0, height, max(round(height / pitch[1]), 1)):
        for x in cells(-width / 2, width / 2, max(round(width / pitch[0]), 1)):
            pane = panel(pitch[0] * 0.55, pitch[1] * 0.5, dark or DARK).at(x, 0, z - pitch[1] * 0.25)
            if random.random() < share_lit:
                panes.append(
                    pane.paint(shade(random.choice((AMBER, AMBER, AMBER, "#FFB36B", "#8FE3FF")), random.uniform(0.45, 1))).material("Unlit")
                )
            elif dark:
                panes.append(pane)
    return join(panes)


def tower(width, height, pitch, base=0):
    """A high-rise from z = base up to its height, with a lit crown."""
    colour, rise = vary(random.choice(TOWERS)), height - base
    shaft = block(width, width, rise, colour).tint("#A8479C", lambda point: 0.6 - point.z / rise) + windows(
        width * 0.9, rise - 1, pitch, 0.5
    ).at(y=-width / 2 - 0.15)
    crown = block(width * 0.65, width * 0.65, width * 0.3, colour) + glow(
        block(width * 1.02, width * 1.02, width * 0.03, random.choice((PINK, CYAN, AMBER)))
    )
    spire = cone(width * 0.04, width * 0.9, STEEL, 4) + glow(sphere(width * 0.035, "#FF4D4F", 4, 2)).at(z=width * 0.9)
    return shaft.at(z=base) + (crown + spire if random.random() < 0.5 else crown).at(z=height)


def neon_frame(width, height, colour):
    corners = [(-width / 2, 0, 0), (width / 2, 0, 0), (width / 2, 0, height), (-width / 2, 0, height)]
    return glow(join(beam(corners[i - 1], corners[i], 0.09, colour) for i in range(4)))


def neon_sign(text, width, height, ink, frame):
    letters = glow(lettering(text, height * 0.5, ink)).at(0, -0.2, height * 0.25)
    board = block(width, 0.25, height, DARK).tint(shade(ink, 0.16), lambda point: 1 - point.z / height)
    return board + letters + neon_frame(width - 0.25, height - 0.25, frame).at(0, -0.18, 0.125)


def upright_sign(text, ink, frame):
    height = len(text) * 1.25 + 0.5
    letters = join(lettering(letter, 0.9, ink).at(0, -0.2, height - 1.35 - n * 1.25) for n, letter in enumerate(text))
    return block(1.7, 0.25, height, DARK) + glow(letters) + neon_frame(1.5, height - 0.2, frame).at(0, -0.18, 0.1)


def stair_head(width, height, colour):
    """A brick roof house, with its front on y = 0."""
    wall = block(width, 4, height, colour).at(y=2.03) + facing(
        width, height, (0.9, 0.4), lambda: vary(colour, 0.18), shade(colour, 0.5), 0.04
    )
    door = block(1.3, 0.14, 2.3, CONCRETE) + panel(1.05, 2.15, "#2F8F9E").at(y=-0.09) + glow(block(0.6, 0.3, 0.14, AMBER)).at(z=2.5)
    return (
        wall.tint("#E89A78", lambda point: 0.55 - abs(point.x + width * 0.2) * 0.25 - abs(point.z - 2.4) * 0.2)
        + door.at(-width * 0.2)
        + block(width + 0.4, 4.4, 0.25, CONCRETE).at(0, 2, height)
    )


def mural():
    """A brick wall with a sprayed slogan, its front on y = 0."""
    bricks = facing(5, 3, (0.9, 0.4), lambda: vary("#5A4A9A", 0.18), "#342A66", 0.04) + block(5, 3, 3, "#433A7E").at(y=1.53)
    slogan = lettering("AIM HIGH", 0.55, "#8C7AD6").rot(y=-6).at(0, -0.03, 1.7)
    return bricks + slogan + block(5.2, 3.3, 0.2, CONCRETE).at(0, 1.5, 3)


def water_tank():
    tank = (
        post(1.8, 3, "#A8707A", 12).smoothed(0).graded(0.7)
        + join(post(1.84, 0.12, DARK, 12).at(z=z) for z in (0.5, 1.5, 2.5))
        + cone(2.1, 1.2, ROOF, 12, smooth=0).at(z=3)
    )
    return lattice(3, 2.6, 2.6, 1, 0.2, DARK) + tank.at(z=2.6)


def fan_unit():
    blades = block(0.7, 0.03, 0.12, STEEL).at(z=-0.06)
    fan = disc(0.44, 0.04, DARK) + (blades.rot(y=30) + blades.rot(y=120)).at(y=-0.03)
    return block(2.2, 1.1, 1.2, "#6F78AD", 0.06).graded(0.7) + fan.at(0.52, -0.56, 0.62).mirrored()


def fairy_lights(start, end, sag):
    spots = hanging(start, end, sag, 15)[1:-1]
    bulbs = join(sphere(0.1, (AMBER, PINK, CYAN, LIME)[n % 4], 4, 2).at(*spot).at(z=-0.1) for n, spot in enumerate(spots))
    return cable(start, end, sag, 0.025, DARK) + glow(bulbs)


def skylight(width, depth):
    panes = join(
        patch(width / 3 - 0.1, depth - 0.2, shade(CYAN, random.uniform(0.4, 0.7))).at(x, 0, 0.13)
        for x in cells(-width / 2 + 0.05, width / 2 - 0.05, 3)
    )
    return block(width, depth, 0.12, CONCRETE) + panes.material("Unlit")


def airship():
    envelope = sphere((5, 5, 15), "#8F86D6", 10, 8).rot(y=90).graded(0.5, 1.2)
    fins = polygon([(-9, 0, 0), (-15.5, 0, -6), (-14, 0, 0)], PINK) + polygon([(-14, 0, 0), (-15.5, 0, 6), (-9, 0, 0)], PINK)
    return (
        envelope
        + fins.material("Foliage")
        + block(5, 2, 1.4, DARK, 0.3).at(z=-6)
        + neon_sign("KESTRANE", 15, 3.4, AMBER, PINK).at(0, -5.1, -1.9)
    )


def low_block(width, depth, top):
    """A lower building in the street between the roofs; `top` is its roof's z."""
    shell = block(width, depth, top - STREET, vary(random.choice(TOWERS))).at(z=STREET) + windows(
        width * 0.9, 9, (1.5, 2.2), 0.55, DARK
    ).at(0, -depth / 2 - 0.05, top - 9.4)
    roof = block(width + 0.3, depth + 0.3, 0.3, CONCRETE) + patch(width - 0.4, depth - 0.4, shade(ROOF, 0.7)).at(z=0.32)
    return shell + (roof + fan_unit().at(-width * 0.18, depth * 0.2, 0.3) + skylight(2, 1.4).at(width * 0.18, -depth * 0.2, 0.3)).at(z=top)


def ground():
    near = paving(-16, 16, -9, NEAR_EDGE, (2, 2), lambda: vary(ROOF, 0.09), shade(ROOF, 0.5))
    pad = ring(2.5, 2.72, AMBER, 28) + lettering("H", 2.2, "#E6E2FF").at(z=-1.1).rot(x=-90)
    far = paving(-21, 21, FAR_EDGE, 68, (2, 2), lambda: vary(ROOF, 0.16), shade(ROOF, 0.5))
    front = block(42, 23.9, -STREET - 0.05, "#51397F").at(0, FAR_EDGE + 12, STREET) + windows(41, 15, (2.05, 2.5), 0.4, "#2C2558").at(
        0, FAR_EDGE - 0.02, -15.7
    )
    bars = join(panel(0.07, 15, "#51397F").at(x, FAR_EDGE - 0.05, -15.7) for x in cells(-20.5, 20.5, 20))
    ledges = bars + join(block(42.4, 0.4, 0.16, "#7E6BB5").at(0, FAR_EDGE, z) for z in spread(-12.75, -2.75, 5))
    return near + pad.at(0, 3.4, 0.012) + far + front + ledges + patch(900, 600, "#3A2160").at(0, 150, STREET).material("Unlit")


def parapets():
    kerbs = (
        block(32, 0.45, 0.2, CONCRETE, 0.04).at(y=NEAR_EDGE)
        + block(42.6, 0.6, 0.6, CONCRETE, 0.05).at(0, FAR_EDGE, -0.45)
        + block(32, 0.5, 1.1, BRICK).at(y=-9)
    )
    return kerbs + glow(
        block(42, 0.06, 0.08, PINK).at(0, FAR_EDGE - 0.33, -0.36) + block(32, 0.05, 0.05, CYAN).at(0, NEAR_EDGE - 0.25, 0.08)
    )


def stage():
    houses = (
        stair_head(6, 3.6, BRICK).at(-5.6, 57)
        + stair_head(6.5, 3.3, "#4F4E96").at(5.6, 57.5)
        + mural().at(0, 58.5)
        + stair_head(6, 4, BRICK).at(16, 55)
    )
    legs = join(
        beam((x, 60.4, 2.8), (x, 60.4, 6), 0.18, DARK) + beam((x, 60.4, 2.8), (x + 2.4, 60.4, 5.6), 0.1, DARK) for x in (-1.2, 1.2, 3.6)
    ) + beam((6, 60.4, 3), (6, 60.4, 6), 0.18, DARK)
    signs = (
        neon_sign("MIDNIGHT", 9.4, 2.5, PINK, CYAN).at(2.4, 60, 5.4)
        + upright_sign("HOTEL", CYAN, AMBER).at(-10, 56, 1.6)
        + neon_sign("NOODLES", 5.4, 1.5, LIME, PINK).at(12.5, 54.5, 4.2)
    )
    plant = (
        water_tank().at(-5.8, 59.4, 3.8)
        + placed(fan_unit, [(11, 52), (-12.4, 51), (-15, 51), (10.8, 8), (-10.8, 7)])
        + lattice(1.2, 0.15, 10, 6, 0.1, STEEL).at(8.4, 61, 3.4)
    )
    ducts = join(
        tube([(x, 56.6, 0), (x, 56.6, h), (x, 56.4, h + 0.35), (x, 55.9, h + 0.45)], 0.22, "#8590C2", 6)
        for x, h in ((-3.3, 1.9), (7.6, 2.2), (8.3, 1.5))
    )
    lights = (
        fairy_lights((-9.2, 56, 4.6), (-2.6, 56.8, 3.8), 0.7)
        + fairy_lights((-2.6, 56.8, 3.8), (2.4, 57.3, 3.5), 0.5)
        + fairy_lights((2.4, 57.3, 3.5), (10, 54.5, 4.4), 0.6)
    )
    street = (
        low_block(7, 8, -4.5).at(-4.4, 27)
        + low_block(6, 7, -3.4).at(4.2, 23)
        + low_block(7, 7, -6).at(5, 35)
        + low_block(7, 12, -2).at(-13.5, 30)
        + low_block(7, 10, -2.6).at(13.5, 31)
    )
    below = neon_sign("ARCADE", 4.6, 1.4, CYAN, PINK).at(-3.4, 30.4, -3.9) + neon_sign("24/7", 2.6, 1.2, AMBER, LIME).at(2.7, 23.6, -3)
    return (
        parapets()
        + houses
        + legs
        + signs
        + plant
        + ducts
        + lights
        + street
        + below
        + skylight(2.4, 1.1).at(-3, 9.6)
        + skylight(2.4, 1.1).at(3.6, 9.6)
    )


def night_sky():
    moon = disc(17, 1, "#FFF6DC", 24) + join(
        disc(r, 1.6, "#EBD9C8", 10).at(x, 0, z) for x, z, r in ((-6, 5, 3.6), (5, -4, 4.6), (6, 8, 2), (-5, -9, 2.2))
    )
    stars = join(
        blot(random.uniform(0.35, 0.8), "#FFFFFF", 4, 0).rot(x=90).at(random.uniform(-190, 190), 340, random.uniform(60, 230))
        for _ in range(150)
    )
    return glow(moon.at(32, 330, 104) + stars)


def distance():
    near = join(
        tower(w, h, (2, 2.8), STREET).at(x, y)
        for x, y, w, h in ((-30, 62, 13, 16), (31, 66, 13, 20), (-19, 92, 12, 27), (19, 98, 12, 23), (-42, 96, 14, 34), (44, 100, 14, 30))
    )
    middle = join(
        tower(random.uniform(12, 16), h, (2.8, 3.8)).at(x, 150 + n % 2 * 18)
        for n, (x, h) in enumerate(zip(spread(-84, 84, 11), (38, 46, 32, 48, 34, 22, 30, 25, 44, 36, 42)))
    )
    far = join(
        tower(random.uniform(18, 24), random.uniform(38, 66), (5, 7), 10).at(x, 250 + n % 2 * 25)
        for n, x in enumerate(spread(-170, 170, 14))
    )
    return near + middle + far + night_sky()


def wing():
    near = join(tower(10, h, (2, 2.8), -12).at(x, y) for x, y, h in ((-14, 62, 12), (-1, 74, 6), (13, 60, 10)))
    return near + join(tower(16, random.uniform(14, 30), (3.2, 4), -6).at(x, 140 + n % 2 * 18) for n, x in enumerate(spread(-42, 42, 6)))


def moving():
    return {"Airship": (airship().rot(z=8), (-14, 200, 70))}


def covers():
    arrow = join(block(0.16, 0.03, 0.62, "#FFFFFF").rot(y=turn).at(x + 0.3) for x in (-0.55, 0, 0.55) for turn in (-45, -135))
    sign = (
        block(*WALL, "#DDE3FA", 0.05)
        + block(2.14, 0.53, 0.9, "#FF5FB8").at(z=1.1)
        + block(2.14, 0.53, 0.85, "#35C9E8").at(z=0.15)
        + badge(arrow.scale(0.9, 1, 0.8), 0.53, -0.1, 1.55)
    )
    return {
        "Wall": sign + badge(block(1.5, 0.03, 0.12, "#FFFFFF") + block(1, 0.03, 0.12, "#FFFFFF").at(z=-0.26), 0.53, z=0.64),
        "Low": cabinet(*LOW, "#DDE6FA", "#6C7BB8", 5),
        "Tall": masonry(*TALL, 2, 5, ("#FFB08A", "#F29A78"), "#6B4A60", 0.03),
        "Block": cabinet(*BLOCK, "#FFD45E", "#8A7440", 4),
        "Sign": sign_board(),
    }


def sign_board():
    """A board 2.5 m wide and 0.8 m high with nothing below it: it hangs between two steel posts that are props of their own."""
    face = block(2.32, 0.05, 0.18, PINK).at(z=0.52) + block(2.32, 0.05, 0.14, CYAN).at(z=0.12)
    face += join(block(0.2, 0.05, 0.2, AMBER, 0.02).rot(y=45).at(x, 0, 0.36) for x in cells(-1.05, 1.05, 7))
    return block(2.5, 0.16, 0.8, "#2E2A66", 0.03) + badge(face, 0.16)


def diorama():
    building = block(15, 15, 4, "#5B418F", 0.1).at(z=-4.3) + windows(14, 3.2, (2, 3.2), 0.75, DARK).at(0, -7.55, -4).around(4)
    roof = (
        block(15.8, 15.8, 0.5, CONCRETE, 0.1).at(z=-0.5)
        + patch(14.6, 14.6, ROOF).at(z=0.02)
        + glow(block(15.9, 15.9, 0.12, PINK)).at(z=-0.36)
    )
    pad = (ring(2.3, 2.6, AMBER, 24) + lettering("H", 2.2, "#E6E2FF").at(z=-1.1).rot(x=-90)).at(1.6, -4, 0.05)
    skyline = join(tower(w, h, (1, 1.4)).at(x, 5.4) for x, w, h in ((-4.8, 3.8, 8), (-0.6, 3.6, 9.6), (4.4, 4, 6.6)))
    fittings = (
        stair_head(4.6, 3, BRICK).at(-4.4, -1.4)
        + water_tank().scale(0.6).at(-4.6, 0.6, 3.2)
        + neon_sign("MIDNIGHT", 8.4, 2.3, PINK, CYAN).at(2.8, 1.6, 1.6)
    )
    return building + roof + pad + skyline + fittings + placed(fan_unit, [(0.4, 1.6, 0.2), (5, 1.6, 0.2), (-4.6, -5.4)])
