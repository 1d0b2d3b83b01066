"""Everything worn on top of the head, round its centre. Tall hairdos are here too, so a gear helmet replaces them."""

import math

import numpy as np

from characters import palette as c
from characters.head import on_skull, shell, wrap
from characters.shapes import bead, blob, block, cross, disc, horn, spike, star
from kit import box, cylinder, join, lathe, prism, shade, sphere, torus, tube

FIT = 0.245  # the radius of a hat that clears the hair


def _worn(hat, tilt=-10):
    """A hat modelled standing on z = 0, set on the brow."""
    return hat.scale(1, 0.96, 1).rot(x=tilt).at(0, 0.008, 0.085)


def _dome(colour, height=0.2, radius=FIT):
    return lathe(
        [(radius * r, height * z) for r, z in ((1, 0), (0.96, 0.42), (0.74, 0.8), (0.36, 0.97), (0, 1))], colour
    )


def _band(colour, height=0.05, radius=FIT + 0.008, z=0):
    return lathe(
        [(radius - 0.02, z), (radius, z), (radius, z + height), (radius - 0.03, z + height)], colour, caps=False
    )


def _brim(radius, colour, rise=0, sides=14):
    middle = (radius + FIT) / 2
    profile = [(0.2, -0.008), (radius, rise - 0.01), (radius, rise + 0.012), (middle, rise * 0.3 + 0.016), (0.2, 0.02)]
    return lathe(profile, colour, sides, caps=False)


def _peak(colour):
    return sphere((0.23, 0.21, 0.028), colour, 10, 4).rot(x=5).at(0, -0.19, 0.014)


def _crown(colour, height, top):
    return lathe([(FIT, 0), (top, height - 0.025), (top - 0.03, height), (0, height + 0.005)], colour)


def _ear_cups(colour, centre):
    cup = cylinder(0.078, 0.06, colour, 8, bevel=0.016) + cylinder(0.044, 0.074, centre, 6)
    return cup.rot(y=90).at(0.245, 0.005, -0.025).mirrored()


def _goggles(frame, lens=c.LENS):
    eye = (disc(0.062, 0.06, frame) + disc(0.045, 0.07, lens)).rot(x=-16, z=16).at(0.075, -0.232, 0.085)
    return eye.mirrored() + _band(c.CHARCOAL, 0.04, FIT + 0.002, 0.05)


def _hood(colour, lift=0.045):
    return shell(((0, 30), (45, 24), (67, -20), (90, -62), (180, -66)), lift, colour, rows=5)


def _face_ring(colour, thickness):
    ring = [
        (0.215 * math.cos(a), -0.135 + 0.03 * abs(math.cos(a)), 0.19 * math.sin(a) - 0.035)
        for a in np.arange(14) * math.tau / 12
    ]
    return tube(ring, thickness, colour, 5, caps=False, smooth=90)


def cap(colour, peak):
    return _worn(
        _dome(colour)
        + _peak(peak)
        + bead(0.022, peak).at(0, 0, 0.2)
        + star(0.05, c.WHITE).rot(x=-14).at(0, -0.232, 0.085)
    )


def beret(colour):
    top = sphere((0.285, 0.27, 0.105), colour, 12, 5).rot(y=13).at(0.035, 0, 0.11)
    return _worn(top + _band(c.CHARCOAL, 0.06, FIT - 0.004) + star(0.042, c.GOLD).rot(z=-22).at(-0.09, -0.245, 0.11))


def beanie(colour, cuff):
    return _worn(_dome(colour, 0.25) + _band(cuff, 0.085, FIT + 0.018) + blob(0.06, cuff).at(0, 0, 0.28))


def boonie(colour, band):
    return _worn(_crown(colour, 0.18, 0.2) + _brim(0.37, colour, -0.04) + _band(band, z=0.02, radius=FIT), -14)


def peaked_cap(colour, band):
    top = lathe([(FIT, 0.05), (0.3, 0.15), (0.28, 0.18), (0, 0.19)], colour)
    return _worn(
        top + _band(band, 0.07) + _peak(c.INK).scale(1, 0.9, 1) + star(0.05, c.GOLD).rot(x=20).at(0, -0.268, 0.1)
    )


