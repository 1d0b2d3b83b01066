"""Props that every arena shares: the barrel, armour, rails, tutorial targets and pickups."""

import math

from kit import box, cone, from_faces, join, lathe, prism, sphere, torus, tube
from world.shapes import beam, block, both_faces, cable, disc, lettering, panel, post, signboard, stripes

STEEL, DARK_STEEL, YELLOW, INK, RED, GOLD = "#A9B8CC", "#4B566B", "#FFC531", "#252A3A", "#E8322E", "#FFC531"


def barrel():
    """0.72 m wide and 1.05 m high."""
    profile = [
        (0.33, 0),
        (0.36, 0.02),
        (0.36, 0.07),
        (0.335, 0.09),
        (0.335, 0.27),
        (0.36, 0.3),
        (0.335, 0.33),
        (0.335, 0.72),
        (0.36, 0.75),
        (0.335, 0.78),
        (0.335, 0.96),
        (0.36, 0.98),
        (0.36, 1.05),
        (0.31, 1.05),
        (0.3, 1.01),
    ]
    drum = (
        lathe(profile, RED, 12, smooth=35)
        .paint("#A81E22", lambda c: c.z < 0.09 or c.z > 0.96)
        .paint("#FFF1D6", lambda c: 0.33 < c.z < 0.72)
    )
    flame = [(0, -0.13), (0.08, -0.1), (0.105, -0.02), (0.07, 0.07), (0.045, 0.03), (0, 0.16), (-0.06, 0.06), (-0.1, -0.02), (-0.08, -0.1)]
    label = box((0.3, 0.03, 0.3), YELLOW, 0).rot(y=45) + box((0.35, 0.02, 0.35), INK, 0).rot(y=45) + prism(flame, 0.04, RED)
    drum = drum.paint(RED, lambda c: 0.33 < c.z < 0.72 and abs(c.x) > 0.28)
    return drum.graded(0.85, 1.1) + both_faces(label.at(0, -0.345, 0.525)) + post(0.05, 0.04, STEEL, 6).at(0.16, 0, 1.01)


def plate():
    """1.1 m square and 0.08 m thick, centred; its bolts sit 0.43 m from the centre in x and z."""
    sheet = box((1.1, 0.08, 1.1), DARK_STEEL, 0.025) + box((0.98, 0.11, 0.98), STEEL, 0.03)
    shield = [(0, -0.27), (0.2, -0.1), (0.23, 0.2), (0, 0.27), (-0.23, 0.2), (-0.2, -0.1)]
    emblem = prism(shield, 0.14, DARK_STEEL).at(z=0.06) + prism(shield, 0.15, "#DDE7F5").scale(0.72, 1, 0.72).at(z=0.06)
    return (sheet + emblem).graded(0.75, 1.1).material("Metal") + both_faces(stripes(0.66, 0.12, 8, YELLOW, INK).at(0, -0.06, -0.43))


def bolt():
    return (disc(0.075, 0.07, "#E3EAF5", 6, 0.015) + disc(0.035, 0.18, DARK_STEEL, 6)).material("Metal")


def rail():
    """One metre of track along x, with vertices only at its two ends so that it can be stretched."""
    bars = [block(1, 0.07, 0.1, STEEL).at(y=y) for y in (-0.2, 0.2)]
    return (join(bars).material("Metal") + block(1, 0.62, 0.04, INK) + block(1, 0.7, 0.025, YELLOW)).at(x=0.5)


def rail_end():
    return (
        block(0.24, 0.76, 0.3, INK, 0.03)
        + both_faces(stripes(0.2, 0.22, 3, YELLOW, INK).at(0, -0.385, 0.04))
        + block(0.28, 0.5, 0.08, YELLOW, 0.02).at(z=0.28)
    )


