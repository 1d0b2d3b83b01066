"""The arms and rifle that the player sees. The eye is at the origin, looking to the front."""

from dataclasses import dataclass, replace

import numpy as np
from mathutils import Vector

from characters import palette as c
from characters import weapons
from characters.clips import keyed, wave
from characters.clothes import fist
from characters.rig import placed
from characters.shapes import blob
from gltf import Clip, Node
from kit import lathe, shade, tube

BOLT_KNOB = Vector((-0.085, 0.01, -0.025))
LEFT_ELBOW, RIGHT_ELBOW = Vector((0.3, -0.55, -0.75)), Vector((-0.5, -0.2, -0.65))


@dataclass
class Hold:
    """The rifle relative to the eye; the fists and the magazine relative to the rifle."""

    rifle: tuple = (-0.13, -0.92, -0.4)
    rifle_turn: tuple = (-9, -5, 11)
    left_fist: tuple = (0.02, -0.36, 0.02)
    magazine: tuple = (0, 0, 0)
    on_bolt: float = 0  # 0: the right fist is on the grip; 1: on the bolt's knob
    bolt_lift: float = 0  # degrees
    bolt_pull: float = 0  # metres

    def towards(self, other, share):
        return Hold(
            **{
                name: np.array(v) * (1 - share) + np.array(getattr(other, name)) * share
                for name, v in vars(self).items()
            }
        )

    def solve(self):
        rifle = placed(self.rifle, self.rifle_turn)
        bolt = placed(Vector(weapons.BOLT) + Vector((0, self.bolt_pull, 0)), (0, self.bolt_lift, 0))
        right_fist = Vector((-0.02, 0.01, -0.01)).lerp(bolt @ BOLT_KNOB + Vector((-0.02, 0.02, 0)), float(self.on_bolt))
        return {
            "Rifle": rifle,
            "Bolt": bolt,
            "Magazine": placed(np.add(weapons.MAGAZINE, self.magazine)),
            "LeftArm": _arm_matrix(rifle @ Vector(self.left_fist), LEFT_ELBOW),
            "RightArm": _arm_matrix(rifle @ right_fist, RIGHT_ELBOW),
        }


READY = Hold()
SIGHTED = replace(READY, rifle=np.subtract((0, -0.16, 0), weapons.EYEPIECE), rifle_turn=(0, 0, 0))
CANTED = replace(READY, rifle=(-0.06, -0.95, -0.34), rifle_turn=(-14, 12, 16))


def _arm_matrix(fist_position, elbow):
    up = (elbow - fist_position).normalized()
    side = Vector((0, 1, -0.6)).cross(up).normalized()
    matrix = placed(fist_position)
    for column, axis in enumerate((side, up.cross(side), up)):
        matrix.col[column] = (*axis, 0)
    return matrix


def _left_arm():
    """Its fist is at the origin and the sleeve runs up z."""
    sleeve = lathe([(0.06, 0.06), (0.078, 0.2), (0.088, 0.45), (0.09, 0.8)], c.OLIVE, 12)
    cuff = lathe([(0.05, 0.04), (0.074, 0.045), (0.08, 0.1), (0.062, 0.11)], shade(c.OLIVE, 0.55), 12)
    strap = lathe([(0.05, -0.005), (0.06, 0), (0.06, 0.03), (0.05, 0.035)], c.ORANGE, 12)
    return (fist(c.GUNMETAL, plate=c.ORANGE).scale(0.85) + sleeve + cuff + strap).at(0, 0, 0.07).material("Character")


def _bolt():
    handle = tube([(0, 0, 0), (-0.055, 0.004, 0), BOLT_KNOB], 0.009, c.STEEL) + blob(0.022, c.STEEL).at(*BOLT_KNOB)
    return (tube([(0, -0.14, 0), (0, 0.095, 0)], 0.018, c.STEEL, 8, smooth=50) + handle).material("Metal")


def nodes():
    rest = READY.solve()
    parts = [
        Node("Weapon", weapons.hunter().material("Character")),
        Node("Bolt", _bolt(), rest["Bolt"]),
        Node("Magazine", weapons.magazine(), rest["Magazine"]),
        Node("Muzzle", matrix=placed(weapons.MUZZLE)),
        Node("Eyepiece", matrix=placed(weapons.EYEPIECE)),
    ]
    return [
        Node("Rifle", matrix=rest["Rifle"], children=parts),
        Node("LeftArm", _left_arm(), rest["LeftArm"]),
        Node("RightArm", _left_arm().scale(-1, 1, 1), rest["RightArm"]),
    ]


def _work_bolt(start, end):
    """The keys of one stroke of the bolt, between two phases."""
    held = replace(CANTED, on_bolt=1)
    lifted = replace(held, bolt_lift=60)
    pulled = replace(lifted, bolt_pull=0.1, rifle=np.add(CANTED.rifle, (0, 0.02, 0)))
    return zip(np.linspace(start, end, 5), (held, lifted, pulled, lifted, held))


def _reload():
    tilted = replace(READY, rifle=(-0.05, -1.0, -0.28), rifle_turn=(-22, -26, 24))
    seated = replace(tilted, left_fist=np.add(weapons.MAGAZINE, (0.02, 0, -0.09)))
    away = replace(tilted, left_fist=np.add(seated.left_fist, (0, 0.1, -0.6)), magazine=(0, 0.1, -0.6))
    slapped = replace(seated, rifle=np.add(tilted.rifle, (0, 0, 0.025)))
    return keyed(
        (0, READY),
        (0.13, seated),
        (0.27, away),
        (0.33, away),
        (0.47, seated),
        (0.51, slapped),
        *_work_bolt(0.64, 0.88),
        (1, READY)
    )


def _motions():
    kicked = replace(READY, rifle=np.add(READY.rifle, (0, 0.11, 0.02)), rifle_turn=(-18, -8, 11))
    raised = replace(READY, rifle=(-0.03, -1.1, -0.2), rifle_turn=(-48, 0, 38))
    dipped = replace(raised, rifle=(-0.03, -1.1, -0.32))
    return {
        "Idle": (3, lambda p: replace(READY, rifle=np.add(READY.rifle, (0.003 * wave(p), 0, 0.003 * wave(p, 2))))),
        "Reload": (2.2, _reload()),
        "Raise": (0.3, keyed((0, READY), (1, SIGHTED))),
        "Shot": (0.3, keyed((0, READY), (0.22, kicked), (1, READY))),
        "Bolt": (0.8, keyed((0, READY), *_work_bolt(0.2, 0.8), (1, READY))),
        "Victory": (1.6, keyed((0, READY), (0.25, raised), (0.42, dipped), (0.6, raised), (0.78, dipped), (1, raised))),
    }


def clips():
    result = []
    for name, (seconds, motion) in _motions().items():
        frames = [motion(phase).solve() for phase in np.linspace(0, 1, round(seconds * 30) + 1)]
        result.append(Clip(name, seconds, {node: [frame[node] for frame in frames] for node in frames[0]}))
    return result
