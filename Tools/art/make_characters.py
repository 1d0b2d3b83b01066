"""Writes the characters' models and pictures: Tools/art/run Tools/art/make_characters.py [JOB]...

The jobs are rig, podium, arms, skins, gear and portraits; without any, all are done.
Docs/Characters.md describes the results.
"""

import json
import sys

from PIL import Image

from characters import clips, first_person, palette, weapons
from characters.figure import default_rifle, figure
from characters.gear import GEAR
from characters.portraits import portrait
from characters.rig import JOINTS, WEAPON_IN_PALM, placed, skeleton
from characters.skins import DEFAULT_SKIN, SKINS, SLOTS
from gltf import Node, export_glb
from kit import ASSETS, cylinder, lathe
from studio import render_icon

MODELS = ASSETS / "Models/Characters"
PORTRAIT_COUNT = 128


def skinned(parts):
    return [Node(name, mesh, skinned=True) for name, mesh in parts.items()]


def make_rig():
    """The body with a renderer for every slot. Slots that the default skin leaves bare hold a speck inside the head."""
    parts = DEFAULT_SKIN.parts()
    speck = parts["Head"].where(lambda p: p.z < 1.31)
    slots = {slot.lower(): parts.get(slot, speck) for slot in SLOTS}
    weapon = Node("Weapon", default_rifle(), WEAPON_IN_PALM, [Node("Muzzle", matrix=placed(weapons.MUZZLE))])
    export_glb(MODELS / "Character.glb", [skeleton([weapon]), *skinned(slots)], JOINTS, clips.body_clips())


def make_podium():
    """What the character stands on in the menus; its top is at height 0."""
    base = cylinder(0.72, 0.12, palette.NAVY, 28, bevel=0.025).at(0, 0, -0.11)
    rim = cylinder(0.66, 0.06, palette.GOLD, 28, bevel=0.015).at(0, 0, -0.04)
    top = lathe([(0.6, -0.012), (0.59, 0), (0.42, 0), (0, 0)], "#5C9DFF", 28, caps=False)
    export_glb(MODELS / "Podium.glb", base + rim + top.tint(palette.NAVY, lambda p: 1.1 - p.length / 0.5))


def make_arms():
    export_glb(MODELS / "Arms.glb", first_person.nodes(), clips=first_person.clips())


def write_skin_config(skin, slots):
    """Every skin carries the default rifle, since opponents wear no gear."""
    meshes = {slot: f"Skins/{skin.key}.glb#{slot.lower()}" for slot in slots} | {"Weapon": "Character.glb#Weapon"}
    holders = {slot: [{"ElementData": {"Mesh": f"Models/Characters/{mesh}"}}] for slot, mesh in meshes.items()}
    parts = ",\n  ".join(json.dumps({"slot": s, "visualisation": {"holdersData": h}}) for s, h in holders.items())
    sex = "Female" if skin.face.female else "Male"
    path = ASSETS / f"Config/Skins/{skin.key}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(
        f'// Written by Tools/art/make_characters.py.\n{{"type": "SkinConfig", "Sex": "{sex}", "parts": [\n  {parts}\n]}}\n'
    )


def make_skins():
    for skin in SKINS:
        parts = skin.parts()
        named = {slot.lower(): mesh for slot, mesh in parts.items()}
        export_glb(MODELS / f"Skins/{skin.key}.glb", [skeleton(), *skinned(named)], JOINTS)
        write_skin_config(skin, parts)
        bust = figure(parts, clips.AT_EASE.solve())
        render_icon(
            ASSETS / f"Icons/Skins/{skin.key}.png", bust, (240, 280), yaw=14, pitch=5, focus=((0, 0, 1.6), 0.98)
        )


def make_gear():
    for gear in GEAR:
        if gear.slot == "Weapon":
            export_glb(MODELS / f"Gear/{gear.key}.glb", gear.meshes())
        else:
            export_glb(MODELS / f"Gear/{gear.key}.glb", [skeleton(), *skinned(gear.meshes())], JOINTS)
        yaw = {"Weapon": 12, "Shoes": 40, "Hands": 0}.get(gear.slot, 24)
        render_icon(ASSETS / f"Icons/Gear/{gear.key}.png", gear.showpiece(), yaw=yaw, pitch=12)


def make_portraits():
    folder = ASSETS / "BotsAvatars"
    folder.mkdir(parents=True, exist_ok=True)
    for number in range(PORTRAIT_COUNT):
        picture = portrait(number).quantize(200, Image.Quantize.MAXCOVERAGE, kmeans=2, dither=Image.Dither.NONE)
        picture.save(folder / f"Avatar_{number:04}.png", optimize=True)


JOBS = {
    "rig": make_rig,
    "podium": make_podium,
    "arms": make_arms,
    "skins": make_skins,
    "gear": make_gear,
    "portraits": make_portraits,
}

for job in sys.argv[sys.argv.index("--") + 1 :] or JOBS:
    JOBS[job]()
