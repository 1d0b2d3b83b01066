"""The catalogue of skins. A skin's place in SKINS is its ID, which saved games refer to: only add at the end."""

from dataclasses import dataclass

from characters import hats, head
from characters import palette as c
from characters.clothes import Tailor
from characters.head import Face
from characters.rig import HEAD_CENTRE, bind
from characters.shapes import block, cross, disc, star

HEAD_SLOTS = ("Head", "Hair", "Hat", "Mask", "Beard")
SLOTS = (*HEAD_SLOTS, "Torso", "FullBody", "Hands", "Pants", "Shoes")
GREEN_EYES, BROWN_EYES, VIOLET_EYES = "#3FA858", "#8A5226", "#9A5CE0"


def on_head(mesh):
    return bind(mesh.at(*HEAD_CENTRE), "Head")


@dataclass
class Skin:
    name: str
    face: Face
    outfit: callable  # from a Tailor and the hair colour to {slot: mesh}

    @property
    def key(self):
        return self.name.replace(" ", "")

    def parts(self):
        tailor = Tailor(self.face.female, self.face.complexion)
        parts = {"Head": head.head(self.face), **self.outfit(tailor, self.face.hair)}
        return {
            slot: (on_head(mesh) if slot in HEAD_SLOTS else mesh).material("Character") for slot, mesh in parts.items()
        }


SKINS = []


def skin(name, **face):
    def register(outfit):
        SKINS.append(Skin(name, Face(**face), outfit))
        return outfit

    return register


@skin("Scout", female=True, hair=c.GINGER, eyes=GREEN_EYES, freckles=True)
def _scout(t, hair):
    return dict(
        Hair=head.ponytail(hair),
        Hat=hats.beret(c.TEAL),
        Torso=t.jacket(c.TEAL, c.WHITE, short=True) + t.backpack(c.LEATHER),
        Hands=t.gloves(c.DARK_LEATHER, t.complexion),
        Pants=t.trousers(c.KHAKI) + t.thigh_pockets(c.KHAKI),
        Shoes=t.boots(c.LEATHER),
    )


@skin("Ranger", complexion=c.TAN, eyes=BROWN_EYES)
def _ranger(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.boonie(c.OLIVE, c.ORANGE),
        Beard=head.chin_beard(hair),
        Torso=t.shirt(c.KHAKI, short=True) + t.pockets(c.KHAKI) + t.backpack(c.OLIVE, c.ORANGE),
        Hands=t.gloves(),
        Pants=t.trousers(c.OLIVE),
        Shoes=t.boots(c.LEATHER),
    )


@skin("Dockhand", hair=c.GINGER, mouth="grin", frown=0)
def _dockhand(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.beanie(c.NAVY, c.GOLD),
        Beard=head.chin_beard(hair),
        Torso=t.shirt(c.WHITE, cuffs=c.NAVY, short=True)
        + t.stripes(c.NAVY, (0.95, 1.04, 1.13, 1.22))
        + t.braces(c.GOLD),
        Hands=t.gloves(c.ORANGE),
        Pants=t.trousers(c.GOLD),
        Shoes=t.boots(c.NAVY),
    )


@skin("Skipper", female=True, complexion=c.BROWN, hair=c.RAVEN, eyes=BROWN_EYES, mouth="smile")
def _skipper(t, hair):
    return dict(
        Hair=head.bob(hair),
        Hat=hats.peaked_cap(c.WHITE, c.NAVY),
        Torso=t.jacket(c.NAVY, c.WHITE, cuffs=c.GOLD) + t.buttons(c.GOLD, 28) + t.pauldrons(c.GOLD),
        Hands=t.gloves(c.WHITE),
        Pants=t.trousers(c.WHITE),
        Shoes=t.boots(c.CHARCOAL),
    )


@skin("Sheriff", hair=c.SILVER, frown=0.7)
def _sheriff(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.stetson("#C98A4B", c.DARK_LEATHER),
        Beard=head.moustache(hair),
        Torso=t.jacket(c.LEATHER, "#F0DDB5", sleeves="#F0DDB5")
        + t.collar(c.RED)
        + t.pin(star(0.055, c.GOLD), 42, 1.15, 0.02),
        Hands=t.gloves(c.KHAKI),
        Pants=t.trousers("#3E68B0") + t.thigh_pockets(c.LEATHER),
        Shoes=t.boots(c.LEATHER, toe=c.STEEL),
    )


