"""Heads, faces, hair, beards and masks, modelled round the centre of the head."""

import math
from dataclasses import dataclass

import numpy as np

from characters import palette as c
from characters.shapes import bead, blob, block, disc, fan, horn, oval, spike
from kit import box, cylinder, join, loft, mix, shade, torus, tube

RADII = np.array((0.215, 0.2, 0.22))
PLUMPNESS = 2.6  # 2 is an egg, more is boxier
EYE_X, EYE_Z = 0.085, -0.012


@dataclass
class Face:
    female: bool = False
    complexion: str = c.FAIR
    hair: str = c.CHESTNUT
    eyes: str = "#3C8FD8"
    mouth: str = "smirk"  # smirk, smile or grin
    frown: float = 0.3  # -1 wide-eyed to 1 fierce
    freckles: bool = False
    paint: str = None  # stripes on the cheeks


def _jaw(z):
    return 1 - 0.16 * min(z / RADII[2], 0) ** 2


def on_skull(azimuth, elevation, lift=0.0):
    """A point `lift` metres off the skin, in degrees from the front towards +x and above the eyes."""
    a, e = math.radians(azimuth), math.radians(elevation)
    ray = np.array((math.sin(a) * math.cos(e), -math.cos(a) * math.cos(e), math.sin(e)))
    x, y, z = ray / np.sum(np.abs(ray) ** PLUMPNESS) ** (1 / PLUMPNESS) * (RADII + lift)
    return x * _jaw(z), y, z


def on_face(x, z, lift=0.0):
    depth = 1 - abs(x / _jaw(z) / RADII[0]) ** PLUMPNESS - abs(z / RADII[2]) ** PLUMPNESS
    return x, -RADII[1] * max(depth, 0) ** (1 / PLUMPNESS) - lift, z


def decal(outline, colour, layer=1):
    return fan([on_face(x, z, 0.002 * layer + 0.001) for x, z in outline], colour)


def stroke(points, widths, colour, layer=1):
    """A painted line through (x, z) points, from left to right as seen from the front."""
    widths = np.broadcast_to(widths, len(points)) / 2
    edges = [[on_face(x, z + side * w, 0.002 * layer + 0.001) for (x, z), w in zip(points, widths)] for side in (-1, 1)]
    return loft(edges, colour, caps=False, closed=False, smooth=90)


def shell(edge, lift, colour, sides=16, rows=4):
    """A cap over the skull, down to `edge`: (azimuth, elevation) pairs from the front (0) to the back (180)."""
    azimuths = np.arange(sides) * 360 / sides
    lows = np.interp(180 - np.abs(180 - azimuths), *zip(*edge))
    rings = [[on_skull(a, low + 1, -0.008) for a, low in zip(azimuths, lows)]]
    for share in np.linspace(0, 1, rows + 1):
        rings.append([on_skull(a, low + (90 - low) * share, lift) for a, low in zip(azimuths, lows)])
    return loft(rings, colour, caps=False, smooth=65)


def wrap(low, high, lift, colour, start=-180, end=180, steps=14, rows=2):
    """A band round the head between two elevations, each a number or a function of the azimuth."""
    azimuths = np.linspace(start, end, steps + 1)
    lows, highs = (np.array([edge(a) if callable(edge) else edge for a in azimuths]) for edge in (low, high))
    levels = [(0, -0.008), *((share, lift) for share in np.linspace(0, 1, rows)), (1, -0.008)]
    rings = [[on_skull(a, e, h) for a, e in zip(azimuths, lows + (highs - lows) * share)] for share, h in levels]
    return loft(rings, colour, caps=False, closed=False, smooth=60)


def skull(colour, fine=False):
    """Low-poly for a character; `fine` for a picture that shows the head large, whose outline would show the facets."""
    around = 36 if fine else 14
    elevations = np.linspace(-90, 90, 19) if fine else (-90, -62, -42, -22, 0, 22, 45, 66, 90)
    rings = [[on_skull(a, e) for a in np.arange(around) * 360 / around] for e in elevations]
    return loft(rings, colour, caps=False, smooth=90)


def head(face):
    blush = mix(face.complexion, "#FF6B6B", 0.5 if face.female else 0.3)
    skin = skull(face.complexion).tint(
        blush, lambda p: 1.15 - math.dist((abs(p.x), p.y, p.z), (0.15, -0.15, -0.08)) / 0.075
    )
    ear = bead((0.028, 0.034, 0.048), mix(face.complexion, blush, 0.5)).rot(z=-25).at(0.218, 0.005, -0.03)
    size = 0.72 if face.female else 1
    nose = blob((0.034, 0.034, 0.027), mix(face.complexion, blush, 0.7)).scale(size).at(*on_face(0, -0.062, -0.002))
    neck = cylinder(0.075, 0.14, shade(face.complexion, 0.75), 6).at(0, 0.015, -0.22)
    return skin + nose + neck + _mouth(face) + (ear + _eye(face) + _brow(face) + _cheek(face)).mirrored()


