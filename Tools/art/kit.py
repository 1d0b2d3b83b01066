"""The modelling kit: bevelled, vertex-coloured primitives that are moved, painted and added together.

Scripts run inside Blender (`Tools/art/run Tools/art/<script>.py`) and use its axes: metres, z up, a model's
front towards -y. Blender (x, y, z) is game (-x, z, -y).

    crate = box((1, 1, 1), "#C98A4B", bevel=0.04).at(0, 0, 0.5)
    crate += cylinder(0.05, 0.02, "#AAB4C8").material("Metal").rot(x=90).at(0.3, -0.5, 0.5).mirrored()
    export_glb(ASSETS / "Models/Crate.glb", crate)             # gltf.py; also takes {name: mesh} or Nodes
    render_icon(ASSETS / "Icons/Crate.png", crate)             # studio.py; so is render_preview

A Mesh never changes: every method returns a new one, so a part is made once and placed many times.
"""

import math
from pathlib import Path

import bmesh
import numpy as np
from mathutils import Euler, Matrix, Vector

ASSETS = Path(__file__).resolve().parents[2] / "Assets"
MATERIALS = ["Lit", "Character", "Metal", "Emissive", "Unlit", "Water", "Glass", "Foliage", "Ground", "Backdrop"]


def rgb(colour):
    """Linear RGB of "#RRGGBB"; a triple is taken to be linear already."""
    if not isinstance(colour, str):
        return np.asarray(colour, dtype=float)
    srgb = np.array([int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)])
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def mix(first, second, share):
    return rgb(first) * (1 - share) + rgb(second) * share


def shade(colour, factor):
    """The colour darkened (factor below 1) or brightened."""
    return np.clip(rgb(colour) * factor, 0, 1)


def rotation(x=0, y=0, z=0):
    """A 4x4 turn in degrees: about x, then y, then z."""
    return Euler([math.radians(angle) for angle in (x, y, z)]).to_matrix().to_4x4()


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


