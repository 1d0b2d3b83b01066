"""The body's clips. Each is a function from its phase (0 to 1) to a Pose, sampled into bone tracks."""

import math
from dataclasses import dataclass, replace

import numpy as np
from mathutils import Vector

from characters.rig import ANKLE_HEIGHT, JOINTS, Pose, placed
from gltf import Clip

CYCLE_SECONDS = 1.2  # the same for every gait, so that they blend in step
IDLE_SECONDS = 6

STAND = Pose()
STOOP = replace(STAND, hips=(0, 0.14, 0.58), chest_turn=(33, 0, -8), head_turn=(8, 0, 0), rifle_turn=(-8, 0, 66))
CROUCH = replace(
    STAND,
    hips=(0, 0.24, 0.39),
    chest_turn=(52, 0, -6),
    head_turn=(14, 0, 0),
    knees=(0.45, -1, 0.2),
    elbows=(1, 0.3, -0.2),
    rifle=(-0.16, -0.26, 0.4),
    rifle_turn=(-4, 0, 64),
)
PRONE = Pose(
    hips=(0, 0.14, 0.17),
    chest_turn=(83, 0, 0),
    head_turn=(16, 0, 0),
    left_foot=(0.22, 0.62, 0.2),
    right_foot=(-0.22, 0.66, 0.2),
    left_foot_turn=(100, 0, 20),
    right_foot_turn=(100, 0, -20),
    knees=(1, -0.3, -0.45),
    elbows=(1, 0.3, -0.35),
    rifle=(-0.25, -0.13, 0.86),
    rifle_turn=(-3, 0, 30),
    left_fist=(0.2, -0.72, 0.08),
    let_go=1,
)
AIM = replace(
    STAND,
    hips=(0, 0.03, 0.76),
    chest_turn=(7, 0, -42),
    head_turn=(5, -10, -4),
    left_foot=(0.14, -0.2, ANKLE_HEIGHT),
    right_foot=(-0.17, 0.2, ANKLE_HEIGHT),
    left_foot_turn=(0, 0, -10),
    right_foot_turn=(0, 0, -55),
    elbows=(0.6, 0.1, -1),
    rifle=(0.06, -0.3, 0.5),
    rifle_turn=(0, 0, 0),
)
SHOULDERED = replace(
    STAND,
    hips=(0.03, 0, 0.78),
    chest_turn=(-3, -4, 6),
    head_turn=(-3, 5, 0),
    elbows=(1, 0.5, -0.5),
    rifle=(-0.37, -0.24, 0.3),
    rifle_turn=(-86, -5, 50),
    left_fist=(0.29, -0.06, 0.88),
    let_go=1,
)
AT_EASE = replace(SHOULDERED, rifle=(-0.33, -0.06, -0.08), rifle_turn=(80, 0, 0), left_fist=(0.33, -0.04, 0.72))
CHEER = replace(
    SHOULDERED,
    hips=(0, 0, 0.785),
    chest_turn=(-7, 4, 0),
    head_turn=(-12, 0, 0),
    rifle=(-0.52, -0.16, 0.8),
    rifle_turn=(-100, -12, 45),
    left_fist=(0.52, -0.05, 1.68),
)
WIND_UP = replace(STAND, hips=(0, 0.07, 0.62), chest_turn=(20, 0, 0), head_turn=(10, 0, 0))


def wave(phase, cycles=1):
    return math.sin(math.tau * phase * cycles)


def ease(share):
    share = min(max(share, 0), 1)
    return share * share * (3 - 2 * share)


def keyed(*keys):
    """A motion easing through (phase, pose) keys."""

    def motion(phase):
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if phase <= end:
                return first.towards(second, ease((phase - start) / (end - start)))
        return keys[-1][1]

    return motion


def breathing(pose, phase, breaths):
    breath = wave(phase, breaths)
    return pose.nudged(hips=(0, 0, 0.006 * breath), chest_turn=(-1.3 * breath, 0, 0), rifle_turn=(-1.5 * breath, 0, 0))