def _eye(face):
    width, height = (0.047, 0.054) if face.female else (0.045, 0.048)

    def lidded(outline):
        return [(x, min(z, EYE_Z + height * 0.8 + (x - EYE_X) * 0.3 * face.frown)) for x, z in outline]

    white = lidded(oval(width, height, EYE_X, EYE_Z, 12))
    eye = decal(white, "#FFFFFF") + decal(lidded(oval(0.031, 0.038, EYE_X - 0.007, EYE_Z)), face.eyes, 2)
    eye += decal(oval(0.019, 0.024, EYE_X - 0.007, EYE_Z + 0.002, 8), c.INK, 3)
    eye += decal(oval(0.009, 0.009, EYE_X + 0.003, EYE_Z + 0.016, 6), "#FFFFFF", 4)
    lid, widths = white[6::-1], [0.003, 0.008, 0.011, 0.012, 0.012, 0.012, 0.006]
    if face.female:
        lid, widths = [*lid[:6], (EYE_X + width + 0.018, EYE_Z + 0.04)], [0.003, 0.009, 0.013, 0.015, 0.018, 0.03, 0]
    return eye + stroke(lid, widths, c.INK, 4)


def _brow(face):
    thickness = 0.009 if face.female else 0.016
    path = [(0.035, 0.068 - 0.02 * face.frown), (0.09, 0.078), (0.14, 0.064 + 0.008 * face.frown)]
    radii = np.array((1, 1.1, 0.6)) * thickness
    return tube([on_face(x, z, 0.003) for x, z in path], radii, shade(face.hair, 0.6), 4, smooth=100)


def _cheek(face):
    if face.paint:
        return join(stroke([(0.075, z), (0.11, z), (0.145, z + 0.008)], 0.012, face.paint) for z in (-0.078, -0.098))
    spots = ((0.085, -0.08), (0.11, -0.092), (0.128, -0.075)) if face.freckles else ()
    return join(decal(oval(0.005, 0.005, x, z, 4), shade(face.complexion, 0.5)) for x, z in spots)


def _mouth(face):
    xs = np.linspace(-1, 1, 7)
    lips = "#C8385A" if face.female else mix(face.complexion, "#501820", 0.88)
    if face.mouth == "grin":
        line = [(x * 0.062, -0.127 + 0.02 * x * x) for x in xs]
        teeth = [(x * 0.052, -0.118 + 0.01 * x * x) for x in xs]
        opening = stroke(line, 0.044 * np.sqrt(1 - xs**2 * 0.97), "#7A2235")
        return opening + stroke(teeth, 0.017 * np.sqrt(1 - xs**2 * 0.9), "#FFFFFF", 2)
    slant = 0.01 if face.mouth == "smirk" else 0
    line = [(x * 0.05 + slant, -0.126 + (0.019 - slant * 0.7) * x * x + slant * x) for x in xs]
    return stroke(line, (0.02 if face.female else 0.012) * (1 - xs**2 * 0.7), lips)


# Hair lies close to the skull or hangs below the ears, so that every hat fits over it. What stands up is in hats.py.


def short_hair(colour):
    edge = ((0, 33), (45, 31), (67, 4), (79, -14), (90, 8), (112, -12), (135, -34), (180, -42))
    return shell(edge, 0.018, colour).graded(0.7)


def bob(colour, length=0.19):
    """A parted fringe and a curtain of hair down to `length` metres below the eyes."""
    cap = shell(((0, 38), (22, 27), (45, 19), (67, -2), (90, -10), (180, -20)), 0.02, colour)
    azimuths = np.linspace(62, 298, 13)
    tops = np.array([on_skull(a, 12, 0.024) for a in azimuths])
    ends = np.where(np.arange(13) % 2, length, length - 0.025) * np.interp(np.abs(azimuths - 180), (50, 100), (1, 0.85))
    levels = ((0.6, -ends + 0.04), (1.0, -ends), (1.13, -ends * 0.6), (1.07, -0.02 + ends * 0), (0.98, tops[:, 2]))
    rings = [np.column_stack([tops[:, :2] * width, z]) for width, z in levels]
    return (cap + loft(rings, colour, caps=False, closed=False, smooth=70) + _sidelocks(colour, length)).graded(0.65)


def _sidelocks(colour, length):
    path = [(0.175, -0.11, 0.09), (0.205, -0.11, -0.02), (0.2, -0.105, -length * 0.6), (0.165, -0.115, -length)]
    return horn(path, 0.042, colour, 5).mirrored()


def long_hair(colour):
    return bob(colour, 0.29)


