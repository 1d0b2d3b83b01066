"""One loop for each arena. They play on the music channel, so they loop and take over from the menu theme."""

from functools import partial

import numpy as np

from catalogue import sound
from instruments import bell, brass, marimba, metal, pluck, strings, voice, wood
from synth import clock, contour, decay, echo, fade, low_pass, mix, noise, normalised, resonate, reverb, saw, sine, uniform, whoosh, wrap

LENGTH = 24  #: Seconds.
ambience = partial(sound, loop=True, volume=0.35)


def bed(low, high, swells, depth):
    """Noise that swells a whole number of times in the loop."""
    turn = 2 * np.pi * clock(LENGTH) / LENGTH
    motion = 0.65 * np.sin(swells * turn + uniform(0, 6)) + 0.35 * np.sin((2 * swells + 1) * turn + uniform(0, 6))
    return noise(LENGTH, low, high) * (1 + depth * motion)


def now_and_then(make, count, gain):
    """Distant events, spread unevenly over the loop."""
    events = [((n + uniform(0, 0.8)) * LENGTH / count, normalised(make(), gain * uniform(0.5, 1))) for n in range(count)]
    return wrap(reverb(mix(*events), 1.8, 0.6), LENGTH)


def repeated(make, count, interval):
    return mix(*[(n * interval * uniform(0.95, 1.05), make()) for n in range(count)])


def songbird():
    pitch, bend = uniform(2400, 4000), uniform(0.7, 1.4)
    return repeated(
        lambda: fade(sine(0.08, contour(0.08, pitch, pitch * 1.2, pitch * bend)), 0.015, 0.04), int(uniform(2, 7)), uniform(0.1, 0.17)
    )


def cry(seconds, pitch):
    """The rasping call of a gull or a hawk."""
    pitches = contour(seconds, pitch * 0.8, pitch * 1.25, pitch * 1.1, pitch, pitch * 0.75) * (1 + 0.012 * noise(seconds, 40, 160))
    return fade(resonate(saw(seconds, pitches), pitch * 2.1, 2.5), 0.03, seconds * 0.5)


def gust(pitch, quality):
    return whoosh(uniform(4, 6), pitch, pitch * uniform(1.3, 1.9), pitch * 1.2, pitch * 0.8, quality=quality)


@ambience("Ambience/Range")
def training_range():
    return (
        0.03 * bed(120, 700, 2, 0.5)
        + 0.008 * bed(2000, 6000, 3, 0.8)
        + now_and_then(songbird, 15, 0.2)
        + now_and_then(lambda: repeated(lambda: wood(900, 0.008), 11, 0.055), 2, 0.12)
    )


@ambience("Ambience/Harbour")
def harbour():
    gulls = now_and_then(lambda: repeated(lambda: cry(0.3, uniform(1000, 1150)), int(uniform(2, 5)), 0.36), 5, 0.2)
    horn = now_and_then(lambda: fade(low_pass(brass(41, 2.2) + brass(48, 2.2), 600), 0.2, 0.5), 1, 0.3)
    buoy = now_and_then(lambda: repeated(lambda: metal(620, 0.4), 2, 0.9), 2, 0.07)
    return 0.05 * bed(80, 600, 4, 0.7) + 0.016 * bed(900, 4500, 4, 0.95) + gulls + horn + buoy


@ambience("Ambience/Canyon")
def canyon():
    twang = now_and_then(lambda: echo(mix(pluck(50, 0.7), (0.45, pluck(57, 0.7)), (0.9, pluck(53, 0.9))), 0.4, 0.35), 2, 0.16)
    hawk = now_and_then(lambda: echo(cry(0.9, 1900), 0.45, 0.3), 2, 0.12)
    return 0.04 * bed(90, 550, 3, 0.6) + now_and_then(lambda: gust(420, 6), 5, 0.22) + twang + hawk


@ambience("Ambience/Temple")
def temple():
    insects = 0.008 * bed(5200, 6200, 2, 0.8) * (1 + sine(LENGTH, 31))
    hoots = now_and_then(lambda: repeated(lambda: voice(0.16, (480, 700, 560), "uu", 1.5), 4, 0.22), 3, 0.09)
    logs = now_and_then(lambda: mix(marimba(50, 0.2), (0.3, marimba(57, 0.2)), (0.45, marimba(55, 0.3))), 3, 0.14)
    return 0.035 * bed(150, 2200, 1, 0.1) + insects + hoots + logs + now_and_then(songbird, 9, 0.14)


@ambience("Ambience/Outpost")
def outpost():
    radar = now_and_then(lambda: echo(decay(sine(0.6, 1175), 0.1), 0.3, 0.3), 4, 0.05)
    return (
        0.05 * bed(70, 480, 3, 0.6)
        + 0.008 * bed(2500, 7000, 3, 0.9)
        + now_and_then(lambda: gust(620, 16), 7, 0.25)
        + radar
        + now_and_then(lambda: bell(86, 0.7), 2, 0.04)
    )


@ambience("Ambience/Rooftops")
def rooftops():
    siren = now_and_then(lambda: fade(sine(6, 820 + 170 * sine(6, 0.55)), 2.5, 3), 1, 0.05)
    horns = now_and_then(lambda: low_pass(repeated(lambda: brass(65, 0.16) + brass(69, 0.16), 2, 0.28), 1200), 3, 0.06)
    pad = now_and_then(lambda: strings(50, 8) + strings(57, 8) + strings(65, 8), 3, 0.12)
    hum = 0.008 * sine(LENGTH, 120)
    return 0.045 * bed(50, 380, 2, 0.3) + now_and_then(lambda: gust(350, 1.2), 5, 0.14) + siren + horns + pad + hum