@skin("Bandit", female=True, complexion=c.TAN, hair=c.RAVEN, eyes=GREEN_EYES, frown=0.9)
def _bandit(t, hair):
    return dict(
        Hair=head.long_hair(hair),
        Hat=hats.flat_hat(c.CHARCOAL, c.RED),
        Mask=head.kerchief(c.RED),
        Torso=t.shirt("#7A3548") + t.bandolier(c.DARK_LEATHER) + t.coat_tails("#7A3548"),
        Hands=t.gloves(c.CHARCOAL),
        Pants=t.trousers(c.CHARCOAL),
        Shoes=t.boots(c.DARK_LEATHER),
    )


@skin("Riot", complexion=c.PALE, hair="#5A4670", mouth="grin", frown=1, eyes=GREEN_EYES)
def _riot(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.mohawk("#8CF03C"),
        Mask=head.earrings(c.STEEL),
        Torso=t.jacket(c.CHARCOAL, c.PINK, short=True) + t.pauldrons(c.GUNMETAL, c.STEEL),
        Hands=t.gloves(c.INK, t.complexion),
        Pants=t.trousers("#B8324A", c.INK, c.STEEL),
        Shoes=t.boots(c.CHARCOAL, c.GOLD, toe=c.STEEL),
    )


@skin("Aviator", female=True, hair=c.BLOND, mouth="grin", frown=0)
def _aviator(t, hair):
    return dict(
        Hair=head.ponytail(hair),
        Hat=hats.flying_cap(c.LEATHER),
        Torso=t.jacket("#B0622F", c.KHAKI, cuffs=c.WHITE) + t.scarf(c.WHITE) + t.backpack(c.OLIVE),
        Hands=t.gloves(c.DARK_LEATHER),
        Pants=t.trousers(c.KHAKI),
        Shoes=t.boots(c.DARK_LEATHER, cuff=c.WHITE),
    )


@skin("Buccaneer", complexion=c.TAN, hair=c.RAVEN, eyes=BROWN_EYES, mouth="grin", frown=0.8)
def _buccaneer(t, hair):
    return dict(
        Hair=head.bob(hair),
        Hat=hats.tricorn(c.CHARCOAL, c.GOLD),
        Mask=head.eye_patch(c.INK),
        Beard=head.goatee(hair),
        Torso=t.jacket("#C42F3E", c.WHITE, c.GOLD, cuffs=c.GOLD) + t.coat_tails("#C42F3E"),
        Hands=t.gloves(),
        Pants=t.trousers(c.CHARCOAL),
        Shoes=t.boots(c.DARK_LEATHER, cuff=c.LEATHER, height=0.26),
    )


@skin("Explorer", female=True, complexion=c.TAN, eyes=BROWN_EYES, mouth="smile", frown=-0.3)
def _explorer(t, hair):
    return dict(
        Hair=head.braids(hair),
        Hat=hats.pith_helmet("#F0DDB5", c.LEATHER),
        Mask=head.glasses(c.DARK_LEATHER),
        Torso=t.shirt(c.KHAKI, short=True) + t.collar(c.TEAL) + t.backpack(c.LEATHER, c.RED),
        Hands=t.gloves(),
        Pants=t.trousers(c.OLIVE, shorts=True),
        Shoes=t.boots(c.LEATHER, cuff=c.WHITE),
    )


@skin("Chef", hair=c.RAVEN, eyes=BROWN_EYES, mouth="smile", frown=-0.5)
def _chef(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.toque(c.WHITE),
        Beard=head.moustache(hair),
        Torso=t.shirt(c.WHITE) + t.buttons(c.INK, 20) + t.scarf(c.RED) + t.coat_tails(c.WHITE, 0.3, 0),
        Hands=t.gloves(c.RED),
        Pants=t.trousers(c.GUNMETAL),
        Shoes=t.boots(c.CHARCOAL, c.WHITE, height=0.12),
    )


