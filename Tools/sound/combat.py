"""What is heard in a duel: the rifle, impacts, destruction, bodies and the turn signals."""

from functools import partial

from catalogue import sound
from instruments import bell, brass, chord, cymbal, drum, glass, marimba, metal, run, stone, voice, wood
from synth import (
    burst,
    contour,
    decay,
    echo,
    fade,
    glide,
    mix,
    noise,
    resonate,
    reverb,
    saturate,
    saw,
    scatter,
    sine,
    thump,
    uniform,
    whoosh,
)

world_sound = partial(sound, world=True, vary=0.07)


@world_sound("Weapons/Shot", takes=3, volume=1, vary=0.04)
def shot():
    crack = burst(0.007, 1800, 13000)
    body = mix(thump(uniform(230, 270), 58, 0.07), 0.9 * burst(0.05, 160, 2400), 0.2 * metal(820, 0.04))
    tail = 0.16 * burst(0.28, 70, 900, rise=0.03)
    return reverb(echo(mix(saturate(mix(1.2 * crack, body), 3.5), tail), 0.23, 0.2, cutoff=1400), 1.3, 0.25, 2600)


@world_sound("Weapons/DryFire", volume=0.55)
def dry_fire():
    return mix(metal(1900, 0.008), (0.035, 0.6 * metal(1250, 0.014)))


@world_sound("Weapons/Bolt", volume=0.5, delay=0.35, vary=0.03)
def bolt():
    return mix(
        0.6 * metal(1300, 0.012),
        (0.03, 0.3 * whoosh(0.11, 1800, 3800)),
        (0.13, 0.8 * metal(950, 0.02)),
        (0.22, 0.3 * whoosh(0.1, 3600, 1700)),
        (0.31, metal(720, 0.028)),
        (0.31, 0.5 * thump(260, 140, 0.02)),
    )


@world_sound("Weapons/Clip", volume=0.55, vary=0.03)
def clip():
    return mix(
        0.35 * whoosh(0.12, 1200, 2600), (0.11, metal(610, 0.022)), (0.11, 0.7 * thump(240, 120, 0.025)), (0.16, 0.5 * metal(1700, 0.01))
    )


@world_sound("Weapons/Shell", takes=2, volume=0.22, delay=0.75)
def shell():
    pitch = uniform(3300, 3900)
    bounces = ((0, 1), (0.13, 0.6), (0.22, 0.4), (0.28, 0.25), (0.32, 0.12))
    return mix(*[(at, gain * metal(pitch * uniform(0.98, 1.02), 0.04)) for at, gain in bounces])


@sound("Weapons/ScopeIn", volume=0.35, vary=0.04)
def scope_in():
    return mix(whoosh(0.2, 500, 1900), (0.15, 0.4 * metal(2100, 0.007)))


@sound("Weapons/SlowMotion", volume=0.85)
def slow_motion():
    dive = decay(sine(1.3, glide(1.3, 420, 45, 0.2)), 0.45, rise=0.01)
    return reverb(mix(dive, 0.7 * whoosh(0.9, 4200, 900, 300, 600, quality=4)), 1.2, 0.35)


@world_sound("Weapons/Whizz", takes=2, volume=0.5)
def whizz():
    return mix(whoosh(0.22, 5200, 4200, 1300, 800, quality=7), (0.08, 0.4 * burst(0.004, 3000, 11000)))


@world_sound("Impacts/Body", takes=2, volume=0.95)
def body_hit():
    return saturate(mix(thump(uniform(190, 230), 70, 0.055), 0.8 * burst(0.022, 300, 2600)), 2.2)


@world_sound("Impacts/Ground", takes=2, volume=0.55)
def ground_hit():
    return mix(thump(170, 75, 0.035), burst(0.04, 200, 1800), (0.03, 0.25 * scatter(lambda: stone(2200), 9, 0.3)))


@world_sound("Impacts/Wood", takes=3, volume=0.7)
def wood_hit():
    return mix(wood(uniform(260, 380), 0.04), (0.01, 0.4 * scatter(lambda: wood(uniform(900, 2000), 0.008), 6, 0.14)))


@world_sound("Impacts/Stone", takes=3, volume=0.7)
def stone_hit():
    return mix(
        stone(uniform(700, 1000), 0.025),
        0.6 * thump(220, 110, 0.025),
        (0.02, 0.3 * scatter(lambda: stone(uniform(1500, 3000), 0.006), 10, 0.3)),
    )