def watchful(pose, glance):
    """Breathing, with a glance of so many degrees over each shoulder."""
    left, right = (pose.nudged(head_turn=(0, 0, sign * glance)) for sign in (1, -1))
    look = keyed((0, pose), (0.15, pose), (0.23, left), (0.42, left), (0.54, right), (0.72, right), (0.8, pose))
    return lambda phase: breathing(look(phase), phase, 3)


@dataclass
class Gait:
    """A cycle of two steps. A planted foot moves back exactly as fast as the root moves on."""

    pose: Pose
    stride: float  # metres a cycle
    planted: float  # the share of a cycle that a foot is on the ground
    lift: float  # metres
    bob: float  # metres

    def step(self, phase):
        """How far behind its middle a foot is, how high it is, and how far through its swing."""
        phase = (phase + self.planted / 2) % 1
        travel = self.stride * self.planted
        if phase < self.planted:
            return travel * (phase / self.planted - 0.5), 0, 0
        swing = (phase - self.planted) / (1 - self.planted)
        follow_through = self.stride * (1 - self.planted) * swing * (1 - swing) * (1 - 2 * swing)
        return travel * (0.5 - ease(swing)) + follow_through, self.lift * math.sin(math.pi * swing), swing

    def walk(self, phase):
        feet = {}
        for side, sign, offset in (("left", 1, 0.25), ("right", -1, 0.75)):
            behind, height, swing = self.step(phase + offset)
            feet[f"{side}_foot"] = (sign * 0.13, 0.05 + behind, ANKLE_HEIGHT + height)
            feet[f"{side}_foot_turn"] = (self.lift * 210 * (wave(swing) * 0.55 + wave(swing, 0.5) * 0.4), 0, sign * 5)
        sway, bounce = wave(phase + 0.25), wave(phase + 0.125, 2)
        return replace(self.pose, **feet).nudged(
            hips=(-0.015 * wave(phase), 0, self.bob * wave(phase + 0.125, 2)),
            chest_turn=(-1.5 * bounce, 2 * wave(phase), -7 * sway),
            head_turn=(2 * bounce, 0, 0),
            rifle_turn=(3 * bounce, 0, -9 * sway),
        )

    def crawl(self, phase):
        (left, left_lift, _), (right, right_lift, _) = self.step(phase), self.step(phase + 0.5)
        pose = self.pose.nudged(
            hips=(0.02 * wave(phase), 0, self.bob * wave(phase, 2)),
            chest_turn=(0, 0, 6 * wave(phase)),
            left_foot=(0, right + 0.02, right_lift),
            right_foot=(0, left - 0.02, left_lift),
            left_fist=(0, left + 0.06, left_lift),
        )
        grip = self.pose.chest() @ Vector(self.pose.rifle) + Vector((0, right + 0.06, right_lift))
        return replace(pose, rifle=pose.chest().inverted() @ grip)


RUN = Gait(replace(STAND, hips=(0, 0.03, 0.735), chest_turn=(11, 0, -8), knees=(0.08, -1, 0)), 1.2, 0.42, 0.2, 0.025)
SNEAK = Gait(STOOP, 1.08, 0.5, 0.13, 0.018)
DUCK_WALK = Gait(CROUCH, 0.84, 0.55, 0.07, 0.012)
CRAWL = Gait(PRONE, 0.6, 0.52, 0.05, 0.008)


def airborne(pose, height):
    tucked = (0, 0.05, height * 1.25)
    toes = (30, 0, 0)
    return pose.nudged(
        hips=(0, 0, height), left_foot=tucked, right_foot=tucked, left_foot_turn=toes, right_foot_turn=toes
    )


def _flinch():
    struck = STAND.nudged(hips=(0, 0.07, -0.04), chest_turn=(-18, 5, 12), head_turn=(-28, 8, 0), rifle_turn=(-25, 0, 0))
    return keyed((0, STAND), (0.2, struck), (1, STAND))


def _recoil():
    kicked = AIM.nudged(hips=(0, 0.03, 0), chest_turn=(-7, 0, -4), head_turn=(-6, 0, 0), rifle_turn=(-11, 0, 0))
    return keyed((0, AIM), (0.17, kicked), (1, AIM))


