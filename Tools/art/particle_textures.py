"""Paints the particle textures into Assets/Effects/Textures. They are white or grey, so effects give them their colour."""

import struct
import zlib
from pathlib import Path

import numpy as np

FOLDER = Path(__file__).resolve().parents[2] / "Assets" / "Effects" / "Textures"
SIZE = 128
SUPERSAMPLING = 4

_AXIS = (np.arange(SIZE * SUPERSAMPLING) + 0.5) / (SIZE * SUPERSAMPLING) * 2 - 1
X, Y = np.meshgrid(_AXIS, -_AXIS)
RADIUS = np.hypot(X, Y)
ANGLE = np.arctan2(X, Y)


def ramp(start, end, value):
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def polygon(corners):
    """The inside of a convex outline given anticlockwise."""
    edges = zip(corners, corners[1:] + corners[:1])
    return np.logical_and.reduce([(bx - ax) * (Y - ay) > (by - ay) * (X - ax) for (ax, ay), (bx, by) in edges])


def billows(softness):
    """A heap of balls, each lit from the upper left."""
    balls = [(0.44 * np.sin(turn), 0.42 * np.cos(turn), 0.38 + 0.07 * np.sin(turn * 2.6)) for turn in np.arange(7) * 0.9]
    shade, alpha = np.full_like(X, 0.8), np.zeros_like(X)
    for x, y, radius in sorted(balls, key=lambda ball: -ball[1]) + [(-0.04, 0.02, 0.5)]:
        cover = ramp(radius + 0.04, radius + 0.04 - softness, np.hypot(X - x, Y - y))
        light = 1 - 0.24 * ramp(0.5, 1.5, np.hypot(X - x + radius * 0.3, Y - y - radius * 0.35) / radius)
        shade += (light - shade) * cover
        alpha = alpha + cover - alpha * cover
    return shade, alpha


def glow():
    return 1, ramp(1, 0, RADIUS) ** 1.8


def dot():
    return 1, ramp(0.95, 0.7, RADIUS)


def smoke():
    return billows(0.34)


def puff():
    return billows(0.04)


def flame():
    height = np.clip((Y + 0.92) / 1.86, 0, 1)
    half_width = 1.55 * np.sqrt(height) * (1 - height) ** 1.15
    inside = half_width - np.abs(X - 0.16 * height * np.sin(height * 7))
    return 0.8 + 0.2 * ramp(0.05, 0.35, inside), ramp(0, 0.14, inside)


def flash():
    spikes = np.abs((ANGLE * 9 / np.pi) % 2 - 1) ** 2
    reach = 0.42 + spikes * (0.44 + 0.12 * np.sin(ANGLE * 4 + 1))
    return 1, np.maximum(ramp(1, 0.55, RADIUS / reach), 0.6 * glow()[1])


def sparkle():
    return 1, np.maximum(ramp(1, 0.85, np.abs(X) ** 0.5 + np.abs(Y) ** 0.5), 0.6 * ramp(0.65, 0, RADIUS) ** 2)


def star():
    fold = np.abs((ANGLE + np.pi / 5) % (2 * np.pi / 5) - np.pi / 5)
    return 1 - 0.15 * ramp(0.2, 0.9, RADIUS), RADIUS * (np.cos(fold) + 2.1 * np.sin(fold)) < 0.95


def ring():
    return 1, ramp(0.97, 0.9, RADIUS) * ramp(0.5, 0.92, RADIUS) ** 2.5


def streak():
    """Fades to both sides along the whole length, for tracers, lasers and trails."""
    return 1, ramp(1, 0.1, np.abs(Y))


def shard():
    outline = polygon([(-0.75, -0.35), (0.1, -0.8), (0.8, -0.2), (0.35, 0.85), (-0.45, 0.5)])
    return np.where(Y > 0.35 * np.abs(X) - 0.1, 1, np.where(X < 0, 0.8, 0.6)), outline


def confetti():
    return np.where(Y > 0.4 * X, 1, 0.85), (np.abs(X) < 0.5) & (np.abs(Y) < 0.85)


def plus():
    long, short = np.maximum(np.abs(X), np.abs(Y)), np.minimum(np.abs(X), np.abs(Y))
    return 1, np.maximum((long < 0.72) & (short < 0.24), 0.7 * glow()[1])


def snowflake():
    fold = np.abs((ANGLE + np.pi / 6) % (np.pi / 3) - np.pi / 6)
    along, across = RADIUS * np.cos(fold), RADIUS * np.sin(fold)
    twigs = (np.abs(along - 0.48 - across) < 0.09) & (across < 0.25)
    return 1, ((across < 0.07) & (along < 0.92)) | twigs | (RADIUS < 0.2)


def write_png(path, shade, alpha):
    layers = np.stack(np.broadcast_arrays(shade, alpha), axis=-1).astype(float)
    pixels = layers.reshape(SIZE, SUPERSAMPLING, SIZE, SUPERSAMPLING, 2).mean(axis=(1, 3))
    rows = b"".join(b"\0" + row.tobytes() for row in np.round(pixels.clip(0, 1) * 255).astype("uint8"))
    chunks = [b"IHDR" + struct.pack(">IIBBBBB", SIZE, SIZE, 8, 4, 0, 0, 0), b"IDAT" + zlib.compress(rows, 9), b"IEND"]
    framed = [struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) for chunk in chunks]
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(framed))


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for paint in (glow, dot, smoke, puff, flame, flash, sparkle, star, ring, streak, shard, confetti, plus, snowflake):
        write_png(FOLDER / f"{paint.__name__.capitalize()}.png", *paint())
