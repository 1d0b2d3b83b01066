"""The one skeleton that both sexes share, how meshes are bound to it, and how a Pose places its bones.

A limb runs down its bone's own -z and hinges about its x. The character's left is +x.
"""

import math
from dataclasses import dataclass, fields

import numpy as np
from mathutils import Matrix, Vector

from gltf import Node
from kit import rotation

THIGH, SHIN, UPPER_ARM, FOREARM = 0.35, 0.33, 0.25, 0.24
FIST = 0.08  # from the wrist to the middle of the fist
ANKLE_HEIGHT = 0.12
HEAD_CENTRE = (0, -0.01, 1.58)
FOREGRIP = Vector((0.015, -0.31, 0.01))  # where the left fist holds a rifle, from its grip


def placed(position, turn=(0, 0, 0)):
    return Matrix.Translation(position) @ rotation(*turn)


def _side(name, sign):
    return {
        f"{name}Shoulder": ("Chest", placed((sign * 0.25, 0, 0.45), (0, -sign * 25, 0))),
        f"{name}Hand": (f"{name}Shoulder", placed((0, 0, -UPPER_ARM))),
        f"{name}Palm": (f"{name}Hand", placed((0, 0, -FOREARM))),
        f"{name}Leg": ("Chest", placed((sign * 0.115, 0, 0))),
        f"{name}Knee": (f"{name}Leg", placed((0, 0, -THIGH))),
        f"{name}Foot": (f"{name}Knee", placed((0, 0, -SHIN))),
    }


# name: (parent, rest matrix relative to it), parents first
BONES = {
    "Root": (None, Matrix()),
    "Chest": ("Root", placed((0, 0, ANKLE_HEIGHT + SHIN + THIGH))),
    "Head": ("Chest", placed((0, 0, 0.57))),
    **_side("Left", 1),
    **_side("Right", -1),
}
JOINTS = list(BONES)
WEAPON_IN_PALM = placed((0, 0, -FIST), (90, 0, 0))


def in_model_space(local):
    """Bone matrices relative to their parents, turned into matrices relative to the model."""
    world = {None: Matrix()}
    for name, (parent, _) in BONES.items():
        world[name] = world[parent] @ local[name]
    return world


REST = in_model_space({name: matrix for name, (_, matrix) in BONES.items()})


def skeleton(held=()):
    """The tree of bone nodes, with the `held` nodes in the right palm."""
    nodes = {name: Node(name, matrix=matrix) for name, (_, matrix) in BONES.items()}
    for name, (parent, _) in BONES.items():
        if parent:
            nodes[parent].children.append(nodes[name])
    nodes["RightPalm"].children += held
    return nodes["Root"]


def bind(mesh, bone, other=None, share=None):
    """The mesh following a bone, and handed over to `other` as share(points) goes from 0 to 1."""
    bones = np.zeros(mesh.points.shape)
    bones[:, :, 0] = JOINTS.index(bone)
    if other:
        bones[:, :, 1] = JOINTS.index(other)
        bones[:, :, 2] = np.clip(share(mesh.points), 0, 1)
    return mesh.replace(bones=bones)


def attach(mesh, bone):
    """A mesh modelled in a bone's own space, put in place and bound to it."""
    return bind(mesh, bone).transformed(REST[bone])


def limb(mesh, upper, lower):
    """A mesh modelled down the upper bone, which bends softly at the joint with the lower one."""
    joint = BONES[lower][1].translation.z
    return bind(mesh, upper, lower, lambda points: 0.5 + (joint - points[:, :, 2]) / 0.14).transformed(REST[upper])


def both_sides(left):
    """A bound mesh of the left side, together with its twin on the right."""
    twins = np.array([JOINTS.index(name.replace("Left", "Right")) for name in JOINTS])
    right = left.scale(-1, 1, 1)
    bones = right.bones.copy()
    bones[:, :, :2] = twins[bones[:, :, :2].astype(int)]
    return left + right.replace(bones=bones)


def deformed(mesh, world):
    """A bound mesh as it looks with the bones at the given model-space matrices."""
    skinning = np.array([world[name] @ REST[name].inverted() for name in JOINTS])
    share = mesh.bones[:, :, 2, None, None]
    first, second = (skinning[mesh.bones[:, :, i].astype(int)] for i in (0, 1))
    blended = first * (1 - share) + second * share
    points, normals = (np.einsum("tcij,tcj->tci", blended[:, :, :3, :3], v) for v in (mesh.points, mesh.normals))
    return mesh.replace(points=points + blended[:, :, :3, 3], normals=normals)


