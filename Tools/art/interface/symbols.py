"""Silhouettes that several pictures share, each about 100 units across and centred on the origin."""

from shapes import (
    arc,
    around,
    circle,
    ellipse,
    filleted,
    move,
    path,
    polar,
    polygon,
    rect,
    ring,
    rounded,
    star,
    stroke,
    symmetric,
    turn,
    union,
)


def heart():
    return rounded(symmetric(path("M 0 -26 C 10 -52 54 -48 54 -12 C 54 14 24 34 0 50")), 4)


def shield():
    return rounded(symmetric(path("M 0 -52 Q 20 -38 45 -38 C 48 8 36 36 0 55")), 4)


def bolt():
    return polygon(-10, -54, 32, -54, 13, -15, 42, -15, -22, 62, -7, 11, -36, 11, radius=2.5)


def plus(arm=46, thickness=30):
    bar = rect(-arm, -thickness / 2, arm, thickness / 2, thickness * 0.25)
    return filleted(bar | turn(bar, 90), 2)


def arrow():
    """Points up."""
    return rounded(symmetric(polygon(0, -54, 52, 6, 23, 6, 23, 48, 0, 48)), 5)


def chevron():
    """Points right."""
    return stroke(-16, -38, 20, 0, -16, 38, width=28)


def play():
    return polygon(-32, -48, 50, 0, -32, 48, radius=9)


def check():
    return stroke(-38, 2, -13, 28, 38, -28, width=28)


def drop():
    return symmetric(path("M 0 -52 C 14 -28 37 -8 37 15 C 37 36 20 50 0 50"))


def sparkle(radius=50):
    waist = radius * 0.1
    return around(path(f"M 0 0 L 0 {-radius} Q {waist} {-waist} {radius} 0"), 4).buffer(0.02)


def reticle(radius, width):
    return ring(0, 0, radius + width / 2, radius - width / 2) | around(stroke(0, -radius * 1.25, 0, -radius * 0.68, width=width), 4)


def snowflake():
    return around(stroke(0, 0, 0, -46, width=12) | stroke(-14, -39, 0, -26, 14, -39, width=9), 6)


def flame():
    return path(
        "M 2 -54 C 8 -30 42 -16 42 16 C 42 38 22 52 0 52 C -24 52 -42 36 -42 14 Q -42 -8 -26 -24 Q -24 -10 -16 -6 Q -22 -34 2 -54", 1.5
    )


def skull():
    head = filleted(ellipse(0, -8, 44, 40) | rect(-25, 10, 25, 48, 9), 5)
    eyes = symmetric(turn(ellipse(18, -1, 12, 13), 20, (18, -1)))
    teeth = symmetric(stroke(8.5, 37, 8.5, 52, width=4))
    return head - eyes - polygon(0, 11, 8, 26, -8, 26, radius=2) - teeth


def turning_arrow():
    x, y = polar(36, 30)
    return arc(36, 105, 385, 20) | move(turn(polygon(-4, -29, 36, 0, -4, 29, radius=4), 34), x - 3, y)


def fork():
    """Three arrows that leave one point."""
    branch = stroke(0, 0, 0, -62, width=13) | polygon(0, -92, 19, -58, -19, -58, radius=2)
    return move(union(turn(branch, angle) for angle in (-34, 0, 34)), 0, 44)


def burst():
    return star(10, 56, 33, 1.5)


def cloud():
    return filleted(circle(-28, 10, 22) | circle(-4, -12, 28) | circle(28, 6, 25) | rect(-28, 0, 28, 31), 2)