@world_sound("Impacts/Metal", takes=3, volume=0.65)
def metal_hit():
    ricochet = decay(sine(0.4, glide(0.4, uniform(3400, 4400), 1300, 0.16)), 0.1, rise=0.02)
    return mix(metal(uniform(520, 760), 0.1), (0.02, 0.2 * ricochet))


@world_sound("Impacts/Ice", takes=2, volume=0.6)
def ice_hit():
    return mix(stone(1600), 0.6 * scatter(lambda: glass(uniform(2200, 4600), 0.03), 7, 0.2))


@world_sound("Impacts/Soft", takes=2, volume=0.6)
def soft_hit():
    return mix(thump(170, 85, 0.04), 0.7 * burst(0.03, 200, 1200), 0.2 * burst(0.09, 2500, 7000, rise=0.02))


@world_sound("Impacts/Armor", volume=0.9)
def armor_hit():
    bolts = scatter(lambda: metal(uniform(2400, 3600), 0.03), 6, 0.5)
    return reverb(mix(metal(392, 0.3), 0.6 * metal(1130, 0.16), 0.6 * thump(200, 90, 0.04), (0.1, 0.2 * bolts)), 0.8, 0.2)


@world_sound("Impacts/Target", volume=0.8)
def target_hit():
    return reverb(mix(wood(420), 0.8 * bell(88, 0.22), (0.07, 0.6 * bell(95, 0.25))), 0.7, 0.2)


@world_sound("Breaks/Wood", takes=3, volume=0.75)
def wood_break():
    splinters = scatter(lambda: burst(0.004, 1200, 6000), 22, 0.16)
    return mix(wood(uniform(170, 230), 0.05), 0.9 * splinters, (0.08, 0.55 * scatter(lambda: wood(uniform(300, 900)), 11, 0.6)))


@world_sound("Breaks/Stone", takes=3, volume=0.75)
def stone_break():
    return mix(
        0.8 * thump(150, 60, 0.07),
        stone(500, 0.04),
        0.3 * burst(0.16, 100, 900),
        (0.04, 0.6 * scatter(lambda: stone(uniform(450, 2000)), 30, 0.8)),
    )


@world_sound("Breaks/Metal", takes=2, volume=0.65)
def metal_break():
    return mix(
        metal(uniform(190, 240), 0.13), 0.6 * burst(0.04, 400, 4000), (0.06, 0.5 * scatter(lambda: metal(uniform(450, 1500), 0.05), 9, 0.6))
    )


@world_sound("Breaks/Ice", takes=2, volume=0.65)
def ice_break():
    return mix(stone(900, 0.03), 0.5 * thump(200, 90, 0.04), 0.8 * scatter(lambda: glass(uniform(1700, 5600)), 30, 0.7))


@world_sound("Breaks/Soft", takes=2, volume=0.6)
def soft_break():
    return mix(soft_hit(), 0.5 * scatter(lambda: burst(0.012, 1800, 7000), 40, 0.5))


def blast(size):
    fire = burst(0.22 * size, 60, 1100, rise=0.004)
    core = saturate(mix(1.2 * thump(150, 36, 0.2 * size), fire, 0.7 * burst(0.025, 700, 8000)), 4)
    debris = scatter(lambda: stone(uniform(500, 2500)), 34, 1.3 * size)
    return reverb(mix(core, 0.3 * burst(0.42 * size, 30, 240, rise=0.08), (0.2, 0.16 * debris)), 1.5, 0.3, 1800)


@world_sound("Explosions/Barrel", takes=2, volume=1)
def barrel_blast():
    return mix(blast(1), 0.3 * metal(165, 0.2))


@world_sound("Explosions/Tnt", volume=1)
def tnt_blast():
    return blast(0.75)


@world_sound("Explosions/Ice", volume=0.85)
def ice_blast():
    return reverb(mix(thump(220, 60, 0.09), 0.7 * ice_break(), 0.5 * whoosh(1, 7000, 4200, 2400, quality=5)), 1.2, 0.4)


@world_sound("Body/Footstep", takes=4, volume=0.25, vary=0.1)
def footstep():
    return mix(thump(150, 85, 0.018), 0.5 * burst(0.014, 300, 2200), (uniform(0.03, 0.05), 0.3 * burst(0.02, 900, 4500)))


