"""Menu sounds and rewards. Everything tuned is in C or D major, so that overlapping sounds agree."""

from catalogue import sound
from instruments import bell, brass, chord, coin, cymbal, drum, glass, marimba, metal, pluck, run, snare, sparkle, strings, wood
from synth import burst, contour, decay, fade, low_pass, mix, noise, resonate, reverb, saw, scatter, sine, thump, uniform, whoosh


def bubble(start, end, seconds=0.09):
    return decay(sine(seconds, contour(seconds, start, end, end)), seconds / 3, rise=0.002)


def riser(seconds):
    tone = resonate(saw(seconds, contour(seconds, 110, 180, 440)), contour(seconds, 400, 1200, 4000), 2)
    air = resonate(noise(seconds), contour(seconds, 500, 1800, 7000), 3)
    return fade(tone + air, seconds * 0.9, 0.03)


@sound("UI/Click", volume=0.5, vary=0.05)
def click():
    return mix(bubble(420, 880, 0.07), 0.45 * wood(1500, 0.006))


@sound("UI/Back", volume=0.45, vary=0.04)
def back():
    return mix(bubble(700, 340), 0.35 * wood(1100, 0.006))


@sound("UI/Toggle", volume=0.45, vary=0.03)
def toggle():
    return mix(0.7 * wood(1300, 0.006), (0.045, wood(1900, 0.008)), (0.045, 0.5 * bubble(700, 1200)))


@sound("UI/Swipe", volume=0.35, vary=0.08)
def swipe():
    return mix(whoosh(0.19, 600, 2600, 1500), (0.11, 0.3 * bubble(500, 760)))


@sound("UI/Wipe", volume=0.4, vary=0.04)
def wipe():
    return mix(whoosh(0.45, 250, 1700, 500, quality=1.4), 0.3 * whoosh(0.45, 2000, 6000, 3000))


@sound("UI/PopupOpen", volume=0.45, vary=0.03)
def popup_open():
    return mix(0.4 * whoosh(0.15, 700, 3000), (0.06, run(marimba, (79, 84), 0.05, 0.07)))


@sound("UI/PopupClose", volume=0.35, vary=0.03)
def popup_close():
    return mix(0.5 * whoosh(0.15, 2600, 600), run(marimba, (79, 72), 0.05, 0.05))


@sound("UI/Negative", volume=0.45)
def negative():
    def buzz(pitch, seconds):
        return fade(low_pass(saw(seconds, pitch) + saw(seconds, pitch * 1.02), 1100), 0.005, 0.04)

    return mix(buzz(196, 0.1), (0.12, buzz(147, 0.18)), 0.8 * wood(300))


@sound("UI/Select", volume=0.5)
def select():
    return reverb(mix(run(marimba, (76, 79, 84), 0.055), (0.11, 0.4 * bell(96, 0.12))), 0.5, 0.2)


@sound("UI/Play", volume=0.7)
def play():
    return reverb(mix(metal(900, 0.02), (0.09, metal(640, 0.03)), (0.09, drum()), (0.09, 0.6 * chord(pluck, (62, 69, 74), 0.2))), 0.6, 0.2)


@sound("UI/Equip", volume=0.6, vary=0.04)
def equip():
    return mix(0.5 * whoosh(0.13, 1200, 3400), (0.1, metal(1050, 0.03)), (0.1, thump(240, 120, 0.03)), (0.14, 0.35 * bell(91, 0.1)))


@sound("UI/Jump", volume=0.45, vary=0.05)
def jump():
    spring = contour(0.28, 210, 480, 700) * (1 + 0.07 * sine(0.28, 28))
    return mix(decay(sine(0.28, spring) + 0.3 * sine(0.28, spring * 2), 0.11), 0.25 * whoosh(0.2, 700, 2500))


@sound("UI/Land", volume=0.45, vary=0.06)
def land():
    return mix(thump(240, 110, 0.035), 0.6 * wood(420))


@sound("UI/WaterSplash", volume=0.6, vary=0.05)
def water_splash():
    drops = scatter(lambda: bubble(uniform(400, 900), uniform(1000, 2200), 0.06), 22, 0.7)
    return mix(0.7 * thump(260, 80, 0.05), burst(0.13, 600, 6500, rise=0.015), (0.08, 0.5 * drops))


@sound("UI/HeartLost", volume=0.55)
def heart_lost():
    return reverb(mix(0.6 * glass(1900), run(marimba, (76, 72, 68), 0.11, 0.16), 0.7 * thump(140, 60, 0.08)), 0.8, 0.25)


@sound("UI/Splash", volume=0.7)
def splash_screen():
    logo = mix(drum(65), 0.6 * chord(bell, (74, 81, 86), 0.4), 0.5 * chord(strings, (50, 57, 66), 1.2))
    return reverb(mix(0.4 * whoosh(0.35, 300, 1200, 5000), (0.28, logo)), 1.4, 0.35)


