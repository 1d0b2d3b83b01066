"""What each gear element looks like. Assets/Shop/Gear names these models and icons by their keys."""

from dataclasses import dataclass

from characters import hats, head, weapons
from characters import palette as c
from characters.clothes import Tailor, fist
from characters.shapes import block, disc, star
from characters.skins import on_head
from kit import box, join, lathe, shade

VEST_LIFT = 0.036  # clears the lapels, straps and pockets of every skin


@dataclass
class Gear:
    key: str
    slot: str
    cut: callable  # from a Tailor to the worn mesh
    display: callable = None  # the mesh for its icon, when that is not the worn one

    def meshes(self):
        """By sex. Rifles and hats fit both."""
        if self.slot == "Weapon":
            return {"Unisex": self.cut(None).material("Character")}
        if self.slot == "Hat":
            return {"Unisex": on_head(self.cut(None)).material("Character")}
        return {sex: self.cut(Tailor(sex == "Female")).material("Character") for sex in ("Male", "Female")}

    def showpiece(self):
        tailor = Tailor(female=False)
        mesh = self.display() if self.display else self.cut(tailor)
        if self.slot == "Weapon":
            return mesh.scale(1.5, 1, 1.5).rot(x=-40).rot(z=90)
        if self.slot == "Hat":
            return mesh + head.skull("#56608A")
        if self.slot == "Torso":
            return mesh + tailor.band(0.89, 1.375, c.INK) + tailor.collar(c.CHARCOAL, 0.025)
        return mesh


def _vest(t, colour):
    straps = join(t.strip(1.2, 1.335, (a, a + turn), (26, 34), colour, VEST_LIFT) for a, turn in ((32, 18), (148, -18)))
    return t.band(0.92, 1.25, colour, VEST_LIFT).graded(0.75) + straps.mirrored()


def _scout_vest(t):
    pouch = box((0.1, 0.05, 0.11), "#B89650", 0.014) + block((0.106, 0.056, 0.035), c.LEATHER).at(0, 0, 0.04)
    pouches = t.pin(pouch, 26, 1.0, 0.045) + t.pin(pouch.scale(0.85), 26, 1.16, 0.045)
    return (
        _vest(t, c.KHAKI) + pouches.mirrored() + t.strip(0.92, 1.25, (0, 0), (5, 5), c.DARK_LEATHER, VEST_LIFT + 0.006)
    )


def _flak_vest(t):
    pouches = join(t.pin(box((0.075, 0.05, 0.13), c.CHARCOAL, 0.012), a, 1.0, 0.05) for a in (-27, 0, 27))
    return (
        _vest(t, c.OLIVE) + pouches + t.pin(star(0.06, c.WHITE), 0, 1.165, 0.044) + t.collar(shade(c.OLIVE, 0.7), 0.05)
    )


def _plate_carrier(t):
    plate = box((0.26, 0.05, 0.17), c.STEEL, 0.02, taper=(1.15, 1)) + block((0.16, 0.058, 0.03), c.ORANGE)
    plates = (
        t.pin(plate, 0, 1.15, 0.04)
        + t.pin(plate, 180, 1.15, 0.04)
        + t.pin(box((0.2, 0.05, 0.1), c.STEEL, 0.02), 0, 0.99, 0.04)
    )
    return _vest(t, c.NAVY) + plates + t.pauldrons(c.STEEL, size=1.12)


def _reactor_armour(t):
    core = t.pin(disc(0.085, 0.04, c.VIOLET) + disc(0.058, 0.056, c.LENS), 0, 1.14, 0.04)
    return _vest(t, c.WHITE) + core + t.band(0.92, 0.98, c.VIOLET, 0.046) + t.pauldrons(c.VIOLET, c.LENS, size=1.12)


def _gloves(key, colour, fingers=None, plate=None, cuff=None):
    def pair():
        wrist = lathe(
            [(0.06, -0.02), (0.1, 0.1), (0.085, 0.1), (0, 0.04)] if cuff else [(0.06, -0.02), (0.07, 0.04), (0, 0.04)],
            cuff or shade(colour, 0.6),
        )
        return (fist(colour, fingers, plate) + wrist).rot(x=180).rot(z=-50).rot(y=14).at(0.115).mirrored()

    return Gear(key, "Hands", lambda t: t.gloves(colour, fingers, plate, cuff), pair)


GEAR = [
    Gear("OldFaithful", "Weapon", lambda _: weapons.hunter()),
    Gear("Whisper", "Weapon", lambda _: weapons.marksman()),
    Gear("Thunderclap", "Weapon", lambda _: weapons.heavy()),
    Gear("Starfall", "Weapon", lambda _: weapons.railgun()),
    Gear("FieldCap", "Hat", lambda _: hats.cap(c.OLIVE, c.DARK_LEATHER)),
    Gear("SteelPot", "Hat", lambda _: hats.helmet("#5E86A8")),
    Gear("AceGoggles", "Hat", lambda _: hats.flying_cap("#C23B32")),
    Gear("NightOwl", "Hat", lambda _: hats.night_helmet(c.GUNMETAL, "#8CF03C")),
    Gear("ScoutVest", "Torso", _scout_vest),
    Gear("FlakJacket", "Torso", _flak_vest),
    Gear("PlateCarrier", "Torso", _plate_carrier),
    Gear("ReactorArmour", "Torso", _reactor_armour),
    _gloves("WorkGloves", "#E0A23E"),
    _gloves("TriggerGloves", c.RED, c.CHARCOAL, c.WHITE),
    _gloves("IronFists", c.STEEL, c.GUNMETAL, c.GOLD, c.STEEL),
    Gear("CargoPants", "Pants", lambda t: t.trousers("#B89650") + t.thigh_pockets(c.OLIVE)),
    Gear("PaddedPants", "Pants", lambda t: t.trousers(c.OLIVE, c.CHARCOAL, c.STEEL) + t.knee_pads(c.ORANGE)),
    Gear(
        "PlatedGreaves",
        "Pants",
        lambda t: t.trousers(c.NAVY, c.INK, c.LENS) + t.thigh_plates(c.STEEL) + t.knee_pads(c.STEEL),
    ),
    Gear("TrailBoots", "Shoes", lambda t: t.boots("#D08A3C", c.DARK_LEATHER, c.RED, height=0.15)),
    Gear("SteelToes", "Shoes", lambda t: t.boots(c.GUNMETAL, c.ORANGE, toe=c.STEEL) + t.shin_guards(c.STEEL)),
    Gear("Windrunners", "Shoes", lambda t: t.boots(c.BLUE, c.WHITE, c.GOLD, c.GOLD) + t.heel_wings(c.WHITE)),
]
