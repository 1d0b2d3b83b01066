"""Icons of actions and settings. Every public function draws the icon of its name, about 100 units across, round the origin."""

import symbols
from picture import BLUE, GOLD, GREEN, GREY, INK, IRON, ORANGE, PAPER, PINK, PURPLE, RED, SNOW, STEEL, WHITE, Picture
from shapes import arc, around, circle, curve, filleted, lettering, move, path, polygon, rect, ring, rounded, scale, stroke, turn, union


def _glyph(shape, tone=SNOW):
    return Picture().solid(shape, tone, depth=6)


def check():
    return _glyph(symbols.check(), GREEN)


def close():
    return _glyph(turn(symbols.plus(54, 29), 45))


def cross():
    return _glyph(turn(symbols.plus(54, 29), 45), RED)


def plus():
    return _glyph(symbols.plus())


def play():
    return _glyph(symbols.play())


def refresh():
    return _glyph(symbols.turning_arrow())


def arrow_right():
    return _glyph(symbols.chevron())


def arrow_left():
    return _glyph(turn(symbols.chevron(), 180))


def dropdown():
    return _glyph(turn(symbols.chevron(), 90))


def arrow_up():
    return _glyph(symbols.arrow(), GREEN)


def arrow_down():
    return _glyph(turn(symbols.arrow(), 180), RED)


def back():
    return _glyph(turn(symbols.arrow(), -90))


def skip():
    return Picture().solid(move(symbols.play(), 22, 0), SNOW).solid(move(symbols.play(), -26, 0), SNOW, line=4)


def exclamation():
    return _glyph(polygon(-17, -52, 17, -52, 11, 14, -11, 14, radius=7) | circle(0, 38, 15))


def question():
    return _glyph(rounded(lettering("?", 100).buffer(1.5), 3))


def info():
    return Picture().solid(circle(0, 0, 50), BLUE).emboss(circle(0, -25, 9.5) | rect(-8.5, -9, 8.5, 30, 5), BLUE)


def settings():
    wheel = filleted(circle(0, 0, 38) | around(polygon(-14, -30, -10, -53, 10, -53, 14, -30, radius=4), 8), 3)
    return Picture().solid(wheel - circle(0, 0, 17), SNOW)


def lock():
    keyhole = circle(0, 15, 9) | polygon(-3, 15, 3, 15, 6, 37, -6, 37, radius=2)
    icon = Picture().solid(rect(-30, -52, 30, 30, 30) - rect(-16, -38, 16, 30, 16), STEEL, depth=3)
    return icon.solid(rect(-43, -11, 43, 54, 13), GOLD, depth=8).flat(keyhole, INK)


def video():
    icon = Picture().solid(rect(-48, -14, 48, 48, 10), SNOW, depth=7).flat(move(scale(symbols.play(), 0.46), -1, 14), PURPLE.dark)
    board = rect(-48, -36, 48, -16, 6)
    stripes = union(polygon(x, -16, x + 10, -36, x + 25, -36, x + 15, -16) for x in (-42, -12, 18))
    clapper = Picture().solid(board, SNOW, depth=0, gloss=0).flat(stripes & board, IRON.dark)
    return icon.place(clapper.mapped(lambda shape: turn(shape, -11, (-46, -16))))


def rv():
    """The mark of a rewarded video inside a line of text, where it must read at a small size."""
    return Picture().solid(rect(-52, -40, 52, 40, 17), SNOW, depth=7).flat(move(scale(symbols.play(), 0.56), -1, -3), PURPLE.dark)


def _dial(tone):
    icon = Picture().solid(circle(0, 0, 48), tone).solid(circle(0, -1, 34), SNOW, line=2, depth=0, gloss=0)
    icon.flat(move(around(stroke(0, -29, 0, -25, width=4), 4), 0, -1), STEEL.dark)
    return icon.flat(stroke(0, -20, 0, -1, 14, 9, width=7.5), INK).flat(circle(0, -1, 5.5), RED.base)


def clock():
    return _dial(BLUE)


def timer():
    crown = rect(-6, -58, 6, -40) | rect(-15, -66, 15, -55, 4)
    return Picture().solid(crown | turn(rect(-7, -60, 7, -40, 3), 44), STEEL, depth=2).place(_dial(ORANGE))


def calendar():
    page = rect(-48, -40, 48, 50, 12)
    icon = Picture().solid(page, SNOW, depth=7).solid(page & rect(-50, -50, 50, -13), RED, line=2, depth=0)
    icon.solid(rect(-30, -53, -18, -28, 6) | rect(18, -53, 30, -28, 6), STEEL, depth=2, gloss=0)
    return icon.flat(union(rect(x - 9, y - 7, x + 9, y + 7, 3) for x in (-25, 0, 25) for y in (4, 26)), BLUE.base)


# A setting's picture while it is switched on, and while off: the same thing in grey, silenced or crossed through in red.

_SPEAKER = polygon(-52, -19, -30, -19, 4, -50, 4, 50, -30, 19, -52, 19, radius=5)
_NOTE = filleted(
    rect(-21, -34, -8, 34) | rect(34, -46, 47, 22) | polygon(-21, -40, 47, -55, 47, -28, -21, -13, radius=3) | circle(-28, 34, 20)
    | circle(27, 22, 20),
    2,
)


