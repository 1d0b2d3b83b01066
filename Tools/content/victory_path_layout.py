#!/usr/bin/env python3
"""Writes the Victory Path's map: 26 islands winding up out of the sea, checkpoints at the start and at steps 3, 6, 10, 14, 19 and 25.

An island's sprite comes from Tools/art/interface/victory_path.py, whose sizes this mirrors: the landing point is the middle of the
island's top, `TOP` units below the sprite's upper edge, and the rock runs `height` units down from there to the water.
"""

import json
import math
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "Assets/Templates/VictoryPath/Islands.json"
CHECKPOINTS = (3, 6, 10, 14, 19, 25)
WIDTH, DEPTH, TOP = 1.265, 0.632, 30
HEIGHT = 7200  # Canvas units, the whole map, with room above the last island for the title and timer.
RISE = 236  # Between two steps.

# Sprite, ground radius, height of the rock.
ISLANDS = {
    "IslandStart": (150, 90),
    "IslandCheckpoint": (140, 120),
    "IslandLow": (110, 56),
    "IslandSand": (110, 70),
    "IslandMid": (110, 96),
    "IslandHigh": (110, 140),
}
PLATFORMS = ("IslandLow", "IslandSand", "IslandMid", "IslandHigh", "IslandMid", "IslandSand", "IslandLow", "IslandMid")
DECOR = {  # Step: pictures on its top, with their places from the landing point.
    1: [("Palm", -60, 70)],
    2: [("Bush", 70, 20)],
    4: [("Rock", -80, 10), ("Bush", 70, 30)],
    5: [("Palm", 60, 74)],
    7: [("Palm", -70, 70), ("Rock", 80, 6)],
    8: [("Bush", -60, 24)],
    9: [("Palm", 60, 70)],
    11: [("Rock", 70, 10)],
    12: [("Palm", -64, 72), ("Bush", 70, 22)],
    13: [("Bush", -70, 26)],
    15: [("Palm", 62, 72)],
    16: [("Rock", -80, 10)],
    17: [("Palm", -60, 72), ("Bush", 76, 20)],
    18: [("Bush", 60, 26)],
    20: [("Palm", 64, 70)],
    21: [("Rock", -76, 10), ("Bush", 70, 26)],
    22: [("Palm", -62, 74)],
    23: [("Bush", 64, 22)],
    24: [("Palm", 60, 70), ("Rock", -80, 8)],
}
SIZES = {"Palm": (160, 190), "Bush": (90, 64), "Rock": (80, 50)}


def sprite_size(radius, height):
    return round(2 * radius * WIDTH + 48), round(TOP + 2 * radius * DEPTH + height + 20)


def island_of(step):
    if step == 0:
        return "IslandStart"
    if step in CHECKPOINTS:
        return "IslandCheckpoint"
    return PLATFORMS[step % len(PLATFORMS)]


def place(step):
    """A path that swings from side to side as it climbs."""
    x = round(300 * math.sin(step * 0.9 + 0.3)) if step else 0
    y = round(-HEIGHT / 2 + 640 + step * RISE)
    return x, y


def step_object(step):
    sprite = island_of(step)
    radius, height = ISLANDS[sprite]
    width, tall = sprite_size(radius, height)
    centre_drop = tall / 2 - (TOP + radius * DEPTH)
    checkpoint = step == 0 or step in CHECKPOINTS
    children = [{"name": "Island", "RectTransform": {"size": [width, tall], "y": round(-centre_drop)}, "Image": {"sprite": f"UI/VictoryPath/{sprite}"}}]
    tinted = ["Island"]
    for index, (picture, x, y) in enumerate(DECOR.get(step, [])):
        name = f"{picture}{index}"
        size = SIZES[picture]
        children.append({"name": name, "RectTransform": {"size": list(size), "pos": [x, y]}, "Image": {"sprite": f"UI/VictoryPath/{picture}"}})
        tinted.append(name)
    if checkpoint:
        flag = "FlagGold" if step == CHECKPOINTS[-1] else "Flag"
        children.append({"name": "Flag", "RectTransform": {"size": [100, 180], "pos": [-96, 96]}, "Image": {"sprite": f"UI/VictoryPath/{flag}"}})
        tinted.append("Flag")
    if checkpoint and step > 0:
        children.append({"name": "Chest", "use": "Templates/VictoryPath/Chest", "RectTransform": {"pos": [46, 64]}})
    children.append(
        {"name": "Check", "active": False, "RectTransform": {"size": 84, "pos": [0, -round(radius * DEPTH) - 4]}, "Image": {"sprite": "Icons/check"}}
    )
    component = {
        "stepHeight": height,
        "islandRadius": radius,
        "passedTintTargets": tinted,
        "passedCheck": "Check",
    }
    if checkpoint:
        component["type"] = "Checkpoint"
    if checkpoint and step > 0:
        component.update(chestParent="Chest", chestAnimator="Chest/Rig", chestClosed="Chest/Rig/Closed", chestOpen="Chest/Rig/Open")
    x, y = place(step)
    return {
        "name": f"Step{step}",
        "RectTransform": {"size": [0, 0], "pos": [x, y]},
        "VictoryPathStep": component,
        "children": children,
    }


def layout():
    steps = range(CHECKPOINTS[-1] + 1)
    return {
        "RectTransform": {"anchor": "BottomStretch", "height": HEIGHT},
        "VictoryPathLayout": {
            "steps": [f"Step{step}" for step in steps],
            "axisX": [0.894, 0.447],
            "axisY": [-0.894, 0.447],
            "jumpGravity": 2600,
            "jumpApexClearance": 60,
            "jumpSpeed": 980,
            "jumpTimeScale": 1,
            "swimSpeed": 420,
            "swimIslandMargin": 0.05,
            "swimFlipDeadZone": 0.25,
            "checkpointChests": [f"Config/Chests/VictoryPath/Checkpoint{index}" for index in range(1, len(CHECKPOINTS) + 1)],
        },
        # The farthest island first, so that each nearer one is drawn over those behind it.
        "children": [step_object(step) for step in reversed(steps)],
    }


def written(document):
    """The layout's own members on a line each, and each island on one line."""
    lines = [f'  "{key}": {json.dumps(value)},' for key, value in document.items() if key != "children"]
    islands = ",\n".join("    " + json.dumps(child) for child in document["children"])
    return "{\n" + "\n".join(lines) + '\n  "children": [\n' + islands + "\n  ]\n}\n"


if __name__ == "__main__":
    OUTPUT.write_text("// Written by Tools/content/victory_path_layout.py.\n" + written(layout()))