def stetson(colour, band):
    brim = _brim(0.42, colour, sides=16).warp(lambda p: (p.x, p.y, p.z + 3.4 * max(abs(p.x) - 0.22, 0) ** 2)).smoothed()
    top = lathe([(FIT, 0), (0.21, 0.2), (0.15, 0.26), (0, 0.21)], colour, smooth=70)
    return _worn(brim + top + _band(band, z=0.02, radius=FIT + 0.003), -13)


def fedora(colour, band):
    top = lathe([(FIT, 0), (0.205, 0.18), (0.14, 0.21), (0, 0.18)], colour, smooth=70)
    return _worn((_brim(0.35, colour, 0.015) + top + _band(band, 0.06, FIT + 0.002, 0.015)).rot(y=-6))


def flat_hat(colour, band):
    return _worn(_brim(0.41, colour) + _crown(colour, 0.17, 0.23) + _band(band, z=0.02), -13)


def sombrero(colour, trim):
    top = lathe([(FIT, 0), (0.2, 0.16), (0.11, 0.33), (0, 0.37)], colour)
    return _worn(
        _brim(0.5, colour, 0.09) + top + _band(trim, z=0.02) + torus(0.5, 0.02, trim, 14, 4).at(0, 0, 0.09), -16
    )


def top_hat(colour, band):
    return _worn(_brim(0.33, colour, 0.025) + _crown(colour, 0.36, 0.26) + _band(band, 0.08, FIT + 0.012, 0.02))


def witch_hat(colour, band):
    path = [(0, 0, 0), (0, 0, 0.15), (0, 0.02, 0.29), (0.06, 0.06, 0.4), (0.2, 0.1, 0.41)]
    point = tube(path, (FIT + 0.005, 0.195, 0.11, 0.06, 0.005), colour, 10)
    buckle = block((0.08, 0.02, 0.08), c.GOLD).at(0, -0.25, 0.055)
    return _worn(_brim(0.45, colour, -0.02) + point + _band(band, 0.06, z=0.02) + buckle, -15)


def tricorn(colour, trim):
    outline = [
        (-0.4, 0.02),
        (-0.2, -0.01),
        (0.2, -0.01),
        (0.4, 0.02),
        (0.27, 0.12),
        (0.14, 0.25),
        (-0.14, 0.25),
        (-0.27, 0.12),
    ]
    wall = prism(outline, 0.03, colour) + tube([(x, 0, z) for x, z in (*outline[3:], outline[0])], 0.02, trim, 4)
    bones = join(block((0.15, 0.01, 0.018), c.WHITE).rot(y=turn) for turn in (-28, 28)).at(0, -0.02, 0.1)
    front = (wall + bones + blob((0.045, 0.02, 0.045), c.WHITE).at(0, -0.02, 0.135)).warp(
        lambda p: (p.x, p.y + abs(p.x) * 0.35, p.z)
    )
    return _worn(_dome(colour) + front.at(0, -0.275, 0))


def pith_helmet(colour, band):
    return _worn(
        _dome(colour, 0.24)
        + _brim(0.34, colour, -0.04).scale(1, 1.1, 1)
        + _band(band, z=0.02)
        + bead(0.03, band).at(0, 0, 0.24),
        -15,
    )


def toque(colour):
    puffs = blob(0.135, colour).at(0.17, 0, 0.27).around(5)
    return _worn(
        cylinder(FIT, 0.22, shade(colour, 0.9), top=0.23).at(0, 0, 0.11) + puffs + blob(0.16, colour).at(0, 0, 0.3)
    )


def fire_helmet(colour):
    shield = prism([(-0.06, 0), (0.06, 0), (0.075, 0.12), (0, 0.18), (-0.075, 0.12)], 0.025, c.GOLD).rot(x=-8)
    ridge = sphere((0.03, 0.24, 0.17), shade(colour, 0.7), 8, 4).at(0, 0, 0.09)
    return _worn(
        _dome(colour, 0.22)
        + _brim(0.33, colour, -0.025).scale(1, 1.12, 1).at(0, 0.04)
        + ridge
        + shield.at(0, -0.26, 0.02)
    )


