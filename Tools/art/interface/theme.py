"""The sprites that screens are built from, in canvas units. `sprites` yields (name, SVG text)."""

import symbols
from picture import BLUE, GOLD, GREEN, GREY, INK, NAVY, ORANGE, PURPLE, RED, SNOW, WHITE, Gradient, Picture, Tone, mix
from shapes import around, circle, ellipse, move, polygon, rect, ring, rounded, scale, star, stroke, turn, union

LINE = 6  # The ink outline's width.
INSET = "#1B2A5E"

COLOURS = {"Green": GREEN, "Blue": BLUE, "Purple": PURPLE, "Red": RED, "Grey": GREY, "Gold": GOLD, "Orange": ORANGE, "Navy": NAVY}
RARITIES = {
    "Common": Tone("#D5DCEA", "#AAB4C8", "#69758F"),
    "Great": Tone("#A5F08A", "#5FD35F", "#268F43"),
    "Rare": Tone("#86D6FF", "#3FA9FF", "#1A62CC"),
    "Epic": Tone("#DB9EFF", "#B45CFF", "#6E2BC4"),
    "Legendary": Tone("#FFE270", "#FFB020", "#D9640E"),
    "White": Tone("#FFFFFF", "#E6E6E6", "#9A9A9A"),
}


def _slab(outline, tone, lip, shadow=6):
    """A thick piece with a shadow, an ink line, a dark lip and a lit rim. Returns the picture and its face."""
    body = outline.buffer(-LINE)
    face = body & move(body, 0, -lip)
    picture = Picture().flat(move(outline, 0, shadow), INK, 0.35).flat(outline, INK).flat(body, tone.dark)
    picture.flat(face, Gradient(mix(tone.light, WHITE, 0.55), mix(tone.base, tone.light, 0.45)))
    return picture, face.buffer(-3) & move(face.buffer(-3), 0, 2)


def _key(outline, tone, lip):
    """A glossy button of any outline."""
    picture, face = _slab(outline, tone, lip)
    left, top, right, bottom = face.bounds
    picture.flat(face, Gradient(mix(tone.base, tone.light, 0.5), (0.6, tone.base), mix(tone.base, tone.dark, 0.12)))
    gloss = rounded(face.buffer(-4) & rect(left, top, right, top + (bottom - top) * 0.5), 8)
    return picture.flat(gloss, Gradient((0, tone.light, 0.95), (1, tone.light, 0.4)))


def button(tone):
    picture = _key(rect(0, 0, 128, 130, 34), tone, 13).flat(turn(ellipse(26, 24, 9, 5), -35, (26, 24)), WHITE, 0.85)
    return picture.svg(128, 136, (42, 40, 42, 52))


def round_button(tone):
    return _key(circle(62, 62, 62), tone, 9).flat(turn(ellipse(36, 29, 9, 5), -40, (36, 29)), WHITE, 0.85).svg(124, 130)


def panel(tone):
    picture, face = _slab(rect(0, 0, 144, 152, 40), tone, 10, 8)
    return picture.flat(face, Gradient(mix(tone.base, tone.light, 0.25), tone.base)).svg(144, 160, (48, 48, 48, 60))


def frame():
    """A pop-up's body: a bright rim round a deep blue field."""
    outline = rect(0, 0, 200, 228, 60)
    picture, face = _slab(outline, Tone("#6FA4FF", "#3F6BDB", "#1F3478"), 14, 12)
    field = face.buffer(-9)
    picture.flat(face, Gradient("#5C8DF5", "#3F6BDB")).flat(field.buffer(3), "#1F3478")
    return picture.flat(field & move(field, 0, 4), Gradient("#3558B8", "#2B489C")).svg(200, 240, (72, 72, 72, 92))


def _well(outline, colour, depth=6):
    """A hollow, shadowed under its upper edge and lit along its lower one."""
    picture = Picture().flat(move(outline, 0, 3) - outline, WHITE, 0.16).flat(outline, mix(colour, INK, 0.6))
    return picture.flat(outline & move(outline, 0, depth), colour)


def inset(colour):
    return _well(rect(0, 0, 96, 93, 28), colour).svg(96, 96, (34, 36, 34, 36))


def pill():
    outline = rect(0, 0, 96, 72, 36)
    picture = Picture().flat(outline, INK).flat(outline.buffer(-4), "#3A5BC0")
    return picture.flat(outline.buffer(-7), Gradient("#101A42", INSET)).svg(96, 72, (38, 35, 38, 35))


def text_field():
    outline = rect(0, 0, 96, 96, 28)
    inner = outline.buffer(-5)
    return Picture().flat(outline, INK).flat(inner, SNOW.dark).flat(inner & move(inner, 0, 7), SNOW.base).svg(96, 96, (34, 40, 34, 34))


def ribbon(tone):
    tail = polygon(4, 42, 110, 42, 110, 150, 4, 150, 34, 96, radius=5)
    fold = polygon(70, 118, 110, 118, 110, 150)
    picture = Picture()
    for side in (lambda shape: shape, lambda shape: scale(shape, -1, 1, (160, 0))):
        picture.flat(side(tail.buffer(4)), INK).flat(side(tail.buffer(-2)), Gradient(mix(tone.base, tone.dark, 0.45), tone.dark))
        picture.flat(side(fold), mix(tone.dark, INK, 0.6))
    return picture.place(_key(rect(62, 0, 258, 128, 22), tone, 11)).svg(320, 156, (124, 0, 124, 0))


