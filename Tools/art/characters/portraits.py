"""The pictures that opponents use as their profile photos: wardrobe pieces drawn at random, from a fixed seed."""

import colorsys
import random

import numpy as np
from PIL import Image

from characters import hats, head
from characters import palette as c
from characters.clothes import Tailor
from characters.rig import HEAD_CENTRE
from kit import join
from studio import outlined, photograph

SIZE = 384  # pixels: the profile shows them 380 units wide
CLOTH = (c.RED, c.ORANGE, c.GOLD, c.OLIVE, c.TEAL, c.BLUE, c.NAVY, c.VIOLET, c.PINK, c.WHITE, c.CHARCOAL, c.LEATHER)
TWO_TONE_HATS = (
    hats.cap,
    hats.beanie,
    hats.boonie,
    hats.peaked_cap,
    hats.stetson,
    hats.fedora,
    hats.flat_hat,
    hats.pith_helmet,
    hats.headphones,
    hats.fox_hood,
    hats.night_helmet,
    hats.tricorn,
)
PLAIN_HATS = (hats.beret, hats.helmet, hats.flying_cap, hats.horned_helmet, hats.winged_helmet)


def portrait(number):
    """Number 0 is the faceless figure of a player without a picture."""
    if number == 0:
        bust = Tailor(female=False).shirt(c.WHITE) + head.skull(c.WHITE, fine=True).at(*HEAD_CENTRE)
        return _framed(bust.paint("#C9D6F2"), hue=0.61, yaw=0, rays=0, saturation=0.5)
    chance = random.Random(number)
    return _framed(
        _bust(chance, number), hue=number * 0.381966 % 1, yaw=chance.uniform(-24, 24), rays=chance.choice((0, 8, 12))
    )


def _bust(chance, number):
    face = head.Face(
        female=number % 2 == 0,
        complexion=chance.choice(c.COMPLEXIONS),
        hair=chance.choice((*c.HAIR_COLOURS, c.RAVEN, c.CHESTNUT, c.PINK if number % 2 == 0 else c.CHESTNUT)),
        eyes=chance.choice(("#3C8FD8", "#3FA858", "#8A5226")),
        mouth=chance.choice(("smirk", "smile", "grin")),
        frown=chance.uniform(-0.5, 1),
        freckles=chance.random() < 0.2,
    )
    hair = (
        chance.choice((head.bob, head.long_hair, head.ponytail, head.twin_tails, head.braids))
        if face.female
        else head.short_hair
    )
    top = join([head.head(face), hair(face.hair), _headwear(chance, face, number), *_trimmings(chance, face)])
    tailor = Tailor(face.female, face.complexion)
    body = tailor.jacket(*chance.sample(CLOTH, 2))
    if chance.random() < 0.4:
        body += tailor.scarf(chance.choice(CLOTH))
    return body + top.rot(y=chance.uniform(-7, 7)).at(*HEAD_CENTRE)


def _headwear(chance, face, number):
    colour, trim = chance.sample(CLOTH, 2)
    if number % 3 == 0:
        hairdos = (hats.buns, hats.buns) if face.female else (hats.quiff, hats.quiff, hats.mohawk)
        return hats.afro(face.hair, trim) if chance.random() < 0.15 else chance.choice(hairdos)(face.hair)
    hat = chance.choice(TWO_TONE_HATS + PLAIN_HATS)
    return hat(colour, trim) if hat in TWO_TONE_HATS else hat(colour)


def _trimmings(chance, face):
    if chance.random() < 0.3:
        yield head.glasses(chance.choice((c.INK, c.GOLD, c.RED)), chance.choice((None, None, c.CHARCOAL, c.VIOLET)))
    if chance.random() < 0.5:
        beard = chance.choice((head.moustache, head.chin_beard, head.full_beard, head.goatee))
        yield head.earrings(c.GOLD) if face.female else beard(face.hair)


def _framed(bust, hue, yaw, rays, saturation=1.0):
    y, x = np.mgrid[-1 : 1 : SIZE * 1j, -1 : 1 : SIZE * 1j]
    glow = np.clip(1.15 - np.hypot(x, y) * 0.8 + 0.1 * np.clip(np.sin(np.arctan2(y, x) * rays) * 8, -1, 1), 0, 1)[
        :, :, None
    ]
    inner, outer = (np.array(colorsys.hsv_to_rgb(hue, s * saturation, v)) for s, v in ((0.35, 1), (0.75, 0.78)))
    backdrop = Image.fromarray(((outer + (inner - outer) * glow) * 255).astype("uint8")).convert("RGBA")
    figure = photograph(bust, SIZE, yaw=yaw, pitch=3, focus=((0, 0, 1.6), 0.8), samples=8)
    return Image.alpha_composite(backdrop, outlined(figure, SIZE / 100)).convert("RGB")