def helmet(colour, emblem=None):
    pot = _dome(colour, 0.22, FIT + 0.018) + lathe(
        [(0.22, -0.02), (0.29, -0.025), (FIT + 0.016, 0.03)], shade(colour, 0.75), caps=False
    )
    strap = wrap(-60, 12, 0.012, c.DARK_LEATHER, 70, 79, 1, 4).mirrored()
    return _worn(pot + (emblem or star(0.058, c.WHITE)).rot(x=-13).at(0, -0.252, 0.095), -13) + strap


def medic_helmet():
    return helmet(c.WHITE, cross(0.11, "#2FBF6A"))


def horned_helmet(colour):
    tusk = horn([(0.2, 0, 0.09), (0.33, 0, 0.11), (0.41, 0, 0.21), (0.39, 0, 0.37)], 0.062, "#FFF0CE")
    studs = spike(0.018, 0.03, c.GOLD, 4).rot(x=90).at(0, -0.25, 0.03).around(8)
    return _worn(_dome(colour, 0.22) + _band(c.LEATHER, 0.06, FIT + 0.012) + tusk.mirrored() + studs)


def winged_helmet(colour):
    wing = join(spike(0.055, 0.33 - i * 0.055, c.WHITE).scale(1, 0.4, 1).rot(y=14 + i * 24) for i in range(3))
    gem = bead((0.035, 0.02, 0.045), c.LENS).at(0, -0.255, 0.045)
    return _worn(_dome(colour, 0.22) + _band(c.GOLD) + wing.rot(z=25).at(0.225, 0, 0.04).mirrored() + gem)


def knight_helmet(colour, plume):
    guard = wrap(22, 42, 0.075, shade(colour, 0.7), -95, 95, 8)
    slits = join(block((0.014, 0.02, 0.05), c.INK).rot(x=-20, z=a).at(*on_skull(a, 32, 0.07)) for a in (-24, -8, 8, 24))
    feather = horn([(0, 0, 0.24), (0, 0.04, 0.38), (0, 0.18, 0.42), (0, 0.32, 0.33), (0, 0.37, 0.15)], 0.075, plume)
    return _hood(colour) + guard + slits + feather + bead(0.04, c.GOLD).at(0.27, 0, 0.12).mirrored()


def crown(colour=c.GOLD):
    point = spike(0.06, 0.17, colour, 4).scale(1, 0.4, 1).rot(x=12).at(0, -0.23, 0.03) + bead(0.022, c.WHITE).at(
        0, -0.265, 0.2
    )
    return _worn(
        _dome("#C0284A", 0.19, 0.23) + _band(colour, 0.065) + point.around(7) + bead(0.032, c.LENS).at(0, -0.25, 0.035)
    )


def flying_cap(colour):
    leather = shell(((0, 28), (45, 24), (67, 5), (80, -42), (112, -42), (135, -22), (180, -24)), 0.036, colour)
    return leather + _worn(_goggles(c.GOLD)) + _ear_cups(shade(colour, 0.7), c.KHAKI)


def night_helmet(colour, glow):
    lenses = join(
        (disc(0.036, 0.13, c.GUNMETAL, 6) + disc(0.027, 0.14, glow, 6)).at(0, -0.27).rot(z=a) for a in (-17, 0, 17)
    )
    aerial = tube([(0.27, 0.03, 0), (0.29, 0.08, 0.34)], 0.009, c.INK, 3)
    return (
        _worn(_dome(colour, 0.22, FIT + 0.012) + _band(c.INK, 0.03, FIT + 0.02) + lenses.at(0, 0, 0.085))
        + _ear_cups(colour, glow)
        + aerial
    )


def ninja_hood(colour, band):
    ribbon = horn([(0, 0.24, 0.12), (0.12, 0.33, 0.13), (0.26, 0.36, 0.05), (0.4, 0.38, 0.08)], 0.036, band, 4)
    plate = box((0.15, 0.02, 0.06), c.STEEL, 0.008).rot(x=-16).at(0, -0.243, 0.145)
    return _hood(colour, 0.034) + wrap(25, 39, 0.046, band) + plate + ribbon + ribbon.rot(y=28).at(-0.05, 0, 0.01)