def card(tone):
    """An item's tile: a rim in the rarity's colour, glowing behind the picture."""
    picture, face = _slab(rect(0, 0, 200, 202, 34), tone, 9)
    field = face.buffer(-5)
    picture.flat(face, Gradient(tone.light, tone.base)).flat(field, Gradient(mix(tone.dark, tone.base, 0.2), tone.base))
    picture.flat(field, Gradient((0, tone.light, 0.95), (0.45, tone.light, 0.5), (1, tone.light, 0), direction="out"))
    return picture.svg(200, 208, (40, 40, 40, 52))


def card_layers():
    """The item's tile in parts that a view tints with the colours of the item's rarity, for a tile that can change colour. Only
    the ink round it keeps its colour; each other part is white and wears one colour: laid on one another in this order, in the
    colours of one of the RARITIES (lip and shade dark, face base, rim and glow light), they paint that rarity's `card`."""
    outline = rect(0, 0, 200, 202, 34)
    body = outline.buffer(-LINE)
    face = body & move(body, 0, -9)
    field = face.buffer(-5)
    fade = lambda top: Gradient((0, WHITE, top), (1, WHITE, 0))
    glow = Gradient((0, WHITE, 0.95), (0.45, WHITE, 0.5), (1, WHITE, 0), direction="out")
    parts = {
        "Shell": Picture().flat(move(outline, 0, 6), INK, 0.35).flat(outline, INK),
        "Lip": Picture().flat(body, WHITE),
        "Face": Picture().flat(face, WHITE),
        "Rim": Picture().flat(face - field, fade(1)),
        "Shade": Picture().flat(field, fade(0.8)),
        "Glow": Picture().flat(field, glow),
    }
    for name, picture in parts.items():
        yield f"Card{name}", picture.svg(200, 208, (40, 40, 40, 52))


def slot():
    outline = rect(0, 0, 200, 202, 34)
    return _well(outline, INSET).flat(outline.buffer(-14) - outline.buffer(-18), NAVY.base, 0.7).svg(200, 208, (40, 40, 40, 52))


def tab(tone):
    outline = rect(0, 0, 128, 220, 34)
    picture, face = _slab(outline, tone, 0, 0)
    picture.flat(face, Gradient(mix(tone.base, tone.light, 0.6), (0.7, mix(tone.base, tone.dark, 0.4))))
    return picture.mapped(lambda shape: shape & rect(0, 0, 128, 160)).svg(128, 160, (42, 42, 42, 4))


def tab_bar():
    picture = Picture().flat(rect(0, 0, 32, 160), Gradient("#27408B", "#182559"))
    return picture.flat(rect(0, 0, 32, 11), NAVY.light).flat(rect(0, 0, 32, LINE), INK).svg(32, 160, (4, 14, 4, 4))


def bar_track():
    outline = rect(0, 0, 64, 48, 20)
    return Picture().flat(outline, INK).flat(outline.buffer(-5), Gradient("#0F173C", "#1F3070")).svg(64, 48, (22, 22, 22, 22))


def bar_fill(tone):
    body = rect(0, 0, 48, 36, 14)
    picture = Picture().flat(body, mix(tone.base, tone.dark, 0.7)).flat(body & move(body, 0, -6), Gradient(tone.light, (0.7, tone.base)))
    return picture.flat(rect(8, 4, 40, 11, 3.5), WHITE, 0.45).svg(48, 36, (15, 15, 15, 15))


def switch_track(colour):
    outline = rect(0, 0, 180, 88, 44)
    inner = outline.buffer(-LINE)
    return Picture().flat(outline, INK).flat(inner, mix(colour, INK, 0.35)).flat(inner & move(inner, 0, 8), colour).svg(180, 88)


def badge(tone):
    outline = rect(0, 0, 64, 64, 32)
    picture = Picture().flat(outline, INK).flat(outline.buffer(-4), WHITE)
    return picture.flat(outline.buffer(-8), Gradient(tone.light, (0.5, tone.base), tone.dark)).svg(64, 64, (31, 31, 31, 31))


def tag(tone):
    outline = rect(0, 0, 64, 60, 18)
    body = outline.buffer(-5)
    picture = Picture().flat(outline, INK).flat(body, tone.dark)
    return picture.flat(body & move(body, 0, -5), Gradient(tone.light, (0.6, tone.base))).svg(64, 60, (22, 22, 22, 26))


def burst(tone):
    return Picture().solid(move(star(14, 96, 76, 5), 100, 100), tone, LINE, 7, 0).flat(ring(99, 97, 66, 62), WHITE, 0.45).svg(200, 200)


def bubble():
    outline = rect(0, 0, 112, 112, 36)
    body = outline.buffer(-LINE)
    return Picture().flat(outline, INK).flat(body, SNOW.dark).flat(body & move(body, 0, -8), WHITE).svg(112, 112, (42, 42, 42, 48))