def _tied_back(colour):
    edge = ((0, 38), (22, 27), (45, 20), (67, 3), (90, 6), (112, -14), (180, -42))
    wisp = horn([(0.17, -0.11, 0.08), (0.195, -0.11, -0.01), (0.18, -0.11, -0.12)], 0.028, colour, 5)
    return shell(edge, 0.018, colour) + wisp.mirrored()


def ponytail(colour):
    tail = horn(
        [(0, 0.2, 0.03), (0.03, 0.31, 0.04), (0.1, 0.36, -0.08), (0.16, 0.32, -0.24), (0.24, 0.3, -0.34)], 0.08, colour
    )
    return (_tied_back(colour) + tail).graded(0.7)


def twin_tails(colour):
    path = [(0.19, 0.1, 0.0), (0.29, 0.12, 0.01), (0.35, 0.12, -0.1), (0.34, 0.12, -0.24), (0.39, 0.1, -0.34)]
    return (_tied_back(colour) + horn(path, 0.068, colour).mirrored()).graded(0.7)


def braids(colour):
    plait = join(bead(0.052 - i * 0.004, colour).at(0.205, -0.02 - i * 0.04, -0.11 - i * 0.062) for i in range(4))
    return (_tied_back(colour) + plait.mirrored()).graded(0.7)


def moustache(colour):
    path = [
        on_face(0.004, -0.09, 0.012),
        on_face(0.05, -0.1, 0.016),
        on_face(0.1, -0.098, 0.022),
        (0.135, -0.18, -0.06),
    ]
    return horn(path, 0.023, colour, 5).mirrored()


def chin_beard(colour):
    def top(azimuth):
        return np.interp(abs(azimuth), (0, 28, 55, 84), (-47, -42, -26, -8))

    return wrap(lambda a: -82 + abs(a) * 0.35, top, 0.022, colour, -84, 84, 8, 4)


def full_beard(colour):
    tuft = spike(0.115, 0.22, colour, 7).scale(1, 0.7, 1).rot(x=160).at(0, -0.11, -0.165)
    return chin_beard(colour) + moustache(colour) + tuft


def goatee(colour):
    return moustache(colour) + spike(0.04, 0.1, colour).rot(x=155).at(0, -0.145, -0.16)


def kerchief(colour):
    cloth = wrap(-70, lambda a: -14 - abs(a) * 0.08, 0.036, colour, rows=4)
    return cloth + spike(0.12, 0.19, colour, 4).scale(1, 0.5, 1).rot(x=168).at(0, -0.15, -0.15)


def glasses(frame, lens=None, radius=0.06):
    rim = torus(radius, 0.008, frame, 10, 3).rot(x=90)
    if lens:
        rim += disc(radius, 0.006, lens, 10) + block((0.012, 0.01, radius), c.WHITE).rot(y=35).at(0.012, -0.002, 0.008)
    arm = tube([(0.145, -0.195, 0), (0.212, -0.12, 0.005), (0.225, 0, 0.01)], 0.007, frame, 3)
    return (rim.rot(z=10).at(EYE_X, -0.218, EYE_Z) + arm).mirrored() + block((0.06, 0.01, 0.012), frame).at(
        0, -0.226, 0
    )


def eye_patch(colour):
    patch = decal(oval(0.058, 0.06, EYE_X, EYE_Z), colour, 6)
    return patch + wrap(lambda a: 12 - a * 0.2, lambda a: 16 - a * 0.2, 0.006, colour, -70, 90, 8)


def monocle(colour):
    chain = tube([(0.14, -0.2, -0.03), (0.18, -0.17, -0.15), (0.15, -0.13, -0.26)], 0.005, colour, 3)
    return torus(0.06, 0.009, colour, 10, 4).rot(x=90, z=10).at(EYE_X, -0.212, EYE_Z) + chain


def visor(colour):
    return wrap(-13, 12, 0.03, c.CHARCOAL, -88, 88, 8) + wrap(-8, 7, 0.038, colour, -55, 55, 6)


def snorkel(colour):
    rim = [on_face(x, z, 0.016) for x, z in oval(0.165, 0.078, 0, 0.005, 12)]
    pipe = [(0.03, -0.2, -0.125), (0.17, -0.19, -0.16), (0.27, -0.08, -0.06), (0.28, -0.04, 0.2), (0.28, 0.03, 0.31)]
    return tube([*rim, *rim[:2]], 0.019, colour, 4, caps=False) + tube(pipe, 0.024, colour, 5)


def grille(colour):
    bars = join(block((0.012, 0.01, 0.05), c.INK).at(x, -0.212, -0.135) for x in (-0.05, -0.017, 0.017, 0.05))
    return box((0.27, 0.17, 0.11), colour, 0.025).at(0, -0.125, -0.145) + bars


def earrings(colour):
    return torus(0.036, 0.008, colour, 8, 3).rot(x=90, z=30).at(0.228, -0.01, -0.105).mirrored()
