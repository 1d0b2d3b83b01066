"""The menu theme and the result jingles."""

import numpy as np

from catalogue import sound
from instruments import bass, bell, brass, chord, cymbal, drum, hat, kick, marimba, pluck, snare, sparkle, strings
from synth import echo, mix, reverb, saturate, uniform, wrap

BEAT = 60 / 112  #: Seconds.
BAR = 4 * BEAT

#: Bass root and chord voicing.
D_MINOR, B_FLAT, F_MAJOR = (38, (57, 62, 65)), (34, (58, 62, 65)), (41, (57, 60, 65))
C_MAJOR, G_MINOR, A_MAJOR = (36, (55, 60, 64)), (43, (58, 62, 67)), (33, (57, 61, 64))
HARMONY = [
    D_MINOR,
    D_MINOR,
    B_FLAT,
    C_MAJOR,
    D_MINOR,
    D_MINOR,
    G_MINOR,
    A_MAJOR,
    B_FLAT,
    C_MAJOR,
    F_MAJOR,
    D_MINOR,
    B_FLAT,
    C_MAJOR,
    G_MINOR,
    A_MAJOR,
]

#: Tunes are (note, beats) pairs, two bars to a line; note 0 is a rest.
VERSE = [
    (74, 0.75),
    (69, 0.75),
    (74, 0.5),
    (77, 1),
    (76, 0.5),
    (74, 0.5),
    (69, 1.5),
    (72, 0.5),
    (74, 1),
    (0, 1),
    (77, 0.75),
    (74, 0.75),
    (70, 0.5),
    (74, 1),
    (77, 1),
    (76, 0.75),
    (72, 0.75),
    (67, 0.5),
    (72, 1),
    (76, 1),
    (74, 0.75),
    (69, 0.75),
    (74, 0.5),
    (77, 1),
    (79, 0.5),
    (77, 0.5),
    (81, 1.5),
    (77, 0.5),
    (74, 1),
    (0, 1),
    (79, 0.75),
    (77, 0.75),
    (74, 0.5),
    (70, 1),
    (74, 1),
    (73, 1.5),
    (76, 0.5),
    (69, 1),
    (0, 1),
]
CHORUS = [
    (70, 1.5),
    (72, 0.5),
    (74, 1.5),
    (77, 0.5),
    (76, 1.5),
    (74, 0.5),
    (72, 1),
    (67, 1),
    (69, 1.5),
    (72, 0.5),
    (77, 1),
    (76, 1),
    (74, 3),
    (0, 1),
    (70, 1.5),
    (74, 0.5),
    (77, 1.5),
    (74, 0.5),
    (79, 1.5),
    (77, 0.5),
    (76, 1),
    (72, 1),
    (74, 1.5),
    (77, 0.5),
    (79, 1),
    (77, 1),
    (76, 2),
    (73, 1),
    (69, 1),
]


def perform(tune, play, beat=BEAT):
    """Lays a tune out; play(note, seconds) gives one note."""
    layers, time = [], 0
    for note, beats in tune:
        if note:
            layers.append((time, play(note, beats * beat * 0.9)))
        time += beats * beat
    return mix(*layers)


def drum_bar(bar):
    hits = [(beat, 0.8 * kick()) for beat in (0, 1.5, 2, 2.75 if bar % 2 else 3.5)]
    hits += [(beat, 0.45 * snare()) for beat in (1, 3)]
    hits += [(n / 4, uniform(0.7, 1) * (0.13, 0.04, 0.1, 0.06)[n % 4] * hat(0.05 if n == 14 else 0.015)) for n in range(16)]
    if bar % 8 == 0:
        hits.append((0, 0.22 * cymbal()))
    if bar % 8 == 7:
        hits += [(3 + n / 4, 0.4 * drum(pitch)) for n, pitch in enumerate((170, 145, 120, 95))]
    return mix(*[(beat * BEAT, hit) for beat, hit in hits])


def bass_bar(root):
    riff = [(root, 0.75), (root, 0.75), (root + 12, 0.5), (root, 0.75), (root + 7, 0.75), (root + 12, 0.5)]
    return 0.4 * perform(riff, bass)


def chord_bar(voicing):
    offbeats = [((beat + 0.5) * BEAT, 0.17 * chord(pluck, voicing, 0.09)) for beat in range(4)]
    return mix(0.15 * chord(strings, voicing, BAR * 1.15), *offbeats)


def arpeggio_bar(voicing):
    return 0.1 * perform([(voicing[n % 3] + 24, 0.5) for n in range(8)], lambda note, _: marimba(note))


@sound("Music/Menu", loop=True, volume=0.45)
def menu():
    rhythm = mix(*[(bar * BAR, mix(drum_bar(bar), bass_bar(root))) for bar, (root, _) in enumerate(HARMONY)])
    backing = mix(
        *[(bar * BAR, chord_bar(voicing)) for bar, (_, voicing) in enumerate(HARMONY)],
        *[(bar * BAR, arpeggio_bar(HARMONY[bar][1])) for bar in range(8, 16)]
    )
    verse = perform(VERSE, lambda note, _: mix(0.3 * pluck(note - 12, 0.35), 0.22 * marimba(note, 0.2)))
    chorus = perform(CHORUS, lambda note, seconds: 0.3 * brass(note, seconds) + 0.2 * brass(note - 12, seconds))
    band = mix(backing, echo(verse, 0.75 * BEAT, 0.25), (8 * BAR, chorus))
    channels = [wrap(mix(rhythm, reverb(band, 1.6, 0.4)), len(HARMONY) * BAR) for _ in range(2)]
    return saturate(np.stack(channels, axis=1), 1.3)


@sound("Music/Victory", volume=0.8)
def victory():
    tune = [(62, 1 / 3), (66, 1 / 3), (69, 1 / 3), (74, 1), (72, 2 / 3), (74, 1 / 3), (76, 1)]
    call = perform(tune, lambda note, seconds: chord(brass, (note - 12, note - 5, note), seconds), beat=0.36)
    beats = [(at, 0.6 * drum(pitch)) for at, pitch in ((0, 73), (0.36, 73), (0.72, 65), (1.08, 82))]
    roll = [(1.08 + n * 0.045, (0.1 + n * 0.03) * snare()) for n in range(8)]
    finale = mix(chord(brass, (50, 62, 69, 74, 78), 1.2), 0.8 * drum(73), 0.35 * cymbal(0.6), 0.3 * bell(86, 0.5), 0.2 * sparkle(1.2))
    return reverb(mix(0.8 * call, *beats, *roll, (1.44, finale)), 1.6, 0.3)


@sound("Music/Defeat", volume=0.7)
def defeat():
    sigh = perform([(69, 1), (67, 1), (65, 1), (64, 1)], lambda note, seconds: chord(brass, (note - 12, note - 3), seconds), 0.33)
    finale = mix(chord(brass, (38, 50, 57, 62), 1.1), 0.5 * chord(strings, (53, 57, 65), 1.6), 0.8 * drum(55))
    return reverb(mix(0.7 * sigh, 0.6 * drum(73), (1.32, finale)), 1.6, 0.35, 2800)
