"""Ways to build breakable cover.

A cover is a few closed convex shells round a solid core: the fracture tool can cut it, and no sight line passes
through a seam. Every arena offers the same four sizes, so that any layout can be dressed for any arena.
"""

import math
import random

from kit import join, shade
from world.shapes import block, both_faces, cells, vary

#: Width, depth and height in metres.
WALL = (2.4, 0.5, 2.15)  # safe standing
LOW = (2.2, 0.6, 1.3)  # safe crouching
TALL = (1.25, 0.7, 2.2)  # just hides a standing body
BLOCK = (1.2, 0.9, 1.2)  # just hides a crouching one


def brace(width, height, thickness, depth, colour):
    """A diagonal board across a rectangle."""
    length = math.hypot(width, height) - thickness
    return block(thickness, depth, length, colour).at(z=-length / 2).rot(y=math.degrees(math.atan2(width, height))).at(z=height / 2)


def crate(width, depth, height, wood, frame, boards=4):
    edge = 0.14
    planks = [
        block(width - 0.08, depth - 0.08, height / boards - 0.025, vary(wood, 0.14)).at(z=z - height / boards / 2)
        for z in cells(0, height, boards)
    ]
    corners = [
        block(edge, edge, height, vary(frame), 0.02).at(x * (width - edge) / 2, y * (depth - edge) / 2) for x in (-1, 1) for y in (-1, 1)
    ]
    rims = [block(width - 0.03, depth - 0.03, edge, vary(frame)).at(z=z) for z in (0, height - edge - 0.01)]
    diagonal = brace(width - edge, height - edge, edge, depth - 0.05, frame).at(z=edge / 2)
    return join([block(width - 0.11, depth - 0.11, height - 0.05, shade(wood, 0.3)), *planks, *corners, *rims, diagonal]).graded(0.8, 1.05)


def boarding(width, depth, height, colours, frame, boards=7):
    """Upright boards on two rails."""
    step = width / boards
    planks = [
        block(step - 0.02, depth - 0.1, height - random.uniform(0, 0.07), vary(colours[i % len(colours)]), 0.025).at(x)
        for i, x in enumerate(cells(-width / 2, width / 2, boards))
    ]
    rails = [block(width + 0.02, depth, 0.17, vary(frame), 0.02).at(z=z) for z in (height * 0.12, height * 0.76)]
    diagonal = brace(width - 0.2, height * 0.6, 0.16, depth - 0.03, frame).at(z=height * 0.18)
    return join([block(width - 0.06, depth - 0.16, height - 0.08, shade(frame, 0.25)), *planks, *rails, diagonal]).graded(0.8, 1.05)


def masonry(width, depth, height, columns, rows, colours, mortar, bevel=0.04):
    """Staggered courses of bevelled blocks."""
    blocks = [block(width - 2 * bevel, depth - 2 * bevel, height - bevel, mortar)]
    for row in range(rows):
        joints = [0, *(i + row % 2 / 2 for i in range(1 - row % 2, columns)), columns]
        for left, right in zip(joints, joints[1:]):
            brick = block((right - left) * width / columns, depth, height / rows, vary(random.choice(colours)), bevel)
            blocks.append(brick.at((left + right - columns) * width / columns / 2, 0, row * height / rows))
    return join(blocks).graded(0.8, 1.05)


def cabinet(width, depth, height, colour, trim, slats=6):
    """A sheet-metal housing with a louvre."""
    body = block(width, depth - 0.06, height, colour, 0.05) + join(
        block(width + 0.04, depth, 0.13, trim, 0.03).at(z=z) for z in (0, height - 0.12)
    )
    recess = block(width * 0.74, depth - 0.04, height * 0.56, shade(trim, 0.3)).at(z=height * 0.22)
    louvre = join(
        block(width * 0.74, depth, height * 0.3 / slats, shade(colour, 1.15)).at(z=z) for z in cells(height * 0.2, height * 0.76, slats)
    )
    return (body + recess + louvre).graded(0.8, 1.05)


def badge(decoration, depth, x=0, z=0):
    """A closed decoration set into both faces of a cover of that depth."""
    return both_faces(decoration.at(x, -depth / 2, z))
