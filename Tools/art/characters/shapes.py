"""Small shapes that the wardrobe keeps coming back to. Flat ones face the front."""

import math

import numpy as np

from kit import box, cylinder, from_faces, lathe, prism, sphere, tube


def oval(width, height, x=0, z=0, count=10):
    """An outline of (x, z) points, anticlockwise from the front; width and height are radii."""
    return [(x + width * math.cos(a), z + height * math.sin(a)) for a in np.arange(count) * math.tau / count]


def fan(points, colour):
    """A flat shape that can be seen whole from its middle."""
    count = len(points)
    faces = [(count, i, (i + 1) % count) for i in range(count)]
    return from_faces([*points, np.mean(points, axis=0)], faces, colour, smooth=90)


def star(radius, colour, points=5, depth=0.016):
    angles = np.arange(points * 2) * math.pi / points
    radii = [radius, radius * 0.48] * points
    return prism([(r * math.sin(a), r * math.cos(a)) for r, a in zip(radii, angles)], depth, colour)


def cross(size, colour):
    return block((size, 0.014, size / 3), colour) + block((size / 3, 0.016, size), colour)


def block(size, colour, taper=(1, 1)):
    return box(size, colour, bevel=0, taper=taper)


def disc(radius, depth, colour, sides=8):
    return cylinder(radius, depth, colour, sides).rot(x=90)


def bead(radius, colour):
    return sphere(radius, colour, 6, 4)


def blob(radius, colour):
    return sphere(radius, colour, 8, 5)


def spike(radius, length, colour, sides=5):
    """A plump point along +z: a lock of hair, a leaf, a feather."""
    return lathe([(radius * 0.6, 0), (radius, length * 0.35), (0, length)], colour, sides, caps=False, smooth=85)


def horn(path, radius, colour, sides=6):
    """A tube that swells a little and ends in a point."""
    radii = np.interp(np.linspace(0, 1, len(path)), (0, 0.3, 0.7, 1), (0.85, 1, 0.7, 0.04))
    return tube(path, radii * radius, colour, sides, smooth=85)


def rounded_square(angle, power=2.6):
    """The point of a plump unit ring at so many degrees from the front towards +x."""
    x, y = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
    radius = (abs(x) ** power + abs(y) ** power) ** (-1 / power)
    return x * radius, y * radius


def two_sided(mesh):
    back = {field: getattr(mesh, field)[:, ::-1] for field in ("points", "colours", "bones")}
    return mesh + mesh.replace(normals=-mesh.normals[:, ::-1], **back).warp(lambda p: p * 0.995)
