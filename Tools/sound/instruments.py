"""Instruments, struck materials and a voice, shared by the effects and the music. Notes are MIDI numbers."""

import numpy as np

from synth import (
    burst,
    clock,
    contour,
    decay,
    fade,
    hertz,
    low_pass,
    mix,
    noise,
    normalised,
    resonate,
    saturate,
    saw,
    sine,
    struck,
    thump,
    uniform,
)


def bell(note, ring=0.25):
    return struck(hertz(note), (1, 2, 3.01, 4.2, 5.4), ring)


def marimba(note, ring=0.12):
    return mix(struck(hertz(note), (1, 3.98, 9.9), ring), 0.15 * burst(0.003, 800, 4000))


def pluck(note, ring=0.25):
    partials = [decay(sine(ring * 6, hertz(note) * n), ring / n**0.8) * np.sin(n * 0.6) / n for n in range(1, 12)]
    return normalised(mix(*partials))


def brass(note, seconds):
    """Three detuned saws that open up as the player leans into the note."""
    time = clock(seconds + 0.06)
    pitch = hertz(note) * (1 - 0.03 * np.exp(-time / 0.025) + 0.006 * np.minimum(time, 0.5) * np.sin(35 * time))
    section = sum(saw(seconds + 0.06, pitch * detune) for detune in (0.996, 1, 1.005))
    bite = np.minimum(time / 0.04, 1) * (0.55 + 0.45 * np.exp(-time / 0.2))
    return normalised(fade(low_pass(section, 900) * (1 - bite) + low_pass(section, 3400) * bite, 0.015, 0.07))


def strings(note, seconds):
    section = sum(saw(seconds, hertz(note) * detune) for detune in (0.993, 0.998, 1.003, 1.007))
    return normalised(fade(low_pass(section, 1500), seconds * 0.2, seconds * 0.3))


def bass(note, seconds):
    growl = decay(low_pass(saw(seconds, hertz(note)), 1100), 0.16)
    return fade(saturate(0.7 * sine(seconds, hertz(note)) + growl, 1.6), 0.004, 0.03)


def chord(instrument, notes, *arguments):
    return normalised(mix(*[instrument(note, *arguments) for note in notes]))


def run(instrument, notes, interval, *arguments):
    return normalised(mix(*[(index * interval, instrument(note, *arguments)) for index, note in enumerate(notes)]))


def kick():
    return mix(thump(190, 52, 0.075), 0.25 * burst(0.004, 1000, 5000))


def snare():
    return mix(0.8 * burst(0.055, 1200, 8000), 0.6 * thump(300, 185, 0.035))


def hat(ring=0.015):
    return burst(ring, 7000, 14000)


def cymbal(ring=0.45):
    return mix(burst(ring, 4500, 12000), 0.12 * struck(3100, (1, 1.34, 1.79, 2.21, 2.9), ring))


def drum(pitch=90):
    return mix(thump(pitch * 1.7, pitch, 0.16), 0.4 * burst(0.03, 150, 1400))


def wood(pitch, ring=0.025):
    return mix(struck(pitch, (1, 1.58, 2.43, 3.7), ring), 0.6 * burst(0.006, pitch, pitch * 6))


def metal(pitch, ring=0.15):
    return mix(struck(pitch, (1, 1.47, 2.09, 2.76, 3.93, 5.4), ring), 0.6 * burst(0.003, 2000, 10000))


def stone(pitch, ring=0.014):
    return mix(burst(ring, pitch, pitch * 3.5), 0.4 * struck(pitch, (1, 1.31, 1.9), ring))


def glass(pitch, ring=0.06):
    return mix(struck(pitch, (1, 2.32, 3.1), ring), 0.4 * burst(0.002, 4000, 14000))


def coin():
    return struck(uniform(2500, 3400), (1, 1.52, 2.41, 3.2), 0.06)


def sparkle(seconds, count=12):
    scale = (91, 93, 96, 98, 100, 103, 105, 108)
    twinkles = [(seconds * n / count, bell(scale[int(uniform(0, 8))], 0.08) * (1 - n / count)) for n in range(count)]
    return normalised(mix(*twinkles))


#: The first three formants of an adult male, hertz.
VOWELS = {
    "a": (730, 1150, 2450),
    "e": (560, 1800, 2500),
    "i": (280, 2250, 2950),
    "o": (500, 850, 2450),
    "u": (330, 800, 2300),
    "^": (620, 1200, 2400),
}


def voice(seconds, pitches, vowels, throat=1.0, breath=0.15):
    """A shout gliding through pitches and vowels; throat scales the formants (about 1.17 for a woman)."""
    pitch = contour(seconds, *pitches) * (1 + 0.015 * noise(seconds, 5, 45))
    cords = saw(seconds, pitch) * (1 + 0.2 * noise(seconds, 30, 90)) + breath * noise(seconds, 500, 5000)
    formants = [
        gain * resonate(cords, contour(seconds, *[VOWELS[vowel][n] * throat for vowel in vowels]), quality)
        for n, (gain, quality) in enumerate(((1, 6), (1.1, 10), (0.7, 14)))
    ]
    return saturate(fade(low_pass(sum(formants), 4500), 0.02, seconds * 0.45), 1.5)
