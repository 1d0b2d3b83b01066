"""Writes the arenas' backdrops, covers and card pictures, and the props they share.

    Tools/art/run Tools/art/arenas.py [Props | Range | Harbour | Canyon | Temple | Outpost | Rooftops]...
"""

import importlib
import random
import sys

import numpy as np
from mathutils import Matrix

from gltf import Node, export_glb
from kit import ASSETS, MATERIALS, Mesh
from studio import outlined, photograph, save_png
from world import props

ARENAS = ["Range", "Harbour", "Canyon", "Temple", "Outpost", "Rooftops"]
MODULES = {"Range": "training_range"}
CARD_SIZE = 720  # pixels
BOT_LINE = 51  # y
WING_TURN = 100  # degrees from straight ahead
NEVER_BEHIND = 56  # no camera goes beyond this y, so what faces away from there is never seen


def to_game(mesh):
    """From the player's point of view (x right, y ahead) to the axes that the importer expects."""
    return mesh.scale(-1, -1, 1)


def lit_as(mesh, material):
    return mesh.replace(materials=np.where(mesh.materials == MATERIALS.index("Lit"), MATERIALS.index(material), mesh.materials))


def only(mesh, kept):
    return mesh.replace(**{field: getattr(mesh, field)[kept] for field in Mesh.FIELDS})


def without_undersides(mesh):
    return only(mesh, (mesh.normals[:, :, 2].max(axis=1) > -0.99) | (mesh.points[:, :, 2].max(axis=1) > 0.3))


def without_backs(mesh):
    """Drops the triangles that face away from every place where a camera can be."""
    facing = np.cross(mesh.points[:, 1] - mesh.points[:, 0], mesh.points[:, 2] - mesh.points[:, 0])
    eyes = [(x, y, z) for x in (-12, 12) for y in (-8, NEVER_BEHIND) for z in (0.3, 16)]
    seen = np.any([np.einsum("ij,ij->i", facing, eye - mesh.points[:, 0]) > 0 for eye in eyes], axis=0)
    return only(mesh, seen | (mesh.materials == MATERIALS.index("Foliage")))


def wing(arena, turn):
    """What closes the view of a camera that looks along the bot's row of covers."""
    return lit_as(without_backs(arena.wing().rot(z=turn).at(y=BOT_LINE)), "Backdrop")


def backdrop(arena):
    """The meshes of an arena. The two ends of the stage are apart, so that a camera can leave one out."""
    stage = without_undersides(arena.stage())
    near = stage.points[:, :, 1].mean(axis=1) < 0
    return {
        "Ground": lit_as(without_backs(arena.ground()), "Ground"),
        "Stage": only(stage, ~near),
        "Behind": only(stage, near),
        "Distance": lit_as(without_backs(arena.distance()), "Backdrop"),
        "LeftWing": wing(arena, WING_TURN),
        "RightWing": wing(arena, -WING_TURN),
    }


def write_model(path, meshes, moving=()):
    nodes = [Node(name, to_game(mesh)) for name, mesh in meshes.items()]
    nodes += [Node(name, to_game(mesh), Matrix.Translation((-x, -y, z))) for name, (mesh, (x, y, z)) in moving]
    export_glb(ASSETS / "Models" / f"{path}.glb", nodes)
    print(path, {name: len(mesh) for name, mesh in meshes.items()}, file=sys.stderr)


def write_arena(name):
    arena = importlib.import_module(f"world.{MODULES.get(name, name.lower())}")
    random.seed(name)
    for size, cover in arena.covers().items():
        write_model(f"Covers/{name}{size}", {name + size: cover})
    write_model(f"Arenas/{name}", backdrop(arena), arena.moving().items())
    random.seed(name)
    card = photograph(arena.diorama(), CARD_SIZE, yaw=28, pitch=24, margin=0.02)
    save_png(ASSETS / "Icons/Arenas" / f"{name}.png", outlined(card, 6))


def write_props():
    for folder, models in (("Props", props.PROPS), ("Pickups", props.PICKUPS)):
        for name, make in models.items():
            write_model(f"{folder}/{name}", {name: make()})
    for name, make in props.BREAKABLES.items():
        core, parts = make()
        write_model(f"Props/{name}", {"Core": core}, parts.items())


if __name__ == "__main__":
    for chosen in sys.argv[sys.argv.index("--") + 1 :] or ["Props", *ARENAS]:
        write_props() if chosen == "Props" else write_arena(chosen)