def trolley():
    """Carries a cover 2.4 m wide; its deck is at z = 0.22."""
    wheels = join(disc(0.1, 0.74, DARK_STEEL, 8).at(x, 0, 0.11) + disc(0.04, 0.78, STEEL, 6).at(x, 0, 0.11) for x in (-0.9, 0.9))
    return block(2.5, 0.66, 0.22, INK, 0.02) + both_faces(stripes(2.4, 0.16, 14, YELLOW, INK).at(0, -0.335, 0.03)) + wheels


def veil():
    """The sheet on which the game draws a side's curtain."""
    return panel(19, 3, "#FFFFFF")


def target():
    """A bullseye 1.3 m across, centred."""
    rings = [(0.65, "#8A5A30"), (0.58, RED), (0.46, "#FFFFFF"), (0.34, RED), (0.22, "#FFFFFF"), (0.11, YELLOW)]
    return join(disc(radius, 0.1 + 0.02 * i, colour, 20) for i, (radius, colour) in enumerate(rings))


def target_stand():
    """Holds a target whose centre is at z = 1.5."""
    legs = join(beam((x, 0.14, 0), (x * 0.2, 0.14, 1.5), 0.11, "#B9803F") for x in (-0.5, 0.5))
    return legs + beam((0, 0.8, 0), (0, 0.14, 1.4), 0.1, "#96632F") + block(1, 0.08, 0.12, "#D9A55B", 0.02).at(0, 0.06, 0.42)


def banknote():
    note = box((0.42, 0.012, 0.22), "#58D36B", 0) + box((0.36, 0.016, 0.16), "#2FA24A", 0)
    return note + disc(0.06, 0.02, "#C9F7C0", 8)


def money():
    def bundle():
        wad = box((0.52, 0.13, 0.28), "#58D36B", 0.015) + box((0.45, 0.136, 0.21), "#2FA24A", 0) + box((0.13, 0.15, 0.295), "#FFF1D6", 0.01)
        return wad + both_faces(lettering("$", 0.15, "#1F7A38").at(0, -0.078, -0.065))

    return bundle().rot(y=-14).at(0.02, -0.07, 0.05) + bundle().rot(y=12).at(-0.02, 0.07, -0.05)


def gem():
    return lathe([(0, -0.26), (0.27, 0.06), (0.17, 0.2)], "#FF5FD2", 8, smooth=0).graded(0.7, 1.3)


def health():
    handle = tube([(-0.1, 0, 0.17), (-0.08, 0, 0.26), (0.08, 0, 0.26), (0.1, 0, 0.17)], 0.022, DARK_STEEL, 5)
    return box((0.52, 0.2, 0.38), "#FFFFFF", 0.05, segments=2) + box((0.535, 0.04, 0.395), "#C9D2E3", 0.015) + heart(0.27, 0.24) + handle


def heart(size, depth):
    turns = [i * math.tau / 16 for i in range(16)]
    outline = [
        (math.sin(t) ** 3 / 2, (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t) + 2.5) / 32) for t in turns
    ]
    return prism([(x * size, z * size) for x, z in outline], depth, "#FF4D4F")


def trophy():
    cup = lathe(
        [(0.1, -0.18), (0.035, -0.13), (0.035, -0.05), (0.13, 0.02), (0.18, 0.14), (0.19, 0.27), (0.16, 0.27), (0.1, 0.1)], GOLD, 12
    )
    handles = torus(0.08, 0.022, GOLD, 8, 4).rot(x=90).at(0.2, 0, 0.14).mirrored()
    return (cup + handles).graded(0.8, 1.1).material("Metal") + box((0.28, 0.24, 0.09), "#7A4A24", 0.015).at(z=-0.22)


def star():
    points = [
        ((0.13 if i % 2 == 0 else 0.06) * math.sin(i * math.tau / 10), 0, (0.13 if i % 2 == 0 else 0.06) * math.cos(i * math.tau / 10))
        for i in range(10)
    ]
    return both_faces(from_faces([*points, (0, -0.045, 0)], [(10, (i + 1) % 10, i) for i in range(10)], GOLD, smooth=0))


