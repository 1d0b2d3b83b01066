"""Plain shapes for building scenery. Unless a shape says otherwise, it stands on z = 0 and is centred in x and y."""

import math
import random
from functools import lru_cache

import bpy
import numpy as np
from mathutils import Vector

from kit import box, cylinder, from_faces, hull, join, lathe, prism, shade, tube

FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"


def vary(colour, amount=0.1):
    return shade(colour, random.uniform(1 - amount, 1 + amount))


def spread(start, end, count):
    return np.linspace(start, end, count).tolist()


def cells(start, end, count):
    """The centres of `count` equal parts of a span."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


@lru_cache(maxsize=None)
def _blank_block(width, depth, height, bevel, taper):
    return box((width, depth, height), "#FFFFFF", bevel, taper).smoothed(0).at(z=height / 2)


def block(width, depth, height, colour, bevel=0, taper=(1, 1)):
    return _blank_block(width, depth, height, bevel, taper).paint(colour)


def post(radius, height, colour, sides=8, top=None, bevel=0):
    return cylinder(radius, height, colour, sides, bevel, top).at(z=height / 2)


def disc(radius, depth, colour, sides=12, bevel=0):
    """A wheel facing the viewer, centred on the origin."""
    return cylinder(radius, depth, colour, sides, bevel).rot(x=90)


def beam(start, end, thickness, colour):
    """A square bar without end faces."""
    return tube([start, end], thickness * 0.707, colour, sides=4, caps=False, smooth=0)


def cable(start, end, sag, thickness, colour, pieces=6):
    return tube(hanging(start, end, sag, pieces + 1), thickness, colour, sides=3, caps=False)


def hanging(start, end, sag, count):
    """Points along a rope."""
    return [Vector(start).lerp(Vector(end), t) - Vector((0, 0, 4 * sag * t * (1 - t))) for t in spread(0, 1, count)]


def polygon(points, colour):
    return from_faces(points, [range(len(points))], colour, smooth=0)


def panel(width, height, colour):
    """One face towards the viewer."""
    return polygon([(-width / 2, 0, 0), (width / 2, 0, 0), (width / 2, 0, height), (-width / 2, 0, height)], colour)


def patch(width, depth, colour):
    """One face looking up."""
    x, y = width / 2, depth / 2
    return polygon([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], colour)


def blot(radius, colour, sides=8, rough=0.2):
    """A ragged round patch."""
    radii = [radius * random.uniform(1 - rough, 1 + rough) for _ in range(sides)]
    return polygon([(r * math.cos(i * math.tau / sides), r * math.sin(i * math.tau / sides), 0) for i, r in enumerate(radii)], colour)


def ring(inner, outer, colour, sides=20):
    """A flat band looking up."""
    return lathe([(outer, 0), (inner, 0)], colour, sides, caps=False)


def gable(width, depth, height, colour):
    """A pitched roof whose gable faces the viewer."""
    return prism([(-width / 2, 0), (width / 2, 0), (0, height)], depth, colour).smoothed(0)


def lettering(text, height, colour):
    """Flat capitals facing the viewer."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.body, curve.align_x, curve.resolution_u = text, "CENTER", 3
    curve.font = bpy.data.fonts.load(FONT, check_existing=True)
    holder = bpy.data.objects.new("Lettering", curve)
    flat = holder.to_mesh()
    letters = from_faces([v.co[:] for v in flat.vertices], [face.vertices[:] for face in flat.polygons], colour).rot(x=90)
    bpy.data.batch_remove([holder, curve])
    return letters.scale(height / letters.bounds()[1][2])


def signboard(text, width, height, board, ink, frame=None):
    face = block(width, 0.1, height, board) + lettering(text, height * 0.55, ink).at(0, -0.08, height * 0.22)
    return face + block(width + 0.2, 0.1, height + 0.2, frame or ink).at(0, 0.04, -0.1)


def stripes(width, height, count, first, second):
    """Slanted warning stripes on a face towards the viewer."""
    step = width / count

    def stripe(i):
        corners = [(i, 0), (i + 1, 0), (i + 2, height), (i + 1, height)]
        return polygon([(min(max(n, 0), count) * step - width / 2, 0, z) for n, z in corners], first if i % 2 else second)

    return join(stripe(i) for i in range(-1, count))


def faceted(mesh, amount=0.06):
    """Flat-shaded, with every triangle a little lighter or darker."""
    factors = np.array([random.uniform(1 - amount, 1 + amount) for _ in range(len(mesh))]).reshape(-1, 1, 1)
    return mesh.smoothed(0).replace(colours=np.clip(mesh.colours * factors, 0, 1))


def capped(mesh, colour, slope=0.6):
    """Snow or moss: recolours the faces whose normal points up by more than `slope`."""
    upward = (mesh.normals[:, :, 2].mean(axis=1) > slope).reshape(-1, 1, 1)
    return mesh.replace(colours=np.where(upward, mesh.paint(colour).colours, mesh.colours))


