"""The gear chests and the ammunition crates, each shut and open."""

import combat

from picture import (
    ACID, BLUE, CASH, COPPER, GOLD, GREEN, ICE, IRON, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SNOW, STEEL, WOOD, Gradient, Picture,
)
from shapes import path, polygon, rect, scale, star, symmetric

# The tones of the box and of its fittings.
LOOKS = {
    "supply": (WOOD, STEEL),
    "military": (CASH, IRON),
    "elite": (BLUE, STEEL),
    "commando": (RED, GOLD),
    "weapon": (IRON, COPPER),
    "timed_free": (GREEN, STEEL),
    "mission1": (ORANGE, IRON),
    "mission2": (PURPLE, GOLD),
    "santabundle": (RED, SNOW),
    # The Victory Path's six, one for each checkpoint, growing richer along the way.
    "path1": (WOOD, COPPER),
    "path2": (ACID, IRON),
    "path3": (ICE, NAVY),
    "path4": (PURPLE, STEEL),
    "path5": (PINK, GOLD),
    "path6": (GOLD, RED),
}


def _with_box(picture, box, fittings):
    picture.solid(polygon(-70, -6, 70, -6, 63, 62, -63, 62, radius=8), box, depth=9)
    picture.solid(symmetric(polygon(40, -4, 57, -4, 53, 63, 37, 63)), fittings, 2.5, 4, 0).solid(rect(-77, -14, 77, 4, 6), fittings)
    return picture.place(Picture().solid(star(5, 28, 14, 2), GOLD), 0, 20)


def _shut(box, fittings):
    lid = path("M -72 -10 Q -72 -62 -36 -62 L 36 -62 Q 72 -62 72 -10")
    return _with_box(Picture().solid(lid, box, depth=6).solid(symmetric(rect(40, -70, 57, -10)) & lid, fittings, 2.5, 0, 0), box, fittings)


def _open(box, fittings):
    lid = Picture().solid(polygon(-62, -12, -74, -80, 74, -80, 62, -12, radius=10), box, depth=0)
    lid.flat(polygon(-52, -12, -61, -69, 61, -69, 52, -12, radius=6), Gradient(box.dark, PAPER.light))
    return _with_box(lid, box, fittings)


def drawings():
    for name, tones in LOOKS.items():
        yield f"chest_{name}", _shut(*tones)
        yield f"chest_{name}_open", _open(*tones)


# The ammunition crates by size: the box, its bands and how many rounds show when it is open.
CRATES = {"small": (WOOD, STEEL, 2), "medium": (CASH, IRON, 3), "large": (IRON, GOLD, 4)}


def _crate_box(picture, box, bands):
    picture.solid(rect(-68, -8, 68, 60, 6), box, depth=8)
    for x in (-44, 44):
        picture.solid(rect(x - 8, -8, x + 8, 60, 3), bands, 2.5, 3, 0)
    stencil = combat.bullet()
    return picture.place(stencil, 0, 26, 0.42, 90)


def _crate_shut(box, bands, rounds):
    lid = Picture().solid(rect(-74, -34, 74, -2, 8), box, depth=6)
    for x in (-44, 44):
        lid.solid(rect(x - 9, -34, x + 9, -2, 3), bands, 2.5, 0, 0)
    return _crate_box(lid, box, bands)


def _crate_open(box, bands, rounds):
    picture = Picture().solid(polygon(-70, -20, -60, -74, 74, -62, 70, -8, radius=8), box, depth=0)
    for index in range(rounds):
        x = (index - (rounds - 1) / 2) * 30
        picture.place(combat.bullet(), x, -22 - 6 * (index % 2), 0.7, (index - (rounds - 1) / 2) * 8)
    picture.flat(rect(-66, -10, 66, 0, 3), Gradient(box.dark, PAPER.light))
    return _crate_box(picture, box, bands)


def crate_drawings():
    for name, (box, bands, rounds) in CRATES.items():
        yield f"ammo_crate_{name}", _crate_shut(box, bands, rounds)
        yield f"ammo_crate_{name}_open", _crate_open(box, bands, rounds)