@sound("Rewards/Coin", takes=2, volume=0.35, vary=0.06)
def money_landing():
    return mix(coin(), (0.035, 0.6 * bell(95, 0.06)))


@sound("Rewards/CoinBurst", volume=0.55, vary=0.04)
def money_burst():
    return mix(scatter(coin, 20, 0.5), 0.5 * bubble(300, 700), 0.3 * whoosh(0.25, 1500, 5000))


@sound("Rewards/Gem", volume=0.35, vary=0.06)
def gem_landing():
    return mix(glass(2093, 0.09), (0.03, 0.6 * glass(3136, 0.08)))


@sound("Rewards/GemBurst", volume=0.55, vary=0.03)
def gem_burst():
    return reverb(mix(sparkle(0.4), 0.5 * bubble(400, 900)), 0.7, 0.3)


@sound("Rewards/Trophy", volume=0.4, vary=0.05)
def trophy_landing():
    return mix(bell(84, 0.11), 0.4 * metal(1568, 0.06))


@sound("Rewards/Pickup", volume=0.6, vary=0.03)
def pickup():
    return reverb(mix(0.7 * bubble(350, 900), run(bell, (83, 88), 0.07, 0.13)), 0.5, 0.2)


@sound("Rewards/Counter", volume=0.35)
def counter():
    ticks = 16
    return mix(*[(0.9 * (n / ticks) ** 1.4, marimba(84 + n * 0.75, 0.018)) for n in range(ticks)])


@sound("Rewards/Show", volume=0.5, vary=0.02)
def reward_show():
    return reverb(mix(0.5 * whoosh(0.18, 800, 4200), (0.1, chord(bell, (79, 84), 0.15)), (0.1, 0.5 * drum(130))), 0.6, 0.25)


@sound("Rewards/Claim", volume=0.65)
def claim():
    return reverb(mix(run(bell, (72, 76, 79, 84, 88), 0.055, 0.2), (0.2, 0.35 * sparkle(0.5)), 0.5 * drum(130)), 0.9, 0.3)


@sound("Rewards/Purchase", volume=0.65)
def purchase():
    return reverb(
        mix(metal(700, 0.02), (0.06, 0.7 * wood(500)), (0.12, chord(bell, (91, 96), 0.25)), (0.14, 0.5 * scatter(coin, 12, 0.45))), 0.6, 0.2
    )


@sound("Rewards/ChestCharge", volume=0.7)
def chest_charge():
    rattle = [(0.7 * (n / 10) ** 0.7, (0.2 + n * 0.05) * wood(uniform(220, 380))) for n in range(10)]
    return mix(0.6 * riser(0.75), *rattle, (0.75, chest_open()))


@sound("Rewards/ChestOpen", volume=0.75)
def chest_open():
    return reverb(
        mix(metal(560, 0.04), 0.8 * drum(80), 0.25 * cymbal(0.3), 0.6 * chord(bell, (72, 79, 84, 88), 0.35), (0.08, 0.4 * sparkle(0.7))),
        1.1,
        0.3,
    )


@sound("Rewards/Card", volume=0.6, vary=0.04)
def card():
    return reverb(
        mix(0.7 * whoosh(0.14, 1200, 5200), (0.1, 0.7 * burst(0.008, 1200, 6000)), (0.1, run(bell, (84, 91), 0.05, 0.16))), 0.7, 0.25
    )


@sound("Rewards/Upgrade", volume=0.7)
def upgrade():
    return reverb(
        mix(metal(1047, 0.12), 0.7 * drum(110), (0.07, 0.8 * run(pluck, (67, 72, 76, 79, 84), 0.05, 0.2)), (0.28, 0.35 * sparkle(0.4, 8))),
        0.8,
        0.25,
    )


@sound("Rewards/MergeCharge", volume=0.5)
def merge_charge():
    return riser(0.9)


@sound("Rewards/Merge", volume=0.8)
def merge():
    return reverb(
        mix(drum(60), 0.6 * metal(523, 0.25), 0.3 * cymbal(), 0.6 * chord(brass, (60, 67, 72, 76), 0.5), (0.1, 0.45 * sparkle(0.9, 16))),
        1.3,
        0.35,
    )


@sound("Rewards/Unlock", volume=0.75)
def unlock():
    return mix(metal(1200, 0.02), (0.09, metal(780, 0.05)), (0.18, fanfare()))


@sound("Rewards/Fanfare", volume=0.75)
def fanfare():
    call = [(n * 0.11, 0.6 * mix(chord(brass, (note - 5, note), 0.08), 0.4 * snare())) for n, note in enumerate((67, 67, 72))]
    held = mix(chord(brass, (60, 67, 72, 76), 0.7), 0.7 * drum(65), 0.3 * cymbal(), 0.3 * sparkle(0.8))
    return reverb(mix(*call, (0.36, held)), 1.3, 0.3)