def _victory():
    landed = CHEER.nudged(hips=(0, 0.02, -0.12), chest_turn=(12, 0, 0), rifle=(0, 0, -0.22), left_fist=(0, -0.1, -0.4))
    return keyed((0, landed), (0.3, airborne(CHEER, 0.22)), (0.55, landed), (0.78, CHEER), (1, landed))


def _gesture(*keys):
    """A flourish that starts and ends standing."""
    return keyed((0, STAND), *keys, (1, STAND))


def _shop_motions():
    hello = replace(SHOULDERED, left_fist=(0.52, -0.12, 1.55), head_turn=(-2, -7, 0))
    hello_out = hello.nudged(left_fist=(0.14, 0, -0.08))
    salute = replace(SHOULDERED, hips=(0, 0, 0.79), chest_turn=(-5, 0, 0), left_fist=(0.23, -0.2, 1.6))
    pump = replace(SHOULDERED, hips=(0, 0.03, 0.68), chest_turn=(14, 0, 14), left_fist=(0.3, -0.26, 1.0))
    swept = AIM.nudged(chest_turn=(0, 0, 25), head_turn=(0, 0, 25), rifle_turn=(0, 0, 25))
    feet = {name: getattr(STAND, name) for name in vars(STAND) if "foot" in name}
    aim, swept = replace(AIM, **feet), replace(swept, **feet)
    inspect = STAND.nudged(head_turn=(16, 0, 14), rifle=(0, -0.03, 0.08), rifle_turn=(-8, 25, 0))
    inspecting = keyed((0, STAND), (0.3, STAND), (0.42, inspect), (0.7, inspect), (0.82, STAND))
    return {
        "ShopIdle0": (IDLE_SECONDS, watchful(STAND, 22)),
        "ShopIdle1": (IDLE_SECONDS, watchful(SHOULDERED, 16)),
        "ShopIdle2": (IDLE_SECONDS, lambda phase: breathing(inspecting(phase), phase, 3)),
        "ShopPreview0": (
            1.8,
            _gesture((0.22, hello), (0.36, hello_out), (0.5, hello), (0.64, hello_out), (0.76, hello)),
        ),
        "ShopPreview1": (1.8, _gesture((0.22, aim), (0.36, aim), (0.6, swept), (0.76, swept))),
        "ShopPreview2": (1.6, _gesture((0.25, salute), (0.72, salute))),
        "ShopPurchase0": (1.6, _gesture((0.15, WIND_UP), (0.36, airborne(CHEER, 0.2)), (0.54, CHEER), (0.76, CHEER))),
        "ShopPurchase1": (1.6, _gesture((0.2, CHEER), (0.36, pump), (0.52, CHEER), (0.68, pump))),
    }


def sample(name, seconds, motion, stride=0, rate=20):
    phases = np.linspace(0, 1, round(seconds * rate) + 1)
    frames = [{**motion(phase).solve(), "Root": placed((0, -stride * phase, 0))} for phase in phases]
    return Clip(name, seconds, {joint: [frame[joint] for frame in frames] for joint in JOINTS})


def body_clips():
    clips = []
    for height, pose, gait in ((100, STAND, RUN), (75, STOOP, SNEAK), (50, CROUCH, DUCK_WALK), (25, PRONE, CRAWL)):
        clips.append(sample(f"Idle{height}", IDLE_SECONDS, watchful(pose, 35 if pose is PRONE else 65), rate=10))
        motion = gait.crawl if gait is CRAWL else gait.walk
        clips.append(sample(f"Move{height}", CYCLE_SECONDS, motion, gait.stride, rate=30))
    clips.append(sample("Aim", 3, lambda phase: breathing(AIM, phase, 1), rate=8))
    clips.append(sample("Shoot", 0.4, _recoil(), rate=30))
    clips.append(sample("TakeHit", 0.5, _flinch(), rate=30))
    clips.append(sample("Victory", 1.4, _victory()))
    for name, (seconds, motion) in _shop_motions().items():
        clips.append(sample(name, seconds, motion, rate=10 if "Idle" in name else 20))
    return clips