@skin("Shadow", female=True, complexion=c.PALE, hair=c.RAVEN, eyes=VIOLET_EYES, frown=1)
def _shadow(t, hair):
    return dict(
        Hair=head.ponytail(hair),
        Hat=hats.ninja_hood("#3A3866", c.RED),
        Mask=head.kerchief("#2C2A50"),
        Torso=t.jacket("#3A3866", c.INK, c.RED) + t.sword(c.RED),
        Hands=t.gloves(c.INK, plate=c.STEEL),
        Pants=t.trousers("#3A3866", c.RED, c.RED),
        Shoes=t.boots(c.INK, cuff=c.STEEL),
    )


@skin("Blaze", complexion=c.DEEP, hair=c.RAVEN, eyes=BROWN_EYES, mouth="grin")
def _blaze(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.fire_helmet(c.RED),
        Torso=t.shirt("#E0962E", cuffs="#F4FF6A")
        + t.stripes("#F4FF6A", (0.96, 1.14), 0.055)
        + t.collar(c.CHARCOAL)
        + t.tanks(c.RED),
        Hands=t.gloves(c.CHARCOAL),
        Pants=t.trousers("#E0962E") + t.knee_pads(c.CHARCOAL),
        Shoes=t.boots(c.CHARCOAL, c.GOLD),
    )


@skin("Medic", female=True, eyes=GREEN_EYES, mouth="smile", frown=-0.2)
def _medic(t, hair):
    badge = t.pin(cross(0.12, "#2FBF6A"), 0, 1.13)
    return dict(
        Hair=head.twin_tails(hair),
        Hat=hats.medic_helmet(),
        Torso=t.shirt(c.WHITE, "#58C890") + badge + t.backpack("#2FBF6A"),
        Hands=t.gloves(c.LENS),
        Pants=t.trousers("#58C890") + t.thigh_pockets(c.WHITE),
        Shoes=t.boots(c.WHITE),
    )


@skin("Viking", hair=c.GINGER, frown=1, paint=c.BLUE)
def _viking(t, hair):
    return dict(
        Hair=head.bob(hair),
        Hat=hats.horned_helmet(c.STEEL),
        Beard=head.full_beard(hair),
        Torso=t.shirt("#3F7F9A", short=True)
        + t.pauldrons("#D8C6A5")
        + t.shield(c.RED)
        + t.coat_tails(c.LEATHER, 0.26, 8),
        Hands=t.gloves(cuff=c.LEATHER),
        Pants=t.trousers(c.DARK_LEATHER),
        Shoes=t.boots(c.LEATHER, cuff="#D8C6A5"),
    )


@skin("Disco", female=True, complexion=c.DEEP, hair="#45283A", eyes=BROWN_EYES, mouth="grin", frown=-0.3)
def _disco(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.afro(hair, c.GOLD),
        Mask=head.earrings(c.GOLD),
        Torso=t.jacket(c.PINK, c.GOLD, c.WHITE, cuffs=c.WHITE),
        Hands=t.gloves(),
        Pants=t.trousers(c.VIOLET, c.WHITE),
        Shoes=t.boots(c.WHITE, c.PINK, c.GOLD, height=0.26),
    )


@skin("Sleuth", hair=c.RAVEN, frown=0.6)
def _sleuth(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.fedora("#77706A", c.INK),
        Mask=head.glasses(c.INK, c.CHARCOAL),
        Torso=t.jacket("#CFA565", c.WHITE) + t.tie(c.RED) + t.coat_tails("#CFA565", 0.44, 14),
        Hands=t.gloves(c.CHARCOAL),
        Pants=t.trousers(c.GUNMETAL),
        Shoes=t.boots(c.DARK_LEATHER, height=0.12),
    )


@skin("Snow Fox", female=True, complexion=c.PALE, hair=c.SILVER, mouth="smile", frown=0, freckles=True)
def _snow_fox(t, hair):
    return dict(
        Hair=head.braids(hair),
        Hat=hats.fox_hood("#7CC8F5", c.WHITE),
        Torso=t.shirt("#7CC8F5", cuffs=c.WHITE)
        + t.buttons(c.WHITE)
        + t.band(0.8, 0.92, c.WHITE, 0.035)
        + t.tail("#7CC8F5"),
        Hands=t.gloves(c.PINK),
        Pants=t.trousers(c.NAVY),
        Shoes=t.boots("#7CC8F5", cuff=c.WHITE),
    )


