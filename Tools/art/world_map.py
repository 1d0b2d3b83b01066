#!/usr/bin/env python3
"""Draws the search screen's map and lists where countries lie: world_map.py PATH/TO/world-atlas/countries-110m.json

The outlines are Natural Earth's (public domain), as the npm package world-atlas ships them.
"""

import json
import sys
from itertools import accumulate
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "Assets"
ISO_CODES = Path("/usr/share/iso-codes/json/iso_3166-1.json")
UNITS_PER_DEGREE = 3


def outer_rings(topology, geometry):
    """Each of a country's land masses, as (longitude, latitude) points that never jump across the date line."""
    (sx, sy), (tx, ty) = topology["transform"]["scale"], topology["transform"]["translate"]
    for polygon in geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]:
        ring = []
        for index in polygon[0]:
            arc = list(accumulate(topology["arcs"][max(index, ~index)], lambda a, b: (a[0] + b[0], a[1] + b[1])))
            ring += [(x * sx + tx, y * sy + ty) for x, y in (arc if index >= 0 else reversed(arc))]
        straddles = max(x for x, _ in ring) - min(x for x, _ in ring) > 300
        yield [(x % 360 if straddles else x, y) for x, y in ring]


def area_and_centre(ring):
    edges = [(a, b, a[0] * b[1] - b[0] * a[1]) for a, b in zip(ring, ring[1:] + ring[:1])]
    area = sum(cross for _, _, cross in edges) or 1e-9
    return abs(area), *(sum((a[axis] + b[axis]) * cross for a, b, cross in edges) / (3 * area) for axis in (0, 1))


def outline(ring):
    return "M" + " ".join(f"{(x + 180) * UNITS_PER_DEGREE:.1f},{(90 - y) * UNITS_PER_DEGREE:.1f}" for x, y in ring) + "Z"


def main(atlas):
    topology = json.loads(Path(atlas).read_text())
    codes = {country["numeric"]: country["alpha_2"] for country in json.loads(ISO_CODES.read_text())["3166-1"]}
    paths, rows = [], ["latitude,longitude,name,code"]
    for geometry in topology["objects"]["countries"]["geometries"]:
        code, rings = codes.get(geometry.get("id")), list(outer_rings(topology, geometry))
        if code == "AQ":
            continue
        paths.append(f'<path d="{"".join(map(outline, rings))}"/>')
        _, longitude, latitude = max(map(area_and_centre, rings))
        if code:
            rows.append(f"{latitude:.2f},{longitude:.2f},{geometry['properties']['name']},{code}")

    size = f'width="{360 * UNITS_PER_DEGREE}" height="{180 * UNITS_PER_DEGREE}"'
    land = f'<g fill="#4F9BFF" stroke="#27408B" stroke-width="0.8" stroke-linejoin="round">{"".join(paths)}</g>'
    (ASSETS / "UI/WorldMap.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{land}</svg>\n')
    (ASSETS / "countries.csv").write_text("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
