#!/usr/bin/python3
"""Draws the interface's icons into Assets/Icons and its theme into Assets/UI."""

import inspect
from pathlib import Path

import brand
import chests
import combat
import controls
import rewards
import slots
import theme
import victory_path

ASSETS = Path(__file__).resolve().parents[3] / "Assets"
ICON_SIZE = 128  # Canvas units.
OUTLINE, DROP = 2.5, 3.5  # Added round every icon, on top of its parts' own lines.


def finish(drawing):
    margin = OUTLINE + 1
    fitted = drawing.fitted(margin + DROP / 2, margin, ICON_SIZE - margin - DROP / 2, ICON_SIZE - margin - DROP)
    return fitted.outlined(OUTLINE, DROP).svg(ICON_SIZE, ICON_SIZE)


def icons():
    for module in (controls, rewards, combat, slots):
        for name, draw in inspect.getmembers(module, inspect.isfunction):
            if draw.__module__ == module.__name__ and not name.startswith("_"):
                yield name, finish(draw())
    for name, drawing in chests.drawings():
        yield name, finish(drawing)
    for name, drawing in chests.crate_drawings():
        yield name, finish(drawing)
    yield from theme.lights()
    yield from brand.sprites()


def write(folder, sprites):
    (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    for name, text in sprites:
        (ASSETS / folder / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    write("Icons", icons())
    write("UI", theme.sprites())
    write("UI/VictoryPath", victory_path.sprites())
