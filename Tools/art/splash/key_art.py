#!/usr/bin/python3
"""Photographs KeyArt.json with the game's own renderer, for the splash screen. Build kestrane-drive first."""

import shlex
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
SIZE = (1440, 1920)
OVERSAMPLING = 1.5


def photograph(template, path):
    one_line = " ".join(line for line in template.splitlines() if not line.startswith("//"))
    commands = f"show {shlex.quote(one_line)}\nwait 1\nscreenshot {shlex.quote(str(path))}\n"
    size = "x".join(str(round(side * OVERSAMPLING)) for side in SIZE)
    subprocess.run([ROOT / "build/release/kestrane-drive", "--scene", "Empty", "--size", size], input=commands, text=True, check=True)


def main():
    with tempfile.TemporaryDirectory() as folder:
        shot = Path(folder) / "shot.png"
        photograph((HERE / "KeyArt.json").read_text(), shot)
        Image.open(shot).convert("RGB").resize(SIZE, Image.LANCZOS).save(ROOT / "Assets/UI/KeyArt.jpg", quality=88)


if __name__ == "__main__":
    main()