@skin("Thicket", complexion=c.TAN, eyes=GREEN_EYES, frown=0.8, paint="#2F5226")
def _thicket(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.leaf_hood("#5FA83A"),
        Torso=t.shirt("#49702F") + t.leaves("#5FA83A"),
        Hands=t.gloves(c.DARK_LEATHER),
        Pants=t.trousers("#6A6234"),
        Shoes=t.boots(c.DARK_LEATHER, cuff=c.OLIVE),
    )


@skin("Fiesta", complexion=c.BROWN, hair=c.RAVEN, eyes=BROWN_EYES, mouth="grin", frown=-0.2)
def _fiesta(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.sombrero("#F2C860", c.RED),
        Beard=head.moustache(hair),
        Torso=t.shirt(c.WHITE) + t.poncho((c.GOLD, c.TEAL, c.WHITE, c.RED)),
        Hands=t.gloves(),
        Pants=t.trousers(c.CHARCOAL, c.RED),
        Shoes=t.boots(c.LEATHER, toe=c.GOLD),
    )


@skin("Hex", female=True, complexion="#B5E08C", hair=c.ORANGE, eyes=VIOLET_EYES, frown=0.7)
def _hex(t, hair):
    return dict(
        Hair=head.long_hair(hair),
        Hat=hats.witch_hat("#53309A", c.INK),
        Torso=t.jacket("#53309A", c.INK, c.ORANGE) + t.coat_tails("#53309A", 0.34, 0),
        Hands=t.gloves(),
        Pants=t.trousers(c.ORANGE),
        Shoes=t.boots(c.INK, toe=c.GOLD, height=0.24),
    )


@skin("Paladin", hair=c.BLOND, frown=0.6, mouth="smile")
def _paladin(t, hair):
    tabard = t.strip(0.87, 1.3, (0, 0), (60, 80), c.BLUE) + t.pin(star(0.08, c.GOLD, 4), 0, 1.13, 0.014)
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.knight_helmet(c.STEEL, c.RED),
        Torso=t.shirt(c.STEEL, c.GUNMETAL) + tabard + t.pauldrons(c.STEEL) + t.cape(c.BLUE),
        Hands=t.gloves(c.STEEL, cuff=c.STEEL),
        Pants=t.trousers(c.GUNMETAL) + t.knee_pads(c.STEEL),
        Shoes=t.boots(c.STEEL),
    )


@skin("Neon", female=True, complexion=c.PALE, hair="#C86BFF", eyes=c.TEAL, mouth="grin", paint=c.LENS)
def _neon(t, hair):
    return dict(
        Hair=head.twin_tails(hair),
        Hat=hats.headphones(c.CHARCOAL, "#B6FF3C"),
        Torso=t.jacket(c.CHARCOAL, c.PINK, c.LENS, sleeves=c.VIOLET, cuffs=c.LENS),
        Hands=t.gloves(c.PINK, t.complexion),
        Pants=t.trousers(c.CHARCOAL, c.PINK, c.LENS, shorts=True),
        Shoes=t.boots(c.WHITE, c.LENS, c.PINK),
    )


@skin("Frogman", complexion=c.BROWN, hair=c.RAVEN, eyes=BROWN_EYES, frown=-0.6)
def _frogman(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.diving_hood("#24587A", c.TEAL),
        Mask=head.snorkel(c.ORANGE),
        Torso=t.shirt("#24587A", c.TEAL) + t.tanks(c.GOLD) + t.braces(c.ORANGE),
        Hands=t.gloves(c.CHARCOAL),
        Pants=t.trousers("#24587A", c.INK, c.STEEL),
        Shoes=t.boots(c.GOLD, c.ORANGE, height=0.12),
    )


@skin("Valkyrie", female=True, hair=c.BLOND, frown=0.8)
def _valkyrie(t, hair):
    return dict(
        Hair=head.braids(hair),
        Hat=hats.winged_helmet(c.STEEL),
        Torso=t.shirt(c.STEEL, c.NAVY, c.GOLD, short=True)
        + t.pauldrons(c.GOLD)
        + t.cape(c.RED)
        + t.coat_tails(c.NAVY, 0.25, 6),
        Hands=t.gloves(cuff=c.GOLD),
        Pants=t.trousers(c.WHITE),
        Shoes=t.boots(c.STEEL, cuff=c.GOLD, height=0.26),
    )