def bubble_tail():
    """Points down, and overlaps the bubble's lower edge by 16."""
    tail = polygon(2, -6, 70, -6, 36, 50, radius=4)
    picture = Picture().flat(tail.buffer(LINE) & rect(0, 10, 72, 60), INK).flat(tail & rect(0, 2, 72, 60), SNOW.dark)
    return picture.flat(move(tail, 0, -10) & rect(0, 0, 72, 60), WHITE).svg(72, 56)


def selection():
    outline = rect(0, 0, 128, 128, 44)
    picture = Picture().flat(outline - outline.buffer(-18), INK)
    return picture.flat(outline.buffer(-4) - outline.buffer(-14), Gradient(GOLD.light, GOLD.base)).svg(128, 128, (48, 48, 48, 48))


def avatar_frame():
    outline = rect(0, 0, 128, 128, 34)
    picture = Picture().flat(outline - outline.buffer(-15), INK)
    return picture.flat(outline.buffer(-5) - outline.buffer(-12), Gradient(WHITE, SNOW.dark)).svg(128, 128, (40, 40, 40, 40))


def pattern():
    """A tile of faint reticles and stars for backdrops."""
    reticles = union(move(symbols.reticle(30, 8) | circle(0, 0, 6), at, at) for at in (64, 192))
    stars = union(move(star(5, 22, 11, 2), x, 256 - x) for x in (64, 192))
    return Picture().flat(reticles | stars, WHITE).svg(256, 256)


def _white(shape, width, height, border=None, paint=WHITE):
    return Picture().flat(shape, paint).svg(width, height, border)


def _plain_shapes():
    """White, to be tinted."""
    yield "Rounded", _white(rect(0, 0, 64, 64, 28), 64, 64, (30, 30, 30, 30))
    yield "RoundedSmall", _white(rect(0, 0, 32, 32, 12), 32, 32, (14, 14, 14, 14))
    yield "Circle", _white(circle(128, 128, 127), 256, 256)
    yield "Ring", _white(ring(128, 128, 127, 105), 256, 256)
    yield "Fade", _white(rect(0, 0, 16, 128), 16, 128, paint=Gradient((0, WHITE, 0), (1, WHITE, 1)))
    yield "Divider", _white(rect(0, 0, 256, 6), 256, 6, paint=Gradient((0, WHITE, 0), (0.5, WHITE, 1), (1, WHITE, 0), direction="across"))
    yield "Dash", _white(stroke(8, 8, 28, 8, width=12), 48, 16)
    yield "Vignette", _white(
        rect(0, 0, 128, 128), 128, 128, paint=Gradient((0.5, WHITE, 0), (0.8, WHITE, 0.4), (1, WHITE, 1), direction="out")
    )
    yield "Pattern", pattern()


def lights():
    """White lights for rewards. They sit with the icons."""
    beams = move(around(polygon(0, 0, -34, -256, 34, -256), 12) & circle(0, 0, 256), 256, 256)
    yield "rays", _white(beams, 512, 512, paint=Gradient((0, WHITE, 1), (0.35, WHITE, 0.7), (1, WHITE, 0), direction="out"))
    falloff = Gradient(*((step / 8, WHITE, (1 - (step / 8) ** 2) ** 3) for step in range(9)), direction="out")
    yield "glow", _white(circle(128, 128, 128), 256, 256, paint=falloff)
    yield "sparkle", Picture().flat(circle(64, 64, 40), falloff, 0.6).flat(move(symbols.sparkle(62), 64, 64), WHITE).svg(128, 128)


def sprites():
    for name, tone in COLOURS.items():
        yield f"Button{name}", button(tone)
        yield f"Round{name}", round_button(tone)
        yield f"Ribbon{name}", ribbon(tone)
        yield f"Panel{name}", panel(tone)
        yield f"Tag{name}", tag(tone)
        yield f"Fill{name}", bar_fill(tone)
    for name, tone in RARITIES.items():
        yield f"Card{name}", card(tone)
    yield from card_layers()
    for name in ("Red", "Green", "Gold"):
        yield f"Badge{name}", badge(COLOURS[name])
        yield f"Burst{name}", burst(COLOURS[name])
    yield from {
        "FillWhite": bar_fill(RARITIES["White"]),
        "PanelWhite": panel(RARITIES["White"]),
        "Frame": frame(),
        "Inset": inset(INSET),
        "Slot": slot(),
        "Pill": pill(),
        "Field": text_field(),
        "Tab": tab(NAVY),
        "TabSelected": tab(BLUE),
        "TabBar": tab_bar(),
        "Track": bar_track(),
        "SwitchOn": switch_track(GREEN.base),
        "SwitchOff": switch_track("#465278"),
        "Knob": round_button(SNOW),
        "Bubble": bubble(),
        "BubbleTail": bubble_tail(),
        "Selection": selection(),
        "AvatarFrame": avatar_frame(),
        "Backdrop": _white(rect(0, 0, 16, 256), 16, 256, paint=Gradient("#27408B", "#141E46")),
    }.items()
    yield from _plain_shapes()
