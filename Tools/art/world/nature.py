"""Plants, rocks, hills, water and clouds."""

import math
import random

from mathutils.bvhtree import BVHTree

from kit import cone, from_faces, join, lathe, loft, mix, shade, sphere, tube
from world.shapes import blot, capped, faceted, lump, polygon, post, spread, terrain, vary, widening


def rock(size, colour, cap=None):
    stone = lump(size * random.uniform(1, 1.5), size, size * random.uniform(0.55, 0.85), colour)
    return faceted(capped(stone, cap, 0.75) if cap else stone).graded(0.75)


def pine(height, colour="#2F8A4C", snow=None, tiers=4):
    parts = [lathe([(height * 0.045, 0), (height * 0.03, height * 0.3)], "#6E4A2E", 5, caps=False)]
    for tier in range(tiers):
        radius, rise = height * 0.27 * (1 - 0.75 * tier / tiers), height * 1.25 / tiers
        skirt = cone(radius, rise, vary(colour), 7, smooth=0).graded(0.6, 1.35)
        if snow:
            skirt += lathe([(radius * 0.8, rise * 0.24), (0, rise * 1.04)], snow, 7, caps=False, smooth=0)
        parts.append(skirt.rot(z=random.uniform(0, 50)).at(z=height * (0.15 + 0.72 * tier / tiers)))
    return join(parts)


def far_pine(height, colour):
    return lathe([(height * 0.26, 0), (0, height)], vary(colour, 0.18), 5, caps=False, smooth=0).graded(0.65, 1.25)


def crown(radius, colour):
    ball = sphere((radius, radius, radius * 0.8), vary(colour, 0.15), 7, 4).rot(random.uniform(-20, 20), 0, random.uniform(0, 60))
    return faceted(ball).graded(0.55, 1.25)


def bush(size, colour):
    return join(
        crown(size * r, colour).at(size * x, random.uniform(-0.2, 0.2) * size, size * r * 0.5)
        for x, r in ((0, 0.55), (-0.5, 0.38), (0.5, 0.42))
    )


def tree(height, colour):
    trunk = post(height * 0.05, height * 0.6, "#7A5234", 5, top=height * 0.03)
    return trunk + bush(height * 0.55, colour).at(z=height * 0.5)


def frond(length, width, droop, colour):
    """A folded leaf that arches along +x, visible from both sides."""
    spine = [(length * t, length * (0.75 * t - droop * t * t), width * w) for t, w in ((0, 0.1), (0.35, 1), (0.7, 0.8), (1, 0))]
    rows = [[(x, -half, z - half * 0.5), (x, 0, z), (x, half, z - half * 0.5)] for x, z, half in spine]
    return loft(rows[::-1], colour, caps=False, closed=False, smooth=0).graded(0.7, 1.2).material("Foliage")


def rosette(size, colour, leaves=6, droop=(0.3, 0.7)):
    """A fern, an agave or the head of a palm."""
    return join(
        frond(size * random.uniform(0.8, 1.1), size * 0.17, random.uniform(*droop), vary(colour, 0.2)).rot(
            y=random.uniform(-25, 0), z=360 * i / leaves + random.uniform(-15, 15)
        )
        for i in range(leaves)
    )


def palm(height, colour="#3FA846"):
    lean = random.uniform(-0.25, 0.25) * height
    path = [(lean * t * t, 0, height * t) for t in spread(0, 1, 6)]
    trunk = tube(path, spread(height * 0.035, height * 0.02, 6), "#A67C4E", 5, caps=False, smooth=0)
    trunk = trunk.paint("#8A6239", lambda centre: int(centre.z / height * 5) % 2)
    return trunk + rosette(height * 0.42, colour, 9, (0.75, 1.2)).at(*path[-1])


def cactus(height, colour="#4E9A4E"):
    radius = height * 0.085

    def limb(path):
        tip = (*path[-1][:2], path[-1][2] + radius * 0.7)
        return tube([*path, tip], [radius] * len(path) + [radius * 0.45], colour, 6, smooth=0)

    arms = [
        limb(
            [
                (0, 0, z),
                (side * height * 0.2, 0, z),
                (side * height * 0.26, 0, z + height * 0.08),
                (side * height * 0.26, 0, z + height * 0.3),
            ]
        )
        for side, z in ((-1, height * random.uniform(0.3, 0.4)), (1, height * random.uniform(0.45, 0.55)))
    ]
    return (limb([(0, 0, 0), (0, 0, height)]) + join(arms)).graded(0.7, 1.2)


def tuft(size, colour):
    def blade():
        tip = (random.uniform(-0.5, 0.5) * size, size * 0.3, size * random.uniform(0.7, 1.1))
        return polygon([(-size * 0.13, 0, 0), (size * 0.13, 0, 0), tip], vary(colour, 0.2)).rot(z=random.uniform(0, 360))

    blades = join(blade() for _ in range(4)).graded(0.75, 1.35)
    return blades.replace(normals=blades.normals * 0 + (0, 0, 1)) + _reversed_upright(blades)


def _reversed_upright(blades):
    """The backs of the blades; like the fronts they are lit as the ground is."""
    return blades.replace(points=blades.points[:, ::-1], colours=blades.colours[:, ::-1], normals=blades.normals * 0 + (0, 0, 1))


def flower(colour):
    return (blot(0.07, colour, 5, 0) + blot(0.025, "#FFC531", 4, 0).at(z=0.01)).rot(x=20).at(z=0.1)


