"""The small pictures that tell an item's slot on its tile. Every public function draws the icon of its name."""

from picture import GOLD, INK, IRON, NAVY, SNOW, STEEL, WOOD, Picture
from shapes import circle, curve, mirror, path, polygon, rect, stroke, symmetric


def slot_weapon():
    """A scoped rifle, pointing up to the right."""
    rifle = Picture().solid(polygon(-64, -4, -30, -10, -22, 6, -60, 22, radius=4), WOOD, depth=4)
    rifle.solid(rect(-8, 2, 6, 26, 3), IRON, 2.5, 3, 0).solid(rect(-32, -12, 26, 6, 4), STEEL, depth=4)
    rifle.solid(rect(24, -8, 66, -1, 2), IRON, 2.5, 2, 0).solid(rect(60, -11, 68, 2, 2), IRON, 2.5, 2, 0)
    rifle.solid(rect(-22, -31, 12, -19, 5), IRON, 2.5, 3).solid(rect(-26, -33, -18, -17, 2), GOLD, 2, 2, 0)
    return rifle.turned(-28)


def slot_hat():
    """A round helmet with a brim and a strap."""
    dome = path("M -48 14 C -50 -44 50 -44 48 14")
    helmet = Picture().solid(curve("M -34 14 Q -30 44 0 46 Q 30 44 34 14", 7), IRON, 2.5, 0, 0)
    helmet.solid(dome, STEEL, depth=8).solid(rect(-62, 6, 62, 22, 8), STEEL, depth=5)
    return helmet.flat(stroke(-34, -6, 34, -6, width=5), STEEL.dark).solid(circle(0, -17, 8), GOLD, 2.5, 2, 0)


def slot_torso():
    """A padded vest with a pocket on each side."""
    vest = symmetric(path("M 0 -30 Q 14 -32 17 -54 L 36 -50 Q 34 -20 50 -12 L 47 48 Q 24 56 0 56", 0))
    icon = Picture().solid(vest, STEEL, depth=7).flat(stroke(0, -29, 0, 55, width=3.5), INK)
    icon.solid(rect(10, 10, 36, 36, 5), NAVY, 2.5, 3, 0).solid(rect(-36, 10, -10, 36, 5), NAVY, 2.5, 3, 0)
    return icon.solid(rect(-38, -6, 38, 2, 3), GOLD, 2.5, 2, 0)


def slot_hands():
    """A fingerless glove, palm out."""
    palm = path("M -34 -8 L -34 36 Q -32 58 0 58 Q 30 58 34 36 L 34 -8", 6)
    glove = Picture()
    for x in (-24, -8, 8, 24):
        glove.solid(rect(x - 7, -46 + abs(x) * 0.4, x + 7, 0, 7), SNOW, 2.5, 3)
    glove.solid(polygon(-34, 6, -58, -12, -62, -2, -40, 26, radius=6), SNOW, 2.5, 3)
    glove.solid(palm, STEEL, depth=6).solid(rect(-38, 38, 38, 56, 6), IRON, 2.5, 3, 0)
    return glove.flat(stroke(-18, 14, 18, 14, width=4), STEEL.dark)


def slot_pants():
    """Trousers with a belt."""
    legs = path("M -40 -40 L 40 -40 L 46 60 L 12 60 L 0 0 L -12 60 L -46 60", 4)
    pants = Picture().solid(legs, STEEL, depth=7).flat(stroke(0, -30, 0, 0, width=3.5), INK)
    pants.solid(rect(-44, -52, 44, -36, 4), IRON, 2.5, 3).solid(rect(-9, -54, 9, -34, 3), GOLD, 2.5, 2, 0)
    return pants.solid(rect(20, -20, 34, -4, 3), NAVY, 2.5, 2, 0).solid(mirror(rect(20, -20, 34, -4, 3)), NAVY, 2.5, 2, 0)


def slot_shoes():
    """A laced boot, toe to the right."""
    boot = path("M -36 -54 L 2 -54 L 4 2 Q 46 6 56 28 L 58 46 L -40 46", 6)
    icon = Picture().solid(boot, STEEL, depth=7).solid(rect(-44, 38, 62, 56, 5), IRON, 2.5, 4, 0)
    for y in (-36, -20, -4):
        icon.flat(stroke(-18, y, 6, y + 4, width=4), STEEL.dark)
    return icon.solid(rect(-40, -62, 6, -48, 4), GOLD, 2.5, 2, 0)