@skin("Baron", complexion=c.PALE, hair=c.SILVER, eyes=GREEN_EYES, frown=0.5)
def _baron(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.top_hat(c.CHARCOAL, c.VIOLET),
        Mask=head.monocle(c.GOLD),
        Beard=head.goatee(hair),
        Torso=t.jacket(c.CHARCOAL, c.WHITE, c.VIOLET, cuffs=c.WHITE)
        + t.tie(c.GOLD)
        + t.coat_tails(c.CHARCOAL, 0.44, 70),
        Hands=t.gloves(c.WHITE),
        Pants=t.trousers(c.GUNMETAL, c.VIOLET),
        Shoes=t.boots(c.WHITE, toe=c.INK, height=0.12),
    )


@skin("Comet", female=True, complexion=c.BROWN, hair=c.RAVEN, eyes=BROWN_EYES, mouth="grin", frown=-0.2)
def _comet(t, hair):
    lights = (
        disc(0.018, 0.05, c.RED, 6).at(-0.045) + disc(0.018, 0.05, c.LENS, 6) + disc(0.018, 0.05, c.GOLD, 6).at(0.045)
    )
    console = t.pin(block((0.17, 0.04, 0.09), c.GUNMETAL) + lights, 0, 1.16)
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.space_helmet(c.WHITE, c.ORANGE),
        Torso=t.shirt(c.WHITE, cuffs=c.ORANGE) + console + t.collar(c.STEEL) + t.tanks(c.ORANGE),
        Hands=t.gloves(c.STEEL),
        Pants=t.trousers(c.WHITE, c.ORANGE, c.STEEL) + t.knee_pads(c.ORANGE),
        Shoes=t.boots(c.STEEL, cuff=c.ORANGE),
    )


@skin("Unit Nine", complexion="#9FB2C8", hair=c.GUNMETAL, eyes=c.RED, frown=0.4)
def _unit_nine(t, hair):
    core = t.pin(disc(0.08, 0.03, c.CHARCOAL) + disc(0.055, 0.045, c.LENS), 0, 1.15)
    return dict(
        Hat=hats.robot_dome(c.GOLD, c.LENS),
        Mask=head.visor(c.LENS),
        Beard=head.grille(c.GOLD),
        Torso=t.shirt(c.GOLD, c.GUNMETAL)
        + t.stripes(c.CHARCOAL, (0.92, 0.98))
        + core
        + t.pauldrons(c.GOLD)
        + t.tanks(c.GUNMETAL),
        Hands=t.gloves(c.STEEL, cuff=c.GOLD),
        Pants=t.trousers(c.GUNMETAL, c.INK, c.LENS) + t.knee_pads(c.GOLD),
        Shoes=t.boots(c.GOLD),
    )


@skin("Rookie", mouth="grin", frown=0.6)
def _rookie(t, hair):
    return dict(
        Hair=head.short_hair(hair),
        Hat=hats.cap(c.BLUE, c.NAVY),
        Torso=t.jacket(c.ORANGE, c.WHITE, cuffs=c.WHITE) + t.bandolier(c.DARK_LEATHER) + t.collar("#D96A14"),
        Hands=t.gloves(c.CHARCOAL, t.complexion),
        Pants=t.trousers("#3558A8") + t.knee_pads(c.CHARCOAL),
        Shoes=t.boots(c.LEATHER),
    )


@skin("Empress", female=True, complexion=c.TAN, hair="#7A2440", eyes=VIOLET_EYES, frown=0.5)
def _empress(t, hair):
    return dict(
        Hair=head.long_hair(hair),
        Hat=hats.crown(),
        Torso=t.jacket(c.WHITE, c.GOLD, "#C0284A", cuffs=c.GOLD)
        + t.pauldrons(c.GOLD)
        + t.cape("#C0284A")
        + t.coat_tails(c.WHITE),
        Hands=t.gloves(c.WHITE),
        Pants=t.trousers("#C0284A", c.GOLD, c.LENS),
        Shoes=t.boots(c.GOLD, height=0.26),
    )


DEFAULT_SKIN = SKINS[28]