def fox_hood(colour, fur):
    ear = spike(0.09, 0.2, colour, 4).scale(1, 0.55, 1) + spike(0.05, 0.14, c.PINK, 4).scale(1, 0.5, 1).at(
        0, -0.022, 0.02
    )
    return _hood(colour) + _face_ring(fur, 0.046) + ear.rot(y=24).at(0.15, 0, 0.19).mirrored()


def leaf_hood(colour):
    spots = [(a + e * 2.3, e) for e, step in ((66, 90), (40, 45), (8, 40)) for a in range(0, 360, step)]
    leaves = (
        spike(0.06, 0.2, shade(colour, 0.8 + i % 3 * 0.35), 4)
        .scale(1, 0.4, 1)
        .rot(x=105 - e * 1.1, z=a)
        .at(*on_skull(a, e, 0.02))
        for i, (a, e) in enumerate(spots)
        if e > 20 or 70 < a % 360 < 290
    )
    return _hood(shade(colour, 0.7), 0.035) + join(leaves)


def space_helmet(colour, trim):
    aerial = tube([(0.27, 0, 0), (0.31, 0, 0.3)], 0.009, c.STEEL, 3) + bead(0.028, c.RED).at(0.31, 0, 0.31)
    lamp = box((0.13, 0.08, 0.05), c.GOLD, 0.014).rot(x=-25).at(0, -0.2, 0.225)
    return (
        _hood(colour, 0.07)
        + _face_ring(trim, 0.036).at(0, -0.02)
        + _ear_cups(trim, c.STEEL).scale(1.15, 1, 1)
        + aerial
        + lamp
    )


def diving_hood(colour, stripe):
    fin = prism([(-0.13, 0.2), (0.2, 0.16), (0.14, 0.27), (0.17, 0.42), (0.0, 0.35)], 0.04, stripe, 0.012).rot(z=90)
    return _hood(colour, 0.024) + fin


def robot_dome(colour, glow):
    aerial = tube([(0, 0, 0.24), (0, 0, 0.38)], 0.012, c.GUNMETAL, 4) + blob(0.042, glow).at(0, 0, 0.41)
    return (
        box((0.47, 0.45, 0.17), colour, 0.05, taper=(0.85, 0.85)).at(0, 0, 0.18) + aerial + _ear_cups(c.GUNMETAL, glow)
    )


def headphones(colour, glow):
    arch = tube([on_skull(90 if e < 90 else -90, min(e, 180 - e), 0.04) for e in range(0, 181, 30)], 0.024, colour, 4)
    ear = spike(0.075, 0.15, colour, 4).scale(1, 0.45, 1) + spike(0.042, 0.1, glow, 4).scale(1, 0.5, 1).at(
        0, -0.016, 0.02
    )
    return arch + ear.rot(y=26).at(0.145, 0, 0.22).mirrored() + _ear_cups(colour, glow)


def mohawk(colour):
    return join(spike(0.075, 0.24, colour).scale(0.6, 1, 1).at(0, 0, 0.19).rot(x=turn) for turn in range(-95, 50, 27))


def afro(colour, band):
    puffs = join(
        blob(0.135, colour).at(*on_skull(a, e, 0.04)) for a, e in ((0, 52), (62, 38), (-62, 38), (105, 14), (-105, 14))
    )
    return (sphere((0.3, 0.25, 0.27), colour, 10, 6).at(0, 0.08, 0.13) + puffs).graded() + wrap(
        23, 33, 0.03, band, -80, 80, 8
    )


def quiff(colour):
    def lock(x):
        return horn(
            [(x, 0.1, 0.17), (x, -0.05, 0.22), (x * 1.1, -0.17, 0.21), (x + 0.05, -0.25, 0.29)], 0.07, colour, 5
        )

    return lock(-0.1).at(0, 0.02, -0.02) + lock(0) + lock(0.1).at(0, 0.02, -0.02)


def buns(colour):
    return blob(0.095, colour).at(0.17, 0.03, 0.22).mirrored()
