"""A dressed character in a pose, as one mesh for the studio."""

from characters import weapons
from characters.rig import WEAPON_IN_PALM, deformed, in_model_space
from kit import join


def default_rifle():
    return weapons.hunter().material("Character")


def figure(parts, bones, rifle=None):
    """`bones` are matrices relative to their parents, as Pose.solve gives them."""
    world = in_model_space(bones)
    body = deformed(join(parts.values()), world)
    return body + rifle.transformed(world["RightPalm"] @ WEAPON_IN_PALM) if rifle else body
