"""The rifles: the grip is at the origin and the barrel points to the front.

All share the places of the bolt, magazine, scope and muzzle, so the same hands and clips fit each of them.
"""

from characters import palette as c
from characters.shapes import block
from kit import box, join, lathe, prism, shade, torus, tube

BORE_HEIGHT = 0.1
MUZZLE = (0, -0.92, BORE_HEIGHT)
EYEPIECE = (0, 0.07, 0.215)
BOLT = (0, -0.01, 0.125)
MAGAZINE = (0, -0.15, 0.03)


def _along(profile, colour, z=BORE_HEIGHT, sides=8, caps=True):
    """Spun round the line of fire from (radius, distance ahead of the grip) points."""
    return lathe(profile, colour, sides, caps).rot(x=90).at(0, 0, z)


def _slab(outline, width, colour):
    """A side view of (distance ahead of the grip, height) points, given a width."""
    return prism(outline, width, colour, bevel=0.012).rot(z=-90)


def _scope(colour, trim, lens=c.LENS, bell=0.058):
    z = EYEPIECE[2]
    body = _along(
        [(0.046, -0.07), (0.046, -0.02), (0.03, 0.02), (0.03, 0.19), (bell, 0.25), (bell, 0.31)], colour, z, 12, False
    )
    rims = _along(
        [(0.036, -0.066), (0.04, -0.078), (0.051, -0.074), (0.051, -0.052), (0.045, -0.05)], trim, z, 12, False
    )
    rims += _along([(bell, 0.295), (bell + 0.007, 0.3), (bell + 0.007, 0.33), (bell - 0.01, 0.315)], trim, z, 12, False)
    glass = _along([(0, -0.07), (0.04, -0.065)], lens, z, 12, False) + _along(
        [(bell - 0.008, 0.315), (0, 0.328)], lens, z, 12, False
    )
    turret = lathe([(0.019, 0), (0.019, 0.054)], trim, 6)
    mounts = join(block((0.036, 0.028, 0.075), colour).at(0, y, z - 0.05) for y in (-0.04, -0.17))
    return body + rims + glass + mounts + (turret + turret.rot(y=90)).at(0, -0.105, z)


def _action(colour, grip):
    handle = box((0.05, 0.065, 0.14), grip, 0.015).rot(x=14).at(0, 0.004, -0.005)
    guard = tube([(0, -0.02, -0.01), (0, -0.08, -0.005), (0, -0.095, 0.05)], 0.008, colour, 4, caps=False)
    return box((0.066, 0.31, 0.07), colour, 0.016).at(0, -0.09, 0.112) + handle + guard


def _barrel(colour, radius=0.021):
    return _along([(radius * 1.2, 0.22), (radius, 0.9)], colour)


def _bipod(colour):
    return tube([(0.03, -0.5, 0.05), (0.04, -0.74, 0.035)], 0.011, colour, 4).mirrored()


def hunter(wood="#B86B32", metal=c.GUNMETAL, trim=c.GOLD):
    outline = [
        (0.52, 0.1),
        (0.5, 0.05),
        (0.1, 0.025),
        (-0.08, 0.03),
        (-0.28, -0.045),
        (-0.28, 0.11),
        (-0.14, 0.11),
        (-0.07, 0.085),
        (0, 0.1),
    ]
    pad = box((0.082, 0.035, 0.17), c.CHARCOAL, 0.012).at(0, 0.29, 0.033)
    ring = block((0.082, 0.025, 0.09), trim).at(0, -0.44, 0.088)
    tip = _along([(0.03, 0.84), (0.033, 0.92), (0.016, 0.92), (0, 0.89)], c.CHARCOAL)
    return (
        _slab(outline, 0.076, wood).graded(0.7)
        + _action(metal, shade(wood, 0.6))
        + _barrel(metal)
        + pad
        + ring
        + tip
        + _scope(c.CHARCOAL, trim)
    )


