#!/usr/bin/env python3
"""Writes the skies of the day-night cycle to scenes/textures/sky/: dawn and dusk (a warm band
low over the horizon, brightest to one side), the day (blue with fair-weather clouds) and the
starry night; and the pool of light a street lamp throws on the ground (white, its alpha fading
from the middle out). Each sky is the upper half of the sky: across it the compass round, from its
bottom row (the horizon) to its top row (the zenith), evenly in the sine of the height
(the sky program reads the view direction's upward part as it is).

    scripts/scenes/make_sky_textures.py              # writes scenes/textures/sky/
    scripts/scenes/make_sky_textures.py --check DIR  # writes into DIR instead (for the test)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from farmscene.ground import Random  # noqa: E402
from make_terrain_textures import png, value_noise  # noqa: E402


def mix(a, b, t):
    return [a[k] + (b[k] - a[k]) * t for k in range(3)]


def byte(x):
    return int(round(min(1.0, max(0.0, x)) * 255))


def height_of(j, height):
    """Row j (0 on top) as the height above the horizon, 0..1 of a right angle."""
    return math.asin(1.0 - (j + 0.5) / height) / (math.pi / 2)


def paint(width, height, colour_at):
    """Rows of the picture, colour_at(u round the compass 0..1, h above the horizon 0..1)."""
    rows = []
    for j in range(height):
        h = height_of(j, height)
        row = bytearray()
        for i in range(width):
            c = colour_at(i / width, h)
            row += bytes((byte(c[0]), byte(c[1]), byte(c[2]), 255))
        rows.append(bytes(row))
    return rows


def dawn_dusk(width=512, height=128):
    horizon, low, top = (1.0, 0.62, 0.36), (0.86, 0.52, 0.5), (0.3, 0.32, 0.56)

    def colour_at(u, h):
        base = mix(mix(horizon, low, min(1.0, h * 4)), top, max(0.0, (h - 0.25) / 0.75) ** 0.8)
        # The glow of the low sun, on one side of the compass.
        glow = max(0.0, math.cos((u - 0.5) * 2 * math.pi)) ** 3 * max(0.0, 1 - h * 2.5)
        return mix(base, (1.0, 0.85, 0.55), glow * 0.8)
    return paint(width, height, colour_at)


def day(width=512, height=128):
    horizon, top = (0.78, 0.86, 0.95), (0.3, 0.52, 0.88)
    clouds = value_noise(71, 8)
    fine = value_noise(72, 32)

    def colour_at(u, h):
        # Clouds squashed towards the horizon, thin near the zenith.
        v = min(0.999, h ** 0.5)
        n = 0.7 * clouds(u, v) + 0.3 * fine(u, v * 2 % 1)
        cover = max(0.0, min(1.0, (n - 0.55) * 4)) * (1 - h * 0.6)
        return mix(mix(horizon, top, h ** 0.6), (0.97, 0.97, 0.98), cover * 0.85)
    return paint(width, height, colour_at)


def night(width=2048, height=512):
    horizon, top = (0.1, 0.12, 0.3), (0.02, 0.03, 0.1)
    rows = []
    for j in range(height):
        c = mix(horizon, top, height_of(j, height) ** 0.5)
        rows.append(bytearray(bytes((byte(c[0]), byte(c[1]), byte(c[2]), 255)) * width))
    rnd = Random(97)
    for _ in range(2600):
        # Rows even in the sine of the height are even over the sky.
        j, i = int(rnd.next() * height), int(rnd.next() * width)
        bright = 0.35 + 0.65 * rnd.next() ** 3
        warm = rnd.next()
        star = (bright, bright * (0.92 + 0.08 * warm), bright * (1.0 - 0.15 * warm))
        # The few bright ones a little larger.
        spots = [(0, 0, 1.0)] + ([(1, 0, 0.4), (-1, 0, 0.4), (0, 1, 0.4), (0, -1, 0.4)] if bright > 0.8 else [])
        for di, dj, share in spots:
            x, y = (i + di) % width, min(height - 1, max(0, j + dj))
            at = x * 4
            for k in range(3):
                rows[y][at + k] = max(rows[y][at + k], byte(star[k] * share))
    return [bytes(r) for r in rows]


def lamp_pool(size=64):
    rows = []
    for j in range(size):
        row = bytearray()
        for i in range(size):
            r = math.hypot((i + 0.5) / size * 2 - 1, (j + 0.5) / size * 2 - 1)
            row += bytes((255, 255, 255, byte(max(0.0, 1 - r) ** 1.1)))
        rows.append(bytes(row))
    return rows


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "scenes", "textures", "sky")
    if len(argv) > 2 and argv[1] == "--check":
        out = argv[2]
    os.makedirs(out, exist_ok=True)
    for name, (rows, width) in {"dawn_dusk": (dawn_dusk(), 512), "day": (day(), 512),
                                "night": (night(), 2048), "lamp_pool": (lamp_pool(), 64)}.items():
        png(os.path.join(out, name + ".png"), width, len(rows), rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
