"""The Victory Path's map: islands rising out of the sea, the sea itself, and the figure that jumps between them, in parts.

The islands are seen from above at the map's isometric angle: a ground circle of radius r is an ellipse r * 1.265 wide and r * 0.632
high (the map's axisX is (0.894, 0.447)). Each sprite's landing point, the middle of its top, lies `TOP` units below its upper edge.
"""

from picture import GOLD, GREY, INK, NAVY, ORANGE, PAPER, RED, STEEL, WHITE, Gradient, Picture, Tone
from shapes import circle, ellipse, move, polygon, rect, scale, star, stroke, turn, union

ROCK = Tone("#C7B39A", "#9C836A", "#5E4A3C")
SAND = Tone("#FFF1B8", "#F5D27A", "#C99A45")
LEAF = Tone("#9BEA4A", "#4FBF3A", "#23802E")
TRUNK = Tone("#D9A066", "#A8693A", "#6B3F22")
SKIN = Tone("#FFD9B8", "#F2B48A", "#C77F58")
JACKET = Tone("#FFB15A", "#FF8A24", "#C2500F")
TROUSERS = Tone("#5C86E0", "#3B5FC0", "#233C85")
BOOT = Tone("#7A5A48", "#533B2F", "#2E1F19")
FOAM = "#E8FBFF"
PLAZA = Tone("#FFFFFF", "#D5DEEF", "#8E9FC4")

WIDTH = 1.265  # Screen width of one ground unit of radius.
DEPTH = 0.632  # Screen height of the same.
TOP = 30  # Room above an island's top.


def _island(radius, height, top, side, plaza=False):
    picture, width, tall = _island_picture(radius, height, top, side, plaza)
    return picture.svg(width, tall)


def _island_picture(radius, height, top, side, plaza=False):
    """A column of rock `height` tall under a top of that tone, standing in a ring of foam; with its sprite's size."""
    half_w, half_h = radius * WIDTH, radius * DEPTH
    cx, cy = half_w + 24, TOP + half_h
    picture = Picture()
    base = ellipse(cx, cy + height, half_w + 18, half_h + 10)
    picture.flat(base, FOAM, 0.85)
    picture.flat(ellipse(cx, cy + height + 4, half_w + 6, half_h + 2), "#9BE7F7", 0.9)
    body = union([ellipse(cx, cy + height, half_w, half_h), rect(cx - half_w, cy, cx + half_w, cy + height), ellipse(cx, cy, half_w, half_h)])
    picture.flat(body.buffer(3), INK)
    picture.flat(body, Gradient(side.base, (0.55, side.dark), "#2B4C73", direction="down"))
    for step in range(1, 4):
        crack_x = cx - half_w + step * half_w / 2
        picture.flat(stroke(crack_x, cy + half_h * 0.6, crack_x + 6, cy + half_h * 0.6 + height * 0.45, width=3), side.dark, 0.7)
    picture.solid(ellipse(cx, cy, half_w, half_h), top, line=3, depth=8, gloss=0.5)
    picture.flat(ellipse(cx - half_w * 0.2, cy - half_h * 0.25, half_w * 0.5, half_h * 0.3), WHITE, 0.18)
    if plaza:  # A paved ring with a compass star, where every run begins.
        picture.flat(ellipse(cx, cy, half_w * 0.78, half_h * 0.78).difference(ellipse(cx, cy, half_w * 0.68, half_h * 0.68)), top.dark, 0.8)
        rose = scale(star(4, 60, 16, 2), 1, DEPTH / WIDTH * 1.6)
        picture.solid(move(rose, cx, cy), GOLD, line=2.5, depth=3, gloss=0.4)
    return picture, int(2 * half_w + 48), int(TOP + 2 * half_h + height + 20)


def _home_icon():
    """The home button's picture: the figure on a checkpoint island, with its flag and a palm."""
    island, width, _ = _island_picture(110, 70, SAND, ROCK)
    picture = Picture().place(island, -width / 2, -100)
    picture.place(_palm(), -70, -30, 0.8).place(_flag(ORANGE), 60, -40, 0.75)
    figure = Picture().place(_leg(), -12, -60).place(_leg(), 12, -60).place(_torso(), 0, -56).place(_head(), 0, -116).place(_arm(), -32, -110)
    return picture.place(figure, 0, 14, 0.9)


def _palm():
    picture = Picture()
    picture.solid(polygon(-6, 0, 6, 0, 14, -110, 4, -112, radius=3), TRUNK, line=3, depth=3)
    for angle, length in ((-160, 62), (-120, 58), (-60, 58), (-20, 62), (-90, 48)):
        leaf = union([ellipse(length / 2, 0, length / 2, 11)])
        picture.solid(move(turn(leaf, angle), 9, -112), LEAF, line=3, depth=3)
    picture.solid(circle(8, -106, 9), TRUNK, line=2, depth=2)
    return picture


def _bush():
    return Picture().solid(union([circle(-18, -16, 18), circle(0, -26, 22), circle(20, -16, 17), rect(-34, -16, 36, 0, 8)]), LEAF, depth=5)


