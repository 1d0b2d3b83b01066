"""Tops, trousers, gloves, boots and what is strapped over them, bound to the rig in its rest pose."""

import numpy as np

from characters import palette as c
from characters.rig import ANKLE_HEIGHT, attach, bind, both_sides, limb
from characters.shapes import bead, block, disc, horn, rounded_square, spike, two_sided
from kit import box, cylinder, join, lathe, loft, shade, sphere, torus, tube

# Height, half width and half depth of the trunk.
_MALE = np.array(
    [
        (0.72, 0.19, 0.11),
        (0.8, 0.215, 0.155),
        (0.93, 0.2, 0.155),
        (1.05, 0.215, 0.168),
        (1.17, 0.24, 0.175),
        (1.28, 0.235, 0.15),
        (1.345, 0.15, 0.11),
        (1.375, 0.07, 0.06),
    ]
)
_FEMALE = np.array(
    [
        (0.72, 0.18, 0.095),
        (0.8, 0.21, 0.15),
        (0.93, 0.165, 0.125),
        (1.05, 0.17, 0.135),
        (1.17, 0.205, 0.172),
        (1.28, 0.215, 0.13),
        (1.345, 0.13, 0.095),
        (1.375, 0.06, 0.055),
    ]
)
WAIST = 0.87