def marksman(colour="#7C9A48", trim=c.ORANGE):
    body = _slab(
        [(0.56, 0.135), (0.56, 0.06), (0.2, 0.03), (-0.1, 0.05), (-0.1, 0.12), (0.22, 0.11), (0.25, 0.135)],
        0.08,
        colour,
    )
    stock = _slab(
        [(-0.1, 0.06), (-0.2, 0.05), (-0.24, -0.04), (-0.31, -0.04), (-0.31, 0.14), (-0.14, 0.14)], 0.064, colour
    )
    vents = join(block((0.084, 0.045, 0.02), c.INK).at(0, y, 0.1) for y in (-0.34, -0.42, -0.5))
    silencer = _along([(0.02, 0.66), (0.042, 0.68), (0.042, 0.92), (0, 0.92)], c.CHARCOAL) + _along(
        [(0.045, 0.84), (0.045, 0.87)], trim
    )
    return (
        body
        + stock
        + vents
        + silencer
        + _action(c.CHARCOAL, c.CHARCOAL)
        + _barrel(c.GUNMETAL)
        + _bipod(c.GUNMETAL)
        + _scope(c.CHARCOAL, trim, "#FFB45C")
    )


def heavy(colour="#D8463C", trim=c.STEEL):
    body = _slab(
        [
            (0.62, 0.15),
            (0.58, 0.04),
            (0.1, 0.02),
            (-0.12, 0.04),
            (-0.26, -0.05),
            (-0.32, -0.05),
            (-0.32, 0.14),
            (-0.08, 0.1),
            (0.24, 0.1),
            (0.28, 0.15),
        ],
        0.1,
        colour,
    )
    brake = box((0.13, 0.13, 0.08), c.GUNMETAL, 0.018).at(0, -0.86, BORE_HEIGHT)
    ports = join(block((0.134, 0.022, 0.045), c.INK).at(0, y, BORE_HEIGHT) for y in (-0.835, -0.885))
    stripes = join(block((0.104, 0.028, 0.08), c.GOLD).rot(x=22).at(0, y, 0.092) for y in (-0.42, -0.48, -0.54))
    return (
        body
        + brake
        + ports
        + stripes
        + _action(c.GUNMETAL, c.CHARCOAL)
        + _barrel(trim, 0.03)
        + _bipod(c.CHARCOAL)
        + _scope(c.GUNMETAL, trim, bell=0.066)
    )


def railgun(colour=c.WHITE, glow="#3FF0FF"):
    body = _slab(
        [
            (0.44, 0.11),
            (0.36, 0.03),
            (-0.08, 0.035),
            (-0.2, -0.03),
            (-0.32, -0.03),
            (-0.28, 0.14),
            (-0.1, 0.1),
            (0.24, 0.1),
            (0.3, 0.15),
        ],
        0.088,
        colour,
    )
    rail = prism([(0.36, 0.035), (0.94, 0.03), (0.86, 0.06), (0.4, 0.07)], 0.04, c.VIOLET).rot(z=-90)
    coils = join(torus(0.04, 0.013, glow, 8, 3).rot(x=90).at(0, y, BORE_HEIGHT) for y in (-0.52, -0.62, -0.72))
    rails = (rail + rail.rot(y=180)).at(0, 0, BORE_HEIGHT)
    cell = block((0.092, 0.2, 0.018), glow).at(0, -0.2, 0.065)
    return (
        body
        + rails
        + coils
        + cell
        + _action(c.VIOLET, c.CHARCOAL)
        + _barrel(c.CHARCOAL, 0.016)
        + _scope(colour, c.VIOLET, c.PINK)
    )


def magazine():
    """Modelled round MAGAZINE."""
    return box((0.048, 0.095, 0.11), c.CHARCOAL, 0.01).at(0, 0, -0.02) + block((0.018, 0.075, 0.016), c.GOLD).at(
        0, 0, 0.042
    )