def _rock():
    return Picture().solid(polygon(-30, 0, -24, -22, -6, -34, 16, -28, 30, -8, 26, 0, radius=5), GREY, depth=6)


def _flag(cloth):
    picture = Picture()
    picture.solid(rect(-4, -150, 4, 0, 3), STEEL, line=3, depth=2)
    picture.solid(polygon(4, -148, 74, -130, 4, -108, radius=4), cloth, line=3, depth=4)
    picture.solid(circle(0, -154, 8), GOLD, line=2, depth=2)
    return picture


def _placed(picture, width, height, x, y):
    return Picture().place(picture, x, y).svg(width, height)


def _water():
    """A tile of the sea's glints, to be laid over its colour."""
    picture = Picture()
    for x, y, length in ((30, 40, 46), (150, 20, 34), (200, 120, 50), (70, 150, 38), (140, 210, 44), (10, 230, 30)):
        picture.flat(stroke(x, y, x + length * 0.5, y - 6, x + length, y, width=5), WHITE, 0.35)
    return picture.svg(256, 256)


# The figure: a chunky sailor-adventurer, built of parts that its animator moves. Each part's origin is its joint.


def _head():
    picture = Picture()
    picture.solid(circle(0, -40, 38), SKIN, depth=6)
    picture.solid(polygon(-40, -52, -36, -80, 0, -92, 36, -80, 40, -52, radius=10), RED, depth=5)
    picture.solid(rect(-46, -56, 50, -46, 5), Tone("#FF8573", "#E0353F", "#9A1830"), line=3, depth=2)
    for x in (-14, 14):
        picture.flat(ellipse(x, -36, 7, 9), INK).flat(circle(x + 2, -39, 3), WHITE)
    picture.flat(stroke(-12, -18, 0, -13, 12, -18, width=4), INK)
    picture.flat(ellipse(-24, -24, 7, 4), "#FF8F8F", 0.6).flat(ellipse(24, -24, 7, 4), "#FF8F8F", 0.6)
    return picture


def _torso():
    picture = Picture()
    picture.solid(polygon(-30, 0, -34, -62, 34, -62, 30, 0, radius=12), JACKET, depth=6)
    picture.solid(rect(-32, -10, 32, 2, 4), BOOT, line=3, depth=2)
    picture.flat(rect(-4, -60, 4, -10), JACKET.dark)
    picture.solid(polygon(-16, -62, 0, -44, 16, -62, radius=3), PAPER, line=2, depth=2)
    return picture


def _arm():
    picture = Picture()
    picture.solid(rect(-11, 0, 11, 44, 11), JACKET, depth=4)
    picture.solid(circle(0, 50, 13), SKIN, depth=3)
    return picture


def _leg():
    picture = Picture()
    picture.solid(rect(-12, 0, 12, 38, 8), TROUSERS, depth=4)
    picture.solid(polygon(-14, 34, 14, 34, 24, 48, 24, 56, -14, 56, radius=6), BOOT, depth=4)
    return picture


def _splash():
    picture = Picture()
    for x, height in ((-40, 40), (-18, 62), (6, 70), (28, 56), (46, 36)):
        picture.solid(ellipse(x, -height / 2, 11, height / 2), Tone(WHITE, "#CFF6FF", "#7FD3F0"), line=2, depth=2, gloss=0.4)
    picture.flat(ellipse(0, 0, 70, 14), FOAM, 0.9)
    return picture


def _shadow():
    return Picture().flat(ellipse(0, 0, 46, 14), INK, 0.28)


def sprites():
    yield "IslandLow", _island(110, 56, LEAF, ROCK)
    yield "IslandMid", _island(110, 96, LEAF, ROCK)
    yield "IslandHigh", _island(110, 140, LEAF, ROCK)
    yield "IslandSand", _island(110, 70, SAND, ROCK)
    yield "IslandCheckpoint", _island(140, 120, SAND, Tone(STEEL.light, "#8E9FC4", NAVY.dark))
    yield "IslandStart", _island(150, 90, PLAZA, ROCK, plaza=True)
    yield "Palm", _placed(_palm(), 160, 190, 70, 180)
    yield "HomeIcon", _home_icon().fitted(4, 4, 252, 212).svg(256, 216)
    yield "Bush", _placed(_bush(), 90, 64, 44, 58)
    yield "Rock", _placed(_rock(), 80, 50, 40, 44)
    yield "Flag", _placed(_flag(ORANGE), 100, 180, 20, 172)
    yield "FlagGold", _placed(_flag(GOLD), 100, 180, 20, 172)
    yield "Water", _water()
    yield "FigureHead", _placed(_head(), 120, 120, 58, 108)
    yield "FigureTorso", _placed(_torso(), 90, 86, 45, 76)
    yield "FigureArm", _placed(_arm(), 40, 76, 20, 8)
    yield "FigureLeg", _placed(_leg(), 64, 72, 24, 8)
    yield "Splash", _placed(_splash(), 180, 110, 90, 90)
    yield "Shadow", _placed(_shadow(), 100, 36, 50, 18)