def _struck(icon):
    """Crossed through from top left to bottom right, over a gap that parts the bar from the picture beneath."""
    bar = stroke(-50, -50, 50, 50, width=15)
    return icon.flat(bar.buffer(5), INK).solid(bar, RED, line=2, depth=3)


def sound():
    return Picture().solid(_SPEAKER, SNOW).solid(arc(25, 55, 125, 11) | arc(48, 48, 132, 11), SNOW, depth=3, gloss=0)


def sound_off():
    silenced = turn(symbols.plus(40, 16), 45)
    return Picture().solid(move(_SPEAKER, -6, 0), GREY).solid(move(silenced, 38, 0), RED, line=2, depth=3)


def music():
    return _glyph(_NOTE)


def music_off():
    return _struck(_glyph(_NOTE, GREY))


def _phone(tone, screen):
    return Picture().solid(rect(-29, -50, 29, 50, 11), tone).solid(rect(-20, -38, 20, 29, 4), screen, line=0, depth=0)


def haptics():
    buzz = stroke(44, -27, 53, -14, 44, 0, 53, 14, 44, 27, width=8)
    return _phone(SNOW, BLUE).solid(buzz | scale(buzz, -1, 1), SNOW, depth=0, gloss=0)


def haptics_off():
    return _struck(_phone(GREY, IRON))


def _battery(tone):
    return Picture().solid(rect(-14, -56, 14, -40, 4) | rect(-33, -44, 33, 54, 11), tone)


def battery():
    icon = _battery(SNOW).solid(rect(-24, -34, 24, 41, 5), GREEN, line=2, depth=0)
    return icon.emboss(move(scale(symbols.bolt(), 0.5), -1, 1), GREEN, depth=2)


def battery_off():
    """The battery as it runs without the saver: full, with nothing held back."""
    return _battery(GREY).solid(rect(-24, -34, 24, 41, 5), IRON, line=2, depth=0, gloss=0)


def pencil():
    icon = Picture().solid(rect(-16, -62, 16, -34, 8), PINK, depth=0).solid(polygon(-16, 30, 16, 30, 0, 64), PAPER, depth=0, gloss=0)
    icon.flat(polygon(-7, 50, 7, 50, 0, 65), INK).solid(rect(-16, -34, 16, 30), GOLD, depth=0, gloss=0)
    icon.flat(rect(6, -34, 16, 30), GOLD.dark).flat(rect(-12, -26, -7, 25, 2), WHITE, 0.6)
    return icon.solid(rect(-17, -42, 17, -32, 2), STEEL, line=2, depth=0, gloss=0).turned(45)


def camera():
    body = filleted(rect(-52, -28, 52, 44, 12) | polygon(-26, -26, -17, -45, 17, -45, 26, -26, radius=4), 3)
    return Picture().solid(body, SNOW).solid(circle(0, 6, 22), BLUE, line=4).flat(circle(37, -14, 5), RED.base)


def profile():
    shoulders = path("M -46 52 C -46 18 -26 10 0 10 C 26 10 46 18 46 52", 6)
    return Picture().solid(shoulders, SNOW).solid(circle(0, -22, 27), SNOW)


def hand():
    """A gloved hand whose fingertip lies at (0.17, 0.96) of the icon, measured from its bottom left corner."""
    fingers = stroke(-14, -54, -14, 10, width=23) | stroke(7, -10, 7, 10, width=22) | stroke(26, -5, 26, 14, width=21)
    palm = path("M -25 0 L 53 4 C 55 30 46 42 40 54 L -12 54 Q -22 44 -25 30") | stroke(43, 3, 43, 18, width=20)
    glove = filleted(fingers | palm | curve("M -44 4 Q -32 16 -14 38", 22), 1.5)
    creases = union(stroke(x, top, x, top + 15, width=3) for x, top in ((-2.5, -14), (17, -10), (35, -4)))
    icon = Picture().solid(glove, SNOW, depth=6).flat(creases, INK)
    return icon.solid(rect(-19, 50, 47, 68, 7), BLUE, depth=4).turned(-22)


def merge():
    branches = curve("M -38 44 C -38 14 0 22 0 -8", 21) | curve("M 38 44 C 38 14 0 22 0 -8", 21) | stroke(0, 44, 0, -10, width=21)
    return _glyph(branches | polygon(0, -60, 40, -10, -40, -10, radius=5), GOLD)


def upgrade():
    head = polygon(0, -34, 50, 6, 50, 36, 0, -2, -50, 36, -50, 6, radius=4)
    return Picture().solid(move(head, 0, 22), GREEN).solid(move(head, 0, -20), GREEN)


def aim():
    return Picture().solid(symbols.reticle(40, 11), SNOW, depth=3, gloss=0).solid(circle(0, 0, 9), RED, depth=2, gloss=0)


def globe():
    lines = ring(0, 0, 47, 42) | rect(-45, -2.5, 45, 2.5) | (scale(circle(0, 0, 46), 0.5, 1) - scale(circle(0, 0, 44), 0.41, 1))
    lines |= curve("M -35 -27 Q 0 -15 35 -27", 5) | curve("M -35 27 Q 0 15 35 27", 5)
    return Picture().solid(circle(0, 0, 50), BLUE, gloss=0).flat(lines, WHITE, 0.9)