@world_sound("Body/Rustle", takes=2, volume=0.2)
def rustle():
    return whoosh(0.26, 1300, 2600, 1500, quality=0.9) * (1 + 0.4 * noise(0.26, 15, 70))


@world_sound("Body/Fall", volume=0.6)
def fall():
    return mix(soft_hit(), (0.13, 0.5 * soft_hit()), (0.16, 0.15 * metal(1400, 0.02)))


@sound("Body/Heal", volume=0.6)
def heal():
    return reverb(mix(run(bell, (72, 76, 79, 84), 0.06, 0.16), 0.25 * whoosh(0.5, 900, 5000)), 0.9, 0.4)


def pain(pitch, throat):
    pitch *= uniform(0.9, 1.12)
    vowels = ("^a^", "o^u", "a^o")[int(uniform(0, 3))]
    return voice(uniform(0.26, 0.36), (pitch, pitch * 1.3, pitch * 1.05, pitch * 0.7), vowels, throat, breath=0.3)


def cheer(pitch, throat):
    return reverb(voice(0.55, (pitch * 0.8, pitch * 1.25, pitch * 1.35, pitch * 1.15, pitch * 0.85), "ieeaa^", throat), 0.6, 0.2)


world_sound("Voices/PainMale", takes=3, volume=0.6, vary=0.04)(partial(pain, 145, 1))
world_sound("Voices/PainFemale", takes=3, volume=0.55, vary=0.04)(partial(pain, 290, 1.17))
sound("Voices/HeadshotMale", volume=0.55, vary=0.03, delay=0.3)(partial(cheer, 150, 1))
sound("Voices/HeadshotFemale", volume=0.5, vary=0.03, delay=0.3)(partial(cheer, 280, 1.17))


@sound("Match/Headshot", volume=0.85)
def headshot():
    return reverb(mix(drum(70), 0.7 * metal(1760, 0.22), (0.06, 0.6 * chord(brass, (62, 69, 74), 0.3)), 0.25 * cymbal(0.3)), 1, 0.3)


@sound("Match/Hit", volume=0.6, vary=0.03)
def hit_marker():
    return mix(metal(1320, 0.05), (0.06, metal(1760, 0.07)), 0.6 * thump(260, 120, 0.03))


@sound("Match/BannerSwish", volume=0.35, vary=0.06)
def banner_swish():
    return whoosh(0.24, 700, 3600, 1800)


@sound("Match/BannerSlam", volume=0.5, vary=0.04)
def banner_slam():
    return reverb(mix(drum(95), 0.5 * burst(0.03, 900, 6000)), 0.5, 0.2)


@sound("Match/Tick", volume=0.5)
def tick():
    return mix(marimba(81, 0.06), 0.5 * wood(1100, 0.012))


@sound("Match/CountdownStart", volume=0.5)
def countdown_start():
    return mix(run(marimba, (74, 81), 0.07), 0.5 * drum(110))


@sound("Match/ShootSignal", volume=0.6)
def shoot_signal():
    return reverb(mix(0.7 * drum(), chord(brass, (62, 69), 0.08), (0.12, chord(brass, (69, 74, 78), 0.25))), 0.8, 0.25)


@sound("Match/EnemyTurn", volume=0.55)
def enemy_turn():
    alarm = fade(resonate(saw(0.2, contour(0.2, 590, 660, 622)), 1300, 1.5), 0.01, 0.05)
    return reverb(mix(0.8 * drum(65), 0.6 * chord(brass, (50, 51), 0.4), alarm, (0.24, alarm)), 0.8, 0.25)


@sound("Match/MatchFound", volume=0.8)
def match_found():
    clash = mix(drum(60), 0.5 * metal(640, 0.3), 0.4 * cymbal(), 0.7 * chord(brass, (50, 57, 62, 65), 0.55))
    return reverb(mix(0.5 * whoosh(0.32, 300, 900, 4200), (0.26, clash)), 1.3, 0.3)


@sound("Match/RadarPing", volume=0.4, vary=0.03)
def radar_ping():
    return reverb(echo(decay(sine(0.5, 1245), 0.08, rise=0.004), 0.17, 0.3), 0.8, 0.3)
