#!/usr/bin/python3
"""Renders the game's sounds into Assets/Sounds and measures the encoded files.

    Tools/sound/build.py [PREFIX]...    e.g. Weapons, or UI/Click; everything when none is given

Fails when a decoded clip reaches full scale or a loop jumps at its seam.
"""

import json
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

import ambience, combat, interface, music  # Importing them fills the catalogue.
import synth
from catalogue import SOUNDS

ASSETS = Path(__file__).resolve().parents[2] / "Assets"
PEAK = 0.8  #: Leaves room for the encoder's overshoot.
SILENCE = 0.002  #: A tail below this fraction of the peak is cut.
FULL_SCALE = 32767


def master(take, loop):
    if loop:
        return synth.normalised(take - take.mean(axis=0), PEAK)
    take = synth.normalised(synth.high_pass(take, 28))
    end = np.flatnonzero(np.abs(take) > SILENCE)[-1]
    return synth.normalised(synth.fade(take[:end], 0.0003, 0.02), PEAK)


def encode(take, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = [
        "oggenc",
        "--quiet",
        "--raw",
        f"--raw-chan={take.ndim}",
        f"--raw-rate={synth.RATE}",
        "--quality=3",
        "--serial=1",
        f"--output={path}",
        "-",
    ]
    subprocess.run(command, input=(take * FULL_SCALE).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / FULL_SCALE


def seam(clip):
    """The step from a loop's last sample to its first, against the largest step within 50 ms of it."""
    reach = synth.samples(0.05)
    nearby = max(np.abs(np.diff(part, axis=0)).max() for part in (clip[:reach], clip[-reach:]))
    return np.abs(clip[0] - clip[-1]).max() / nearby


def measure(name, clip, loop):
    """Prints a clip's figures and says whether they are acceptable."""
    peak, level = np.abs(clip).max(), np.sqrt(np.mean(clip**2))
    jump = seam(clip) if loop else 0
    print(
        f"{name:40} {len(clip) / synth.RATE:5.2f} s  peak {20 * np.log10(peak):5.1f} dB  "
        f"rms {20 * np.log10(level):5.1f} dB" + (f"  seam {jump:.2f}" if loop else "")
    )
    return peak < 0.99 and jump <= 1


def build(sound):
    """Writes a sound's clips and its asset; returns the clips that failed their measurement."""
    faulty = []
    for name in sound.clip_paths():
        synth.seed(zlib.crc32(name.encode()))
        take = master(sound.render(), sound.loop)
        encode(take, ASSETS / name)
        if not measure(name, decode(ASSETS / name, take.ndim), sound.loop):
            faulty.append(name)
    fields = ",\n".join(f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in sound.asset().items())
    (ASSETS / "Sounds" / f"{sound.path}.json").write_text(f"{{\n{fields}\n}}\n")
    return faulty


def main(prefixes):
    faulty = [name for sound in SOUNDS if sound.path.startswith(tuple(prefixes) or "") for name in build(sound)]
    if faulty:
        sys.exit("Clipped or clicking: " + ", ".join(faulty))


if __name__ == "__main__":
    main(sys.argv[1:])