class Mesh:
    """Triangles. `points`, `normals`, `colours` and `bones` have the shape (triangle, corner, 3).

    A corner's `bones` are two joint indices and the second one's weight. `materials` indexes MATERIALS.
    """

    FIELDS = ("points", "normals", "colours", "bones", "materials")

    def __init__(self):
        self.points = self.normals = self.colours = self.bones = np.zeros((0, 3, 3))
        self.materials = np.zeros(0, dtype=int)

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return join([self, other])

    def replace(self, **fields):
        mesh = Mesh()
        mesh.__dict__.update(self.__dict__, **fields)
        return mesh

    def bounds(self):
        """The lowest and the highest corner."""
        return self.points.min(axis=(0, 1)), self.points.max(axis=(0, 1))

    def transformed(self, matrix):
        matrix = np.array(matrix)
        linear = matrix[:3, :3]
        points = self.points @ linear.T + matrix[:3, 3]
        mesh = self.replace(points=points, normals=_unit(self.normals @ np.linalg.inv(linear)))
        if np.linalg.det(linear) > 0:
            return mesh
        return mesh.replace(**{field: getattr(mesh, field)[:, ::-1] for field in Mesh.FIELDS[:4]})

    def at(self, x=0, y=0, z=0):
        return self.replace(points=self.points + (x, y, z))

    def rot(self, x=0, y=0, z=0):
        """Turned about the origin, in degrees: about x, then y, then z."""
        return self.transformed(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.transformed(Matrix.Diagonal((x, x if y is None else y, x if z is None else z, 1)))

    def mirrored(self):
        """The mesh together with its reflection across x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count):
        """`count` copies spread evenly round the z axis."""
        return join(self.rot(z=360 * i / count) for i in range(count))

    def warp(self, move):
        """Every point p moved to move(p). Normals are kept: follow a strong warp with `smoothed`."""
        moved = [move(Vector(point)) for point in self.points.reshape(-1, 3)]
        return self.replace(points=np.array(moved).reshape(-1, 3, 3))

    def where(self, keep):
        """Only the triangles whose centre passes the test."""
        kept = np.array([bool(keep(Vector(centre))) for centre in self.points.mean(axis=1)])
        return self.replace(**{field: getattr(self, field)[kept] for field in Mesh.FIELDS})

    def smoothed(self, angle=50):
        """Normals averaged, by area, over faces that meet at less than `angle` degrees; 0 gives flat facets."""
        areas = np.cross(self.points[:, 1] - self.points[:, 0], self.points[:, 2] - self.points[:, 0])
        facing = _unit(areas)
        normals = np.repeat(facing, 3, axis=0)
        meeting = {}
        for corner, key in enumerate(np.round(self.points.reshape(-1, 3) * 1e5).astype(int).tolist()):
            meeting.setdefault(tuple(key), []).append(corner)
        for corners in meeting.values():
            faces = np.array(corners) // 3
            close = facing[faces] @ facing[faces].T >= math.cos(math.radians(angle)) - 1e-6
            normals[corners] = close @ areas[faces]
        return self.replace(normals=_unit(normals).reshape(-1, 3, 3))

    def material(self, name):
        return self.replace(materials=np.full(len(self), MATERIALS.index(name)))

    def paint(self, colour, where=None):
        """Recoloured; with `where`, only the triangles whose centre passes that test."""
        colours = self.colours.copy()
        chosen = slice(None) if where is None else [bool(where(Vector(c))) for c in self.points.mean(axis=1)]
        colours[chosen] = rgb(colour)
        return self.replace(colours=colours)

    def tint(self, colour, share):
        """Blended towards a colour by share(point), from 0 to 1, corner by corner."""
        shares = np.clip([share(Vector(point)) for point in self.points.reshape(-1, 3)], 0, 1).reshape(-1, 3, 1)
        return self.replace(colours=self.colours * (1 - shares) + rgb(colour) * shares)

    def graded(self, bottom=0.7, top=1.0):
        """Brightness scaled from the lowest point to the highest: cheap ambient occlusion."""
        low, high = (corner[2] for corner in self.bounds())
        height = (self.points[:, :, 2:] - low) / max(high - low, 1e-6)
        return self.replace(colours=np.clip(self.colours * (bottom + (top - bottom) * height), 0, 1))


def join(meshes):
    meshes = [Mesh(), *meshes]
    return Mesh().replace(**{field: np.concatenate([getattr(m, field) for m in meshes]) for field in Mesh.FIELDS})


def from_faces(points, faces, colour, smooth=50):
    """A mesh of convex polygons, each listing point indices anticlockwise as seen from outside."""
    fans = [(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)]
    corners = np.array(points, dtype=float)[np.array(fans)]
    areas = np.linalg.norm(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]), axis=1)
    corners = corners[areas > 1e-11]
    colours = np.broadcast_to(rgb(colour), corners.shape)
    materials = np.zeros(len(corners), dtype=int)
    mesh = Mesh().replace(points=corners, colours=colours, bones=np.zeros(corners.shape), materials=materials)
    return mesh.smoothed(smooth)


def from_bmesh(solid, colour, bevel=0, segments=1, smooth=50):
    """Takes over a closed bmesh, bevelling its sharp edges by `bevel` metres."""
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    if bevel > 0:
        sharp = [edge for edge in solid.edges if edge.calc_face_angle(0) > math.radians(40)]
        bmesh.ops.bevel(
            solid, geom=sharp, offset=bevel, segments=segments, profile=0.5, affect="EDGES", clamp_overlap=True
        )
    bmesh.ops.triangulate(solid, faces=solid.faces)
    solid.verts.index_update()
    faces = [[vertex.index for vertex in face.verts] for face in solid.faces]
    mesh = from_faces([vertex.co[:] for vertex in solid.verts], faces, colour, smooth)
    solid.free()
    return mesh


def box(size, colour, bevel=0.02, taper=(1, 1), segments=1):
    """A centred box; `taper` scales its top face in x and y. 44 triangles, or 12 without a bevel."""
    solid = bmesh.new()
    for vertex in bmesh.ops.create_cube(solid, size=1)["verts"]:
        x, y = taper if vertex.co.z > 0 else (1, 1)
        vertex.co = (vertex.co.x * size[0] * x, vertex.co.y * size[1] * y, vertex.co.z * size[2])
    return from_bmesh(solid, colour, min(bevel, min(size) * 0.4), segments)


def prism(outline, depth, colour, bevel=0):
    """An outline of (x, z) points, concave or not, given a depth along y."""
    solid = bmesh.new()
    front, back = ([solid.verts.new((x, y, z)) for x, z in outline] for y in (-depth / 2, depth / 2))
    solid.faces.new(front)
    solid.faces.new(back)
    for i in range(len(outline)):
        solid.faces.new((front[i - 1], front[i], back[i], back[i - 1]))
    return from_bmesh(solid, colour, bevel)


def hull(points, colour, bevel=0, smooth=0):
    """The convex hull of some points: rocks, shards, wedges."""
    solid = bmesh.new()
    bmesh.ops.convex_hull(solid, input=[solid.verts.new(point) for point in points])
    bmesh.ops.delete(solid, geom=[vertex for vertex in solid.verts if not vertex.link_faces], context="VERTS")
    return from_bmesh(solid, colour, bevel, smooth=smooth)


def loft(rings, colour, caps=True, smooth=50, closed=True):
    """A skin over rings of equally many points, each anticlockwise as seen from the ring after it."""
    count = len(rings[0])
    faces = [
        (r * count + i, r * count + (i + 1) % count, (r + 1) * count + (i + 1) % count, (r + 1) * count + i)
        for r in range(len(rings) - 1)
        for i in range(count if closed else count - 1)
    ]
    if caps:
        faces += [range(count - 1, -1, -1), range((len(rings) - 1) * count, len(rings) * count)]
    return from_faces([tuple(point) for ring in rings for point in ring], faces, colour, smooth)


def lathe(profile, colour, sides=12, caps=True, smooth=50):
    """A profile of (radius, z) points, from the bottom up, spun round the z axis."""
    angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
    return loft([[(r * math.cos(a), r * math.sin(a), z) for a in angles] for r, z in profile], colour, caps, smooth)


def cylinder(radius, height, colour, sides=12, bevel=0, top=None, smooth=50):
    """Centred, along z; `top` is the radius of the upper end when it differs."""
    top = radius if top is None else top
    half = height / 2
    profile = [(radius, -half), (top, half)]
    if bevel > 0:
        profile = [(radius - bevel, -half), (radius, bevel - half), (top, half - bevel), (max(top - bevel, 0), half)]
    return lathe(profile, colour, sides, smooth=smooth)


def cone(radius, height, colour, sides=8, smooth=50):
    """Standing on z = 0."""
    return lathe([(radius, 0), (0, height)], colour, sides, smooth=smooth)


def sphere(radius, colour, sides=10, rings=6, smooth=80):
    """`radius` is a number or three of them."""
    angles = [math.pi * i / rings for i in range(rings + 1)]
    ball = lathe([(math.sin(a), -math.cos(a)) for a in angles], colour, sides, caps=False, smooth=smooth)
    return ball.scale(*np.broadcast_to(radius, 3))


def torus(radius, thickness, colour, sides=12, rings=6):
    """Lying flat; `thickness` is the radius of its tube."""
    angles = [math.tau * i / rings for i in range(rings + 1)]
    profile = [(radius + thickness * math.cos(a), thickness * math.sin(a)) for a in angles]
    return lathe(profile, colour, sides, caps=False, smooth=100)


def tube(path, radius, colour, sides=6, caps=True, smooth=75):
    """A pipe through the points of a path; `radius` is a number or one for each point."""
    path = [Vector(point) for point in path]
    frame = (path[1] - path[0]).to_track_quat("Z", "Y")
    angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
    rings = []
    for i, (point, r) in enumerate(zip(path, np.broadcast_to(radius, len(path)))):
        ahead = path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]
        frame = (frame @ Vector((0, 0, 1))).rotation_difference(ahead) @ frame
        rings.append([point + frame @ Vector((r * math.cos(a), r * math.sin(a), 0)) for a in angles])
    return loft(rings, colour, caps, smooth)