class Tailor:
    """Cuts garments for one figure. Angles are degrees round the trunk, from the front towards the left."""

    def __init__(self, female, complexion=c.FAIR):
        self.profile = _FEMALE if female else _MALE
        self.girth = 0.86 if female else 1  # of the limbs
        self.complexion = complexion

    def surface(self, angle, z, lift=0.0):
        width, depth = (np.interp(z, self.profile[:, 0], self.profile[:, i]) + lift for i in (1, 2))
        x, y = rounded_square(angle)
        return x * width, y * depth, z + (lift if z > 1.3 else 0)

    def _heights(self, low, high):
        return [low, *(z for z in self.profile[:, 0] if low < z < high), high]

    def band(self, low, high, colour, lift=0.0, start=-180, end=180):
        """Cloth round the trunk; when lifted, its upper and lower edges are turned in."""
        angles = np.linspace(start, end, max(round((end - start) / 30), 2) + 1)
        levels = [(z, lift) for z in self._heights(low, high)]
        if lift > 0.009:
            levels = [(low, -0.005), *levels, (high, -0.005)]
        rings = [[self.surface(a, z, out) for a in angles] for z, out in levels]
        return bind(loft(rings, colour, caps=False, closed=False), "Chest")

    def strip(self, low, high, angles, widths, colour, lift=0.006):
        """A flat strap up the trunk; `angles` and `widths` give its middle and breadth at the bottom and the top."""
        rings = []
        for z in self._heights(low, high):
            middle, width = (np.interp(z, (low, high), pair) for pair in (angles, widths))
            rings.append([self.surface(middle + side * width / 2, z, lift) for side in (-1, 0, 1)])
        return bind(loft(rings, colour, caps=False, closed=False), "Chest")

    def pin(self, mesh, angle, z, lift=0.008):
        """A mesh that faces the front, fixed to the trunk."""
        turn = angle * 0.6 if abs(angle) < 50 else angle
        return bind(mesh.rot(z=turn).at(*self.surface(angle, z, lift)), "Chest")

    def _round(self, profile, colour, caps=False):
        return lathe([(radius * self.girth, z) for radius, z in profile], colour, 8, caps=caps, smooth=70)

    # Tops

    def shirt(self, colour, sleeves=None, cuffs=None, short=False):
        sleeves = sleeves or colour
        cap = [(0.092, -0.1), (0.098, -0.01), (0.072, 0.055), (0, 0.08)]
        forearm = [(0.062, -0.48), (0.08, -0.33), (0.076, -0.25), (0.08, -0.18)]
        if short:
            arm = self._round([(r * 0.92, z) for r, z in forearm], self.complexion) + self._round(
                [(0.085, -0.19), *cap], sleeves
            )
        else:
            arm = self._round(forearm + cap, sleeves)
        z = -0.2 if short else -0.42
        arm += self._round(
            [(0.06, z - 0.02), (0.095, z - 0.02), (0.098, z + 0.035), (0.07, z + 0.04)], cuffs or shade(sleeves, 0.7)
        )
        return self.band(WAIST, 1.375, colour).graded(0.75) + both_sides(limb(arm, "LeftShoulder", "LeftHand"))

    def jacket(self, colour, inner, lapels=None, **sleeves):
        lapel = self.strip(WAIST, 1.345, (8, 39), (3, 26), lapels or shade(colour, 0.65), 0.012)
        return self.shirt(colour, **sleeves) + self.strip(WAIST, 1.36, (0, 0), (14, 56), inner) + lapel.mirrored()

    def stripes(self, colour, heights, width=0.04):
        return join(self.band(z, z + width, colour, 0.005) for z in heights)

    def pockets(self, colour):
        pocket = block((0.09, 0.024, 0.085), colour) + block((0.1, 0.034, 0.03), shade(colour, 0.7)).at(0, 0, 0.035)
        return self.pin(pocket, 33, 1.13, 0).mirrored()

    def buttons(self, colour, angle=0):
        column = join(self.pin(disc(0.016, 0.014, colour, 5), angle, z) for z in (0.97, 1.07, 1.17))
        return column.mirrored() if angle else column

    def braces(self, colour):
        return join(
            self.strip(WAIST, 1.35, (a, a + turn), (14, 20), colour, 0.01) for a, turn in ((26, 22), (154, -22))
        ).mirrored()

    def bandolier(self, colour, rounds=c.GOLD, lift=0.019):
        front, back = (self.strip(WAIST, 1.34, ends, (22, 26), colour, lift) for ends in ((-48, 52), (228, 128)))
        shell = block((0.02, 0.022, 0.075), rounds).rot(y=-52)
        return (
            front
            + back
            + join(self.pin(shell, -48 + (z - WAIST) * 213, z, lift - 0.003) for z in np.linspace(1, 1.2, 5))
        )

    def scarf(self, colour):
        tail = horn([(0.07, -0.12, 1.34), (0.11, -0.19, 1.25), (0.12, -0.2, 1.08)], 0.05, colour, 4)
        return self.collar(colour) + bind(tail, "Chest")

    def collar(self, colour, thickness=0.042):
        return bind(torus(0.1 + thickness * 0.6, thickness, colour, 10, 4).rot(x=10).at(0, -0.005, 1.35), "Chest")

    def tie(self, colour):
        return self.strip(1.03, 1.33, (0, 0), (17, 9), colour, 0.014)

    def pauldrons(self, colour, spikes=None, size=1):
        plate = lathe([(0.09, -0.05), (0.135, -0.06), (0.125, 0.03), (0.07, 0.095), (0, 0.11)], colour, 8, caps=False)
        if spikes:
            plate += spike(0.03, 0.12, spikes, 4).at(0, 0, 0.09).rot(y=35)
        return both_sides(attach(plate.scale(self.girth * size), "LeftShoulder"))

    def coat_tails(self, colour, length=0.36, gap=24):
        """A skirt from the waist, open by `gap` degrees each side of the front, that swings with the thighs."""
        rings = []
        for drop, flare in ((length, 0.085), (length / 2, 0.06), (0.03, 0.028)):
            rings.append([(*self.surface(a, 0.8, flare)[:2], 0.92 - drop) for a in np.linspace(gap, 180, 7)])
        rings.append([self.surface(a, 0.94, 0.002) for a in np.linspace(gap, 180, 7)])
        half = two_sided(loft(rings, colour, caps=False, closed=False)).graded(0.7, 0.85)
        return both_sides(bind(half, "Chest", "LeftLeg", lambda p: np.minimum((0.84 - p[:, :, 2]) * 4, 0.8)))

    def cape(self, colour):
        angles = np.linspace(105, 255, 9)
        rings = [
            [(x * width, y * depth + 0.02 + pleat * (i % 2), z) for i, (x, y) in enumerate(map(rounded_square, angles))]
            for z, width, depth, pleat in (
                (0.55, 0.38, 0.26, 0.04),
                (0.95, 0.31, 0.22, 0.025),
                (1.28, 0.25, 0.18, 0),
                (1.38, 0.13, 0.1, 0),
            )
        ]
        return bind(two_sided(loft(rings, colour, caps=False, closed=False)).graded(), "Chest")

    def poncho(self, colours):
        steps = ((0.4, 1.06), (0.385, 1.12), (0.365, 1.19), (0.33, 1.3), (0.1, 1.4))
        rings = (lathe(steps[i : i + 2], colours[i % len(colours)], 10, caps=False) for i in range(4))
        return bind(join(rings).smoothed(70).scale(1, 0.62, 1), "Chest")

    def leaves(self, colour):
        spots = [(a + z * 90, z) for z in (1.33, 1.16) for a in range(0, 360, 36)]
        leaf = spike(0.06, 0.22, colour, 4).scale(1, 0.4, 1)
        return join(
            self.pin(leaf.paint(shade(colour, 0.8 + i % 3 * 0.35)).rot(x=150), (a + 180) % 360 - 180, z)
            for i, (a, z) in enumerate(spots)
        )

    def backpack(self, colour, roll=None):
        pack = box((0.32, 0.16, 0.34), colour, 0.04).at(0, 0.23, 1.1) + box(
            (0.2, 0.06, 0.14), shade(colour, 0.7), 0.02
        ).at(0, 0.32, 1.05)
        if roll:
            pack += cylinder(0.07, 0.46, roll, 8).rot(y=90).at(0, 0.27, 1.31)
        return bind(pack, "Chest") + self.braces(shade(colour, 0.6))

    def tanks(self, colour):
        tank = lathe([(0.07, 0), (0.085, 0.03), (0.085, 0.36), (0.03, 0.43), (0.03, 0.48)], colour, 8)
        return bind(tank.paint(c.STEEL, lambda p: p.z > 0.43).at(0.095, 0.25, 0.9).mirrored(), "Chest")

    def shield(self, colour):
        return bind(
            (disc(0.26, 0.04, c.STEEL, 10) + disc(0.225, 0.055, colour, 10) + bead(0.07, c.STEEL)).at(0, 0.21, 1.1),
            "Chest",
        )

    def sword(self, colour):
        blade = block((0.045, 0.03, 0.66), c.INK) + disc(0.05, 0.015, c.GOLD, 6).rot(x=90).at(0, 0, 0.33)
        return bind((blade + block((0.038, 0.034, 0.2), colour).at(0, 0, 0.44)).rot(y=42).at(0.04, 0.2, 1.14), "Chest")

    def tail(self, colour):
        brush = horn(
            [(0, 0.13, 0.84), (0.05, 0.28, 0.76), (0.2, 0.38, 0.8), (0.33, 0.38, 0.94), (0.38, 0.34, 1.1)], 0.11, colour
        )
        return bind(brush.paint(c.WHITE, lambda p: p.z > 0.92 and p.x > 0.2), "Chest")

    # Below the waist

    def trousers(self, colour, belt=c.DARK_LEATHER, buckle=c.GOLD, shorts=False):
        thigh = [(0.104, -0.28), (0.12, -0.13), (0.115, 0), (0.06, 0.07)]
        shin = [(0.075, -0.58), (0.1, -0.43), (0.098, -0.35)]
        if shorts:
            leg = self._round([(r * 0.85, z) for r, z in (*shin, thigh[0])], self.complexion)
            leg += self._round([(0.07, -0.29), (0.125, -0.29), *thigh[1:]], colour)
        else:
            leg = self._round(shin + thigh, colour).graded(0.75)
        seat = self.band(0.72, WAIST, colour) + bind(
            sphere((0.16, 0.11 * self.girth, 0.06), colour, 8, 3).at(0, 0, 0.725), "Chest"
        )
        strap = self.band(WAIST - 0.035, WAIST + 0.03, belt, 0.014) + self.pin(
            box((0.085, 0.025, 0.075), buckle, 0.01), 0, WAIST, 0.016
        )
        return seat + strap + both_sides(limb(leg, "LeftLeg", "LeftKnee"))

    def knee_pads(self, colour):
        return both_sides(attach(box((0.13, 0.07, 0.15), colour, 0.028).at(0, -0.085 * self.girth, -0.02), "LeftKnee"))

    def thigh_pockets(self, colour):
        pouch = block((0.05, 0.12, 0.13), colour) + block((0.062, 0.13, 0.04), shade(colour, 0.7)).at(0, 0, 0.05)
        return both_sides(attach(pouch.at(0.112 * self.girth, 0, -0.17), "LeftLeg"))

    def thigh_plates(self, colour):
        return both_sides(
            attach(box((0.17, 0.07, 0.2), colour, 0.025).at(0, -0.095 * self.girth, -0.16).rot(z=20), "LeftLeg")
        )

    def boots(self, colour, sole=c.CHARCOAL, cuff=None, toe=None, height=0.2):
        shaft = self._round([(0.092, -0.06), (0.088, 0.05), (0.1, height - 0.06)], colour)
        shaft += self._round(
            [(0.09, height - 0.07), (0.116, height - 0.07), (0.12, height), (0.07, height)], cuff or shade(colour, 0.7)
        )
        sections = (
            (0.105, 0.05, 0.08),
            (0.07, 0.09, 0.16),
            (-0.06, 0.098, 0.17),
            (-0.15, 0.104, 0.135),
            (-0.215, 0.085, 0.115),
            (-0.24, 0.05, 0.07),
        )
        arch = ((1, 0), (1, 0.55), (0.55, 1), (-0.55, 1), (-1, 0.55), (-1, 0))
        upper = loft([[(x * w, y, 0.03 + z * (h - 0.03)) for x, z in arch] for y, w, h in sections], colour, smooth=70)
        if toe:
            upper = upper.paint(toe, lambda p: p.y < -0.15)
        edge = [(w + 0.012, y * 1.05) for y, w, _ in reversed(sections)]
        edge += [(-x, y) for x, y in reversed(edge)]
        foot = (upper + loft([[(x, y, z) for x, y in edge] for z in (0, 0.042)], sole)).scale(self.girth, self.girth, 1)
        shaft = bind(shaft, "LeftFoot", "LeftKnee", lambda p: p[:, :, 2] / 0.08 + 0.3).at(0.115, 0, ANKLE_HEIGHT)
        return both_sides(attach(foot.at(0, 0, -ANKLE_HEIGHT), "LeftFoot") + shaft)

    def shin_guards(self, colour):
        return both_sides(attach(box((0.12, 0.06, 0.17), colour, 0.022).at(0, -0.1 * self.girth, -0.21), "LeftKnee"))

    def heel_wings(self, colour):
        wing = join(spike(0.035, 0.2 - i * 0.035, colour, 4).scale(0.4, 1, 1).rot(x=-30 - i * 25) for i in range(3))
        return both_sides(attach(wing.rot(z=-35).at(0.1 * self.girth, 0.02, 0.03), "LeftFoot"))

    # Hands

    def gloves(self, colour=None, fingers=None, plate=None, cuff=None):
        """Bare hands when no colour is given."""
        hand = attach(fist(colour or self.complexion, fingers, plate).scale(self.girth**0.6), "LeftPalm")
        if cuff:
            hand += attach(self._round([(0.07, -0.25), (0.115, -0.13), (0.07, -0.13)], cuff), "LeftHand")
        return both_sides(hand)


def fist(colour, fingers=None, plate=None):
    """A left fist hanging from its wrist, thumb to the front."""
    fingers = fingers or colour
    hand = sphere((0.062, 0.078, 0.082), colour, 8, 5).at(0.005, 0, -0.055)
    for y in (-0.046, 0, 0.046):
        hand += tube(
            [(0.035, y, -0.085), (0.018, y, -0.135), (-0.035, y, -0.135), (-0.052, y, -0.085)],
            0.029,
            fingers,
            5,
            smooth=90,
        )
    hand += tube(
        [(-0.005, -0.045, -0.025), (-0.025, -0.088, -0.06), (-0.045, -0.082, -0.11)],
        (0.034, 0.03, 0.022),
        fingers,
        5,
        smooth=90,
    )
    if plate:
        hand += box((0.035, 0.115, 0.08), plate, 0.014).at(0.058, 0, -0.075)
    return hand