def lump(width, depth, height, colour, corners=14):
    """A random convex stone, cut off flat at the ground."""
    turns = [(i * 2.4 + random.uniform(-0.4, 0.4), max(1.25 * i / (corners - 1) - 0.3, 0)) for i in range(corners)]
    reach = [math.sqrt(1 - up * up) * random.uniform(0.42, 0.55) for _, up in turns]
    return hull([(width * r * math.cos(a), depth * r * math.sin(a), height * up) for (a, up), r in zip(turns, reach)], colour)


def terrain(xs, ys, height, colour, jitter=0.3):
    """Facets over a grid of lines. height(x, y) shapes it and colour(point) paints each facet."""

    def node(i, j):
        x, y = xs[i], ys[j]
        if 0 < i < len(xs) - 1 and 0 < j < len(ys) - 1:
            x += random.uniform(-jitter, jitter) * min(x - xs[i - 1], xs[i + 1] - x)
            y += random.uniform(-jitter, jitter) * min(y - ys[j - 1], ys[j + 1] - y)
        return x, y, height(x, y)

    nodes = [node(i, j) for j in range(len(ys)) for i in range(len(xs))]
    corners = [j * len(xs) + i for j in range(len(ys) - 1) for i in range(len(xs) - 1)]
    mesh = from_faces(nodes, [(c, c + 1, c + 1 + len(xs), c + len(xs)) for c in corners], "#FFFFFF", smooth=0)
    colours = np.array([shade(colour(Vector(centre)), 1) for centre in mesh.points.mean(axis=1)])
    return mesh.replace(colours=np.repeat(colours[:, None], 3, axis=1))


def widening(half_width, step, reach):
    """Grid lines about x = 0: `step` apart as far as `half_width`, then ever wider out to `reach`."""
    lines = [0]
    while lines[-1] < reach:
        lines.append(lines[-1] + step + max(lines[-1] - half_width, 0) * 0.6)
    return [-x for x in lines[:0:-1]] + lines


def paving(left, right, near, far, size, colour, joint, gap=0.05):
    """Staggered flat slabs of the given (width, depth) over a bed of the joint's colour; colour() paints each."""
    slabs = []
    for row, y in enumerate(cells(near, far, round((far - near) / size[1]))):
        edges = [left, *np.arange(left + size[0] * (1 - row % 2 / 2), right - 0.01, size[0]), right]
        slabs += [patch(b - a - gap, size[1] - gap, colour()).at((a + b) / 2, y) for a, b in zip(edges, edges[1:])]
    return join(slabs) + patch(right - left, far - near, joint).at((left + right) / 2, (near + far) / 2, -0.02)


def facing(width, height, size, colour, joint, gap=0.06):
    """Paving stood up as a wall face."""
    return paving(-width / 2, width / 2, 0, height, size, colour, joint, gap).rot(x=90)


def strew(make, count, xs, ys, z=0):
    """Things from make(), turned and dropped at random within two ranges."""
    return join(make().rot(z=random.uniform(0, 360)).at(random.uniform(*xs), random.uniform(*ys), z) for _ in range(count))


def placed(make, spots):
    """A thing from make() at each (x, y) or (x, y, z)."""
    return join(make().at(*spot) for spot in spots)


def both_faces(decoration):
    """A cover's front decoration repeated on its back."""
    return decoration + decoration.rot(z=180)


def lattice(base, top, height, storeys, thickness, colour):
    """A tapering four-legged tower with cross braces."""
    levels = [((base + (top - base) * t) / 2, height * t) for t in spread(0, 1, storeys + 1)]
    side = [beam((-base / 2, -base / 2, 0), (-top / 2, -top / 2, height), thickness, colour)]
    for (low, z0), (high, z1) in zip(levels, levels[1:]):
        side += [
            beam((-low, -low, z0), (high, -high, z1), thickness * 0.55, colour),
            beam((-high, -high, z1), (high, -high, z1), thickness * 0.55, colour),
        ]
    return join(side).around(4)


def fence(length, colour, height=1.1, spacing=2.0):
    posts = join(block(0.16, 0.16, height, vary(colour)).at(x) for x in spread(-length / 2, length / 2, round(length / spacing) + 1))
    rails = [beam((-length / 2, -0.08, z), (length / 2, -0.08, z), 0.11, shade(colour, 1.15)) for z in (height * 0.4, height * 0.8)]
    return posts + join(rails)


def bunting(start, end, sag, colours, size=0.5):
    spots = hanging(start, end, sag, round(math.dist(start, end) / (size * 1.3)))[1:-1]
    flag = polygon([(-size / 2, 0, 0), (0, 0, -size * 1.2), (size / 2, 0, 0)], "#FFFFFF")
    return cable(start, end, sag, 0.025, "#4A4038") + join(flag.paint(colours[i % len(colours)]).at(*spot) for i, spot in enumerate(spots))
