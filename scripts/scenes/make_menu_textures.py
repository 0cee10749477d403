#!/usr/bin/env python3
"""Writes the menu's pictures into scenes/textures/menu/: the level tiles, the lock and the coin.

Drawn from distance functions with soft edges, so they stay clean when the UI scales them.
Run: scripts/scenes/make_menu_textures.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scenes", "textures", "menu")


def write_png(path, size, pixel):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            r, g, b, a = pixel((x + 0.5) / size, (y + 0.5) / size)
            row += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b, a))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def rounded_box(x, y, half, radius):
    qx, qy = abs(x - 0.5) - half + radius, abs(y - 0.5) - half + radius
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius


def cover(d, soft=0.012):
    return max(0.0, min(1.0, 0.5 - d / soft))


def tile(top, bottom, rim):
    def pixel(x, y):
        d = rounded_box(x, y, 0.46, 0.14)
        inside = cover(d)
        edge = cover(abs(d + 0.03) - 0.025)
        t = y
        c = [top[i] * (1 - t) + bottom[i] * t for i in range(3)]
        c = [c[i] * (1 - edge) + rim[i] * edge for i in range(3)]
        return (*c, inside)
    return pixel


def star(x, y):
    a = math.atan2(y - 0.5, x - 0.5)
    r = math.hypot(x - 0.5, y - 0.5)
    spike = 0.2 + 0.09 * math.cos(5 * a)
    return r - spike


def level_open(x, y):
    r, g, b, a = tile((1.0, 0.86, 0.3), (0.85, 0.55, 0.05), (1.0, 0.97, 0.8))(x, y)
    glow = cover(abs(star(x, y)) - 0.02, 0.04) * 0.45
    return (min(1, r + glow), min(1, g + glow), min(1, b + glow), a)


def lock(x, y):
    body = rounded_box(x, y - 0.14, 0.26, 0.06)  # lower body
    ring = abs(math.hypot(x - 0.5, (y - 0.36) * 1.1) - 0.17) - 0.05
    ring = max(ring, y - 0.42)  # only the upper arc and its legs above the body
    hole = math.hypot(x - 0.5, y - 0.62) - 0.06
    shape = min(body, ring)
    a = cover(shape) * (1 - cover(hole))
    return (1, 1, 1, a)


def coin(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    a = cover(d - 0.46)
    inner = cover(abs(d - 0.33) - 0.03)
    shade = 0.9 - 0.25 * (y - 0.5)
    r, g, b = 1.0 * shade, 0.8 * shade, 0.2 * shade
    return (r * (1 - inner * 0.3), g * (1 - inner * 0.3), b, a)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "level_tile.png"), 96, tile((0.35, 0.75, 0.3), (0.12, 0.45, 0.15), (0.7, 0.95, 0.6)))
    write_png(os.path.join(OUT, "level_open.png"), 96, level_open)
    write_png(os.path.join(OUT, "level_locked.png"), 96, tile((0.4, 0.42, 0.45), (0.22, 0.23, 0.26), (0.55, 0.57, 0.6)))
    write_png(os.path.join(OUT, "lock.png"), 64, lock)
    write_png(os.path.join(OUT, "coin.png"), 64, coin)
    write_png(os.path.join(OUT, "panel.png"), 64, tile((1, 1, 1), (0.85, 0.85, 0.85), (1, 1, 1)))