def crag(profile, colours, sides=9, rough=0.16):
    """A rough mound over a profile of (radius, z); each storey takes the next colour."""
    bulges = [random.uniform(1 - rough * 1.5, 1 + rough * 1.5) for _ in range(sides)]

    def storey(radius, z):
        radii = [radius * bulge * random.uniform(1 - rough / 2, 1 + rough / 2) for bulge in bulges]
        return [(r * math.cos(i * math.tau / sides), r * math.sin(i * math.tau / sides), z) for i, r in enumerate(radii)]

    rings = [storey(*step) for step in profile]
    bands = [loft(rings[i : i + 2], colours[i % len(colours)], caps=False, smooth=0) for i in range(len(rings) - 1)]
    return faceted(join(bands))


def mountain(radius, height, colour, peak=None):
    profile = [(radius * (1 - t) ** 1.1, height * t) for t in spread(0, 1, 8)]
    slopes = crag(profile, [colour], 17, 0.17).warp(
        lambda p: (p.x, p.y, p.z * (1 + 0.14 * math.sin(p.x * 9 / radius) * math.cos(p.y * 7 / radius)))
    )
    if peak:
        slopes = slopes.paint(peak, lambda centre: centre.z > height * random.uniform(0.5, 0.75))
    return faceted(slopes, 0.12)


def hill(radius, height, colour):
    return crag([(radius * math.cos(a), height * math.sin(a) ** 1.4) for a in spread(0, math.pi / 2, 5)], [colour], 12, 0.05)


def settled_hill(radius, height, colour, make, count):
    """A hill with things from make() on the viewer's side."""
    hill_mesh = hill(radius, height, colour)
    spots = [(radius * random.uniform(0.15, 0.9), random.uniform(math.pi, math.tau)) for _ in range(count)]
    slopes = hill_mesh.points.reshape(-1, 3).tolist()
    surface = BVHTree.FromPolygons(slopes, [range(i, i + 3) for i in range(0, len(slopes), 3)])
    feet = [surface.ray_cast((reach * math.cos(turn), reach * math.sin(turn), height * 2), (0, 0, -1))[0] for reach, turn in spots]
    return hill_mesh + join(make().at(*foot).at(z=-0.8) for foot in feet if foot)


def cliff(xs, depths, colours, rough=0.5, lean=0.15):
    """A rock face towards the viewer that hangs from the line y = 0, z = 0 in strata."""
    rows = [[(x, 0, 0) for x in xs]]
    rows += [[(x, -depth * lean - random.uniform(0, rough), -depth + random.uniform(-0.15, 0.15) * rough) for x in xs] for depth in depths]
    faces = [(len(xs) + i, len(xs) + i + 1, i + 1, i) for i in range(len(xs) - 1)]
    return faceted(join(from_faces(rows[n] + rows[n + 1], faces, colours[n % len(colours)], smooth=0) for n in range(len(depths))))


def cloud(size, top="#FFFFFF", underside="#C9E2F5"):
    puffs = ((0, 0.36), (-0.42, 0.26), (0.4, 0.29), (-0.74, 0.15), (0.74, 0.17))
    dome = [(0.8, 0), (1, 0.25), (0.88, 0.65), (0.52, 1), (0, 1.14)]
    body = join(
        lathe(dome, underside, 8).scale(size * r * random.uniform(0.85, 1.15)).at(size * x, random.uniform(-0.1, 0.1) * size)
        for x, r in puffs
    )
    return body.tint(top, lambda point: point.z / (size * 0.2)).material("Unlit")


def clouds(spots, *colours):
    """A cloud at each (x, y, z, size)."""
    return join(cloud(size, *colours).at(x, y, z) for x, y, z, size in spots)


def flock(count, radius, colour):
    """Gliding birds on a ring, heading the way that a positive turn about the game's y axis carries them."""
    wing = polygon([(0, -0.18, 0), (0.4, -0.2, 0.2), (0.4, 0.1, 0.26), (0, 0.18, 0.08)], colour)
    wing += polygon([(0.4, -0.2, 0.2), (0.95, 0.12, 0.02), (0.4, 0.1, 0.26)], shade(colour, 0.7))
    bird = (wing.mirrored().material("Foliage") + sphere((0.09, 0.36, 0.09), colour, 5, 3)).rot(y=-20)
    return join(bird.at(radius * random.uniform(0.6, 1), 0, random.uniform(-2, 2)).rot(z=360 * n / count) for n in range(count))


def water(ys, shallow, deep, reach=90):
    """A faceted sheet at z = 0 that is lighter along its first and last line."""

    def colour(point):
        return vary(mix(shallow, deep, min(min(point.y - ys[0], ys[-1] - point.y) / 9, 1)), 0.05)

    return terrain(widening(12, 2.4, reach), ys, lambda x, y: random.uniform(-0.05, 0.05), colour).material("Water")


def ripples(count, xs, ys, colour):
    return join(
        blot(1, shade(colour, random.uniform(0.8, 1)), 6)
        .scale(random.uniform(0.3, 1.1), random.uniform(0.06, 0.14), 1)
        .at(random.uniform(*xs), random.uniform(*ys), 0.08)
        for _ in range(count)
    )


def island(size, top, strata):
    """The rounded square plinth of a diorama, its top at z = 0."""
    outline = [
        (math.copysign(abs(math.cos(a)) ** 0.35, math.cos(a)), math.copysign(abs(math.sin(a)) ** 0.35, math.sin(a)))
        for a in spread(0.11, math.tau + 0.11, 29)[:-1]
    ]
    steps = ((1, 0), (1.01, -0.035), (0.98, -0.09), (0.92, -0.16), (0.76, -0.23))
    rings = [[(x * size / 2 * s * random.uniform(0.985, 1.015), y * size / 2 * s, z * size) for x, y in outline] for s, z in steps]
    sides = [loft([rings[i + 1], rings[i]], colour, caps=False, smooth=0) for i, colour in enumerate([shade(top, 0.8), *strata])]
    return polygon(rings[0], top) + faceted(join(sides), 0.1)