@dataclass
class Pose:
    """Where the ends of the body are, relative to the root; knees and elbows follow.

    Turns are degrees: +x leans forward or points down, +z turns to the character's left.
    """

    hips: tuple = (0, 0, 0.775)
    chest_turn: tuple = (2, 0, -8)
    head_turn: tuple = (0, 0, 0)
    left_foot: tuple = (0.17, -0.05, ANKLE_HEIGHT)
    right_foot: tuple = (-0.17, 0.05, ANKLE_HEIGHT)
    left_foot_turn: tuple = (0, 0, 12)
    right_foot_turn: tuple = (0, 0, -20)
    knees: tuple = (0.25, -1, 0)  # where the left knee points; the right one mirrors it
    elbows: tuple = (0.8, 0.4, -0.7)
    rifle: tuple = (-0.13, -0.31, 0.15)  # the grip, relative to the chest
    rifle_turn: tuple = (-24, 0, 76)
    left_fist: tuple = (0.36, -0.03, 0.74)
    let_go: float = 0  # 0: the left hand holds the rifle; 1: it is at `left_fist`

    def towards(self, other, share):
        def blend(name):
            return np.array(getattr(self, name)) * (1 - share) + np.array(getattr(other, name)) * share

        return Pose(**{field.name: blend(field.name) for field in fields(self)})

    def nudged(self, **offsets):
        return Pose(**{**vars(self), **{name: np.add(getattr(self, name), by) for name, by in offsets.items()}})

    def chest(self):
        return placed(self.hips, self.chest_turn)

    def solve(self):
        """Every bone's matrix relative to its parent."""
        world = {"Root": Matrix(), "Chest": self.chest()}
        world["Head"] = placed(world["Chest"] @ BONES["Head"][1].translation, self.head_turn)
        self._solve_leg(world, "Left", self.left_foot, self.left_foot_turn, Vector(self.knees))
        self._solve_leg(world, "Right", self.right_foot, self.right_foot_turn, _mirrored(self.knees))
        self._solve_arms(world)
        local = {name: world.get(parent, Matrix()).inverted() @ world[name] for name, (parent, _) in BONES.items()}
        for name in JOINTS[2:]:  # a target out of reach must not stretch a limb
            local[name].translation = BONES[name][1].translation
        return local

    def _solve_leg(self, world, side, foot, turn, knee):
        hip = world["Chest"] @ BONES[f"{side}Leg"][1].translation
        world[f"{side}Leg"], world[f"{side}Knee"] = reach(hip, Vector(foot), THIGH, SHIN, knee, 1)
        world[f"{side}Foot"] = placed(foot, turn)

    def _solve_arms(self, world):
        rifle = placed(world["Chest"] @ Vector(self.rifle), self.rifle_turn)
        left, right = (world["Chest"] @ BONES[f"{side}Shoulder"][1].translation for side in ("Left", "Right"))
        world["RightPalm"] = rifle @ WEAPON_IN_PALM.inverted()
        wrist, elbow = world["RightPalm"].translation, _mirrored(self.elbows)
        world["RightShoulder"], world["RightHand"] = reach(right, wrist, UPPER_ARM, FOREARM, elbow, -1)
        fist, elbow = (rifle @ FOREGRIP).lerp(Vector(self.left_fist), float(self.let_go)), Vector(self.elbows)
        world["LeftShoulder"], world["LeftHand"] = reach(left, fist, UPPER_ARM, FOREARM + FIST, elbow, -1)
        world["LeftPalm"] = world["LeftHand"] @ BONES["LeftPalm"][1]


def _mirrored(direction):
    return Vector((-direction[0], direction[1], direction[2]))


def reach(start, target, upper, lower, pole, bend):
    """The matrices of two bones that reach for a target, their joint towards `pole`. Knees bend 1, elbows -1."""
    along = (target - start).normalized()
    distance = min((target - start).length, (upper + lower) * 0.998)
    out = (pole - along * pole.dot(along)).normalized()
    run = (upper**2 - lower**2 + distance**2) / (2 * distance)
    joint = start + along * run + out * math.sqrt(max(upper**2 - run**2, 0))
    hinge = out.cross(along) * bend

    def bone(head, tail):
        up = (head - tail).normalized()
        return Matrix.Translation(head) @ Matrix((hinge, up.cross(hinge), up)).transposed().to_4x4()

    return bone(start, joint), bone(joint, start + along * distance)