def bullet():
    """0.24 m long and pointing along the game's +z: far larger than life, for the camera that follows it."""
    profile = [
        (0.026, -0.12),
        (0.036, -0.1),
        (0.036, -0.07),
        (0.032, -0.065),
        (0.036, -0.06),
        (0.036, 0),
        (0.03, 0.05),
        (0.017, 0.095),
        (0.002, 0.12),
    ]
    return lathe(profile, "#F5A93C", sides=14).rot(x=-90).material("Metal")



# Simple props that come apart at the first hit. Each is a fixed core and the parts that fall from it, every part centred on its own
# origin and given with where that origin sits, so that it turns about its middle as it falls.


def dock_lamp():
    """A quay lamp 2.9 m high whose lantern hangs 0.6 m out from the post, towards +x."""
    navy, cream, teal = "#24406B", "#F4EBD8", "#1FA7A8"
    core = (
        post(0.17, 0.45, teal, 8, bevel=0.03)
        + post(0.075, 2.75, cream, 8)
        + lathe([(0.11, 2.7), (0.13, 2.78), (0.05, 2.9), (0, 2.93)], teal, 8)
        + tube([(0, 0, 2.62), (0.3, 0, 2.7), (0.6, 0, 2.66)], 0.035, cream, 6)
        + tube([(0.05, 0, 2.35), (0.25, 0, 2.62)], 0.025, cream, 5)
        + post(0.02, 0.14, "#A9B8CC", 5).at(0.6, 0, 2.52)
        + post(0.085, 0.12, "#FF8A2A", 8).at(z=1.55)
    ).material("Metal")
    hood = cone(0.27, 0.2, teal, 8).at(z=0.08) + post(0.04, 0.06, navy, 6).at(z=0.27)
    globe = sphere(0.15, "#FFE7A6", 8, 5).scale(1, 1, 1.15).material("Emissive").at(z=-0.08)
    cage = join(beam((0.16 * x, 0.16 * y, 0.08), (0.11 * x, 0.11 * y, -0.26), 0.025, navy) for x, y in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    lantern = hood.material("Metal") + globe + cage + disc(0.09, 0.05, navy, 8).rot(x=90).at(z=-0.26)
    return core, {"Lantern": (lantern, (0.6, 0, 2.36))}


def saloon_sign():
    """A board that hangs on two chains from an arm 2.3 m up, 0.55 m out from its post towards +x."""
    wood, dark, iron, cream = "#B98550", "#63402C", "#54505E", "#FBE7C2"
    core = (
        block(0.16, 0.16, 2.45, dark, 0.03)
        + block(0.32, 0.32, 0.14, dark, 0.02)
        + block(1.1, 0.12, 0.12, wood, 0.02).at(0.5, 0, 2.24)
        + beam((0.04, 0, 1.9), (0.4, 0, 2.25), 0.09, wood)
        + join(cable((x, 0, 2.24), (x, 0, 1.98), 0, 0.018, iron, 3) for x in (0.3, 0.85))
    )
    board = signboard("SALOON", 0.86, 0.34, "#E8B068", "#7A2E22", dark).at(z=-0.17) + both_faces(join(
        disc(0.04, 0.12, iron, 6).at(x, 0, 0.14) for x in (-0.27, 0.28))
    )
    board = board + block(0.9, 0.08, 0.03, cream).at(z=0.22)
    return core, {"Board": (board, (0.575, 0, 1.85))}


def temple_bell():
    """A bronze bell that hangs 1.3 m up in a wooden frame 1.3 m wide, under a little tiled roof."""
    wood, dark, bronze, tile = "#A0522D", "#5E3420", "#D19A45", "#3F7F5A"
    legs = join(block(0.13, 0.13, 2.0, wood, 0.02).at(x) + block(0.26, 0.26, 0.12, "#D8C28E", 0.02).at(x) for x in (-0.6, 0.6))
    core = (
        legs
        + block(1.55, 0.16, 0.14, dark, 0.02).at(z=1.82)
        + block(1.25, 0.1, 0.08, wood, 0.02).at(z=1.62)
        + block(1.75, 0.6, 0.08, tile, 0.02, (0.8, 0.6)).at(z=2.0)
        + block(1.4, 0.34, 0.14, tile, 0.02, (0.7, 0.3)).at(z=2.08)
        + cable((0, 0, 1.62), (0, 0, 1.5), 0, 0.02, dark, 2)
    )
    bell = lathe([(0.03, 0.16), (0.12, 0.15), (0.17, 0.05), (0.19, -0.12), (0.23, -0.17), (0.2, -0.18)], bronze, 12).material("Metal")
    bell += torus(0.04, 0.015, dark, 6, 3).rot(x=90).at(z=0.19) + sphere(0.05, dark, 6, 3).at(z=-0.12)
    bell += join(disc(0.03, 0.02, "#F2C879", 6).rot(z=turn).at(0, 0, 0) .at(0.18 * math.sin(math.radians(turn)), -0.18 * math.cos(math.radians(turn)), -0.05) for turn in range(0, 360, 45))
    return core, {"Bell": (bell.graded(0.8, 1.1), (0, 0, 1.33))}



def blast_shield():
    """A steel sheet that stands across a row of cover beside a barrel: 0.08 m thick, 0.9 m deep and 1.2 m high, centred."""
    banded = join(block(0.1, 0.08, 0.2, YELLOW if i % 2 == 0 else INK, 0.01).at(z=i * 0.2) for i in range(6))
    sheet = block(0.06, 0.86, 1.16, DARK_STEEL, 0.01) + join(banded.at(0, y) for y in (-0.43, 0.43))
    sheet += block(0.09, 0.93, 0.07, STEEL, 0.015).at(z=1.14) + join(block(0.14, 0.14, 0.06, INK, 0.01).at(0, y) for y in (-0.3, 0.3))
    warning = stripes(0.78, 0.14, 7, YELLOW, INK).at(z=0.86) + disc(0.1, 0.01, YELLOW, 3).rot(y=180).at(0, 0, 0.48)
    bolts = join(disc(0.022, 0.012, STEEL, 6).at(x, 0, z) for x in (-0.36, 0.36) for z in (0.12, 0.7))
    return sheet.graded(0.75, 1.1).material("Metal") + both_faces((warning + bolts).at(y=-0.035).rot(z=90))


def sign_post():
    """A steel pole 2.4 m high on a footing, for a board to hang between two of them."""
    pole = post(0.06, 2.4, STEEL, 8) + post(0.075, 0.1, DARK_STEEL, 8).at(z=2.36) + post(0.075, 0.08, YELLOW, 8).at(z=1.0)
    footing = block(0.3, 0.3, 0.12, DARK_STEEL, 0.02) + join(disc(0.02, 0.02, STEEL, 6).rot(x=-90).at(x, y, 0.12) for x in (-0.1, 0.1) for y in (-0.1, 0.1))
    return (pole + footing).material("Metal")

PROPS = {
    "Bullet": bullet,
    "Barrel": barrel,
    "Plate": plate,
    "Bolt": bolt,
    "Rail": rail,
    "RailEnd": rail_end,
    "Trolley": trolley,
    "Veil": veil,
    "Target": target,
    "TargetStand": target_stand,
    "BlastShield": blast_shield,
    "SignPost": sign_post,
}

#: Each pickup, then the small pieces that fly to the player when it is collected.
PICKUPS = {
    "Money": money,
    "Gem": gem,
    "Health": health,
    "Trophy": trophy,
    "Banknote": banknote,
    "Heart": lambda: heart(0.24, 0.07),
    "Star": star,
}

#: Each prop that breaks at a hit: its core and its loose parts.
BREAKABLES = {
    "DockLamp": dock_lamp,
    "SaloonSign": saloon_sign,
    "TempleBell": temple_bell,
}
