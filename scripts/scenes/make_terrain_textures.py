#!/usr/bin/env python3
"""Writes the terrain's pictures to scenes/textures/terrain/: four tiling ground textures (grass,
dirt road, tilled soil, gravel) and the splat map that says where each lies.

    scripts/scenes/make_terrain_textures.py              # writes scenes/textures/terrain/
    scripts/scenes/make_terrain_textures.py --check DIR  # writes into DIR instead (for the test)
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from farmscene.ground import Random, splat_pixels  # noqa: E402
from farmscene.world import FIELD  # noqa: E402

TILE = 128


def png(path, width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def value_noise(seed, cells):
    """Tiling noise: a grid of random values, smoothly blended, wrapping at the edges."""
    rnd = Random(seed)
    grid = [[rnd.next() for _ in range(cells)] for _ in range(cells)]

    def at(u, v):
        x, y = u * cells, v * cells
        x0, y0 = int(math.floor(x)) % cells, int(math.floor(y)) % cells
        fx, fy = x - math.floor(x), y - math.floor(y)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        top = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        bottom = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return top * (1 - fy) + bottom * fy
    return at


def texture(seed, base, dark, light, grain=0.5, stripes=0.0):
    coarse, fine, speck = value_noise(seed, 8), value_noise(seed + 1, 32), Random(seed + 2)
    rows = []
    for j in range(TILE):
        row = bytearray()
        for i in range(TILE):
            u, v = i / TILE, j / TILE
            n = 0.55 * coarse(u, v) + 0.45 * fine(u, v)
            if stripes:
                n = n * (1 - stripes) + stripes * (0.5 + 0.5 * math.sin(v * 2 * math.pi * 8))
            n += (speck.next() - 0.5) * grain
            t = min(1.0, max(0.0, n))
            c = [dark[k] + (light[k] - dark[k]) * t for k in range(3)]
            c = [0.5 * c[k] + 0.5 * base[k] for k in range(3)]
            row += bytes(int(round(min(1.0, max(0.0, x)) * 255)) for x in c) + b"\xff"
        rows.append(bytes(row))
    return rows


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "scenes", "textures", "terrain")
    if len(argv) > 2 and argv[1] == "--check":
        out = argv[2]
    os.makedirs(out, exist_ok=True)
    png(os.path.join(out, "grass.png"), TILE, TILE,
        texture(11, (0.36, 0.55, 0.22), (0.26, 0.44, 0.16), (0.5, 0.66, 0.28), grain=0.35))
    png(os.path.join(out, "dirt.png"), TILE, TILE,
        texture(23, (0.55, 0.44, 0.3), (0.42, 0.33, 0.22), (0.66, 0.55, 0.4), grain=0.3))
    png(os.path.join(out, "soil.png"), TILE, TILE,
        texture(37, (0.4, 0.28, 0.18), (0.28, 0.19, 0.12), (0.5, 0.36, 0.24), grain=0.2, stripes=0.5))
    png(os.path.join(out, "gravel.png"), TILE, TILE,
        texture(41, (0.52, 0.5, 0.46), (0.38, 0.36, 0.34), (0.66, 0.64, 0.6), grain=0.7))
    field = (FIELD["position"][0], FIELD["position"][1], FIELD["size"][0], FIELD["size"][1])
    from farmscene.ground import SPLAT_SIZE  # noqa: E402
    png(os.path.join(out, "splat.png"), SPLAT_SIZE, SPLAT_SIZE, splat_pixels(field))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
