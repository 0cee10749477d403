#!/usr/bin/env python3
"""Writes the HUD's icons to scenes/textures/icons/ as 64 x 64 PNGs with soft edges: a coin, a
fuel can, a wrench (wear), a speedometer, a tractor, a lamp, a tow hook (rescue), an arrow (next
vehicle), a plus coin (earn), the gauge pieces (a bar and a dial), and the task givers' portraits.

    scripts/scenes/make_icons.py              # writes scenes/textures/icons/
    scripts/scenes/make_icons.py --check DIR  # writes into DIR instead (for the test)

Shapes are signed-distance functions sampled 4 x 4 times per pixel, so the edges are smooth at
any size the canvas scales them to.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_terrain_textures import png  # noqa: E402

SIZE = 64


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2


def box(x0, y0, x1, y1, r=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def segment(ax, ay, bx, by, w):
    def d(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(x - (ax + vx * t), y - (ay + vy * t)) - w / 2
    return d


def polygon(points):
    def d(x, y):
        inside = False
        best = 1e9
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            best = min(best, segment(ax, ay, bx, by, 0)(x, y))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def draw(layers):
    """Layers of (shape, rgba), later ones on top; coordinates in 0..64 with y down."""
    rows = []
    for j in range(SIZE):
        row = bytearray()
        for i in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(4):
                for si in range(4):
                    x, y = i + (si + 0.5) / 4, j + (sj + 0.5) / 4
                    c = [0.0, 0.0, 0.0, 0.0]
                    for shape, color in layers:
                        if shape(x, y) <= 0:
                            a = color[3]
                            c = [color[k] * a + c[k] * (1 - a) for k in range(3)] + [a + c[3] * (1 - a)]
                    for k in range(3):
                        acc[k] += c[k]
                    acc[3] += c[3]
            a = acc[3] / 16
            rgb = [acc[k] / 16 / a if a > 0 else 0 for k in range(3)]
            row += bytes(int(round(min(1, max(0, v)) * 255)) for v in rgb + [a])
        rows.append(bytes(row))
    return rows


OUTLINE = (0.08, 0.08, 0.08, 1)
WHITE = (1, 1, 1, 1)


def coin():
    gold, dark = (1.0, 0.8, 0.2, 1), (0.8, 0.55, 0.05, 1)
    return [(circle(32, 32, 28), OUTLINE), (circle(32, 32, 25), dark), (circle(32, 32, 20), gold),
            (union(box(29, 18, 35, 46, 2), box(24, 22, 40, 27, 2), box(24, 37, 40, 42, 2)), dark)]


def fuel():
    red = (0.9, 0.25, 0.15, 1)
    can = polygon([(14, 16), (40, 16), (50, 26), (50, 58), (14, 58)])
    return [(union(can, segment(40, 10, 52, 6, 5)), OUTLINE),
            (polygon([(17, 19), (39, 19), (47, 27), (47, 55), (17, 55)]), red),
            (box(20, 8, 34, 16, 2), OUTLINE),
            (segment(22, 28, 40, 46, 4), WHITE), (segment(40, 28, 22, 46, 4), WHITE)]


def wrench():
    grey = (0.85, 0.87, 0.9, 1)
    head = minus(circle(20, 20, 13), union(box(16, 2, 24, 20), circle(20, 20, 5)))
    shape = union(head, segment(26, 26, 52, 52, 10))
    return [(shape, OUTLINE), (minus(union(minus(circle(20, 20, 10.5), union(box(17.5, 2, 22.5, 20),
                                                                               circle(20, 20, 6.5))),
                                         segment(26, 26, 52, 52, 6)), circle(52, 52, 1)), grey)]


def speedometer():
    return [(circle(32, 36, 27), OUTLINE), (circle(32, 36, 24), (0.2, 0.22, 0.25, 1)),
            (ring(32, 36, 19, 3), WHITE), (box(8, 42, 56, 64), (0, 0, 0, 0)),
            (segment(32, 36, 46, 22, 4), (1, 0.45, 0.1, 1)), (circle(32, 36, 4), WHITE)]


def tractor():
    green = (0.2, 0.6, 0.2, 1)
    return [(union(box(8, 26, 46, 44, 2), box(22, 10, 40, 30, 2), circle(18, 48, 12), circle(48, 50, 9)),
             OUTLINE),
            (box(11, 29, 43, 41, 1), green), (box(25, 13, 37, 27, 1), (0.6, 0.8, 0.95, 1)),
            (circle(18, 48, 9), (0.15, 0.15, 0.15, 1)), (circle(18, 48, 4), (0.95, 0.8, 0.1, 1)),
            (circle(48, 50, 6), (0.15, 0.15, 0.15, 1)), (circle(48, 50, 2.5), (0.95, 0.8, 0.1, 1))]


def lamp():
    yellow = (1, 0.9, 0.35, 1)
    rays = union(*[segment(32 + math.cos(a) * 20, 28 + math.sin(a) * 20, 32 + math.cos(a) * 28,
                           28 + math.sin(a) * 28, 4) for a in (math.pi * k / 4 for k in range(-4, 1))])
    return [(union(circle(32, 28, 15), box(25, 38, 39, 54, 2)), OUTLINE), (circle(32, 28, 12), yellow),
            (box(28, 40, 36, 51, 1), (0.7, 0.7, 0.72, 1)), (rays, yellow)]


def hook():
    grey = (0.85, 0.85, 0.88, 1)
    shape = union(segment(32, 6, 32, 30, 6), minus(ring(32, 40, 13, 7), box(19, 26, 32, 40)),
                  segment(19, 40, 15, 34, 7))
    return [(shape, (0.9, 0.3, 0.2, 1)), (box(24, 4, 40, 12, 2), grey)]


def arrow():
    return [(polygon([(10, 24), (36, 24), (36, 10), (58, 32), (36, 54), (36, 40), (10, 40)]), OUTLINE),
            (polygon([(14, 28), (40, 28), (40, 19), (52, 32), (40, 45), (40, 36), (14, 36)]), WHITE)]


def earn():
    return coin()[:3] + [(union(box(29, 16, 35, 48, 1.5), box(16, 29, 48, 35, 1.5)), (0.8, 0.55, 0.05, 1))]


def bar():
    """A plain rounded bar the gauges tint and fill."""
    return [(box(1, 20, 63, 44, 8), WHITE)]


def dial():
    """A thick three-quarter ring for the speedometer's radial fill."""
    return [(ring(32, 32, 26, 9), WHITE)]


def camera():
    grey, lens = (0.85, 0.87, 0.9, 1), (0.3, 0.55, 0.8, 1)
    return [(union(box(6, 20, 58, 52, 5), box(22, 12, 40, 22, 2)), OUTLINE), (box(9, 23, 55, 49, 3), grey),
            (circle(32, 36, 11), OUTLINE), (circle(32, 36, 8), lens), (box(45, 26, 51, 30, 1), OUTLINE)]


def steering_wheel():
    """The on-screen wheel: a rim, three spokes and a hub, its top marked so a turn shows."""
    dark, grey = (0.15, 0.15, 0.17, 1), (0.55, 0.57, 0.6, 1)
    spokes = union(segment(32, 32, 32, 58, 6), segment(32, 32, 8, 26, 6), segment(32, 32, 56, 26, 6))
    return [(ring(32, 32, 28, 7), OUTLINE), (ring(32, 32, 27, 5), dark), (spokes, dark),
            (circle(32, 32, 8), grey), (box(29, 2, 35, 9, 1), (0.95, 0.6, 0.1, 1))]


def pedal():
    """A foot pedal with its ribs, tinted by the widget (green gas, red brake)."""
    ribs = union(*[box(18, y, 46, y + 3, 1) for y in (14, 24, 34, 44)])
    return [(box(12, 6, 52, 58, 6), WHITE), (ribs, (0.55, 0.55, 0.55, 1))]


def horn():
    body = polygon([(4, 24), (16, 24), (40, 10), (40, 54), (16, 40), (4, 40)])
    waves = union(minus(ring(36, 32, 12, 3), box(0, 0, 42, 64)), minus(ring(36, 32, 20, 3), box(0, 0, 46, 64)))
    return [(body, OUTLINE), (polygon([(7, 27), (17, 27), (37, 15), (37, 49), (17, 37), (7, 37)]),
                              (1, 0.85, 0.25, 1)), (waves, WHITE)]


def stick_base():
    """The walking joystick's base: a ring the knob moves within."""
    return [(ring(32, 32, 28, 4), (1, 1, 1, 0.8)), (circle(32, 32, 25), (0, 0, 0, 0.25))]


def stick_knob():
    return [(circle(32, 32, 26), OUTLINE), (circle(32, 32, 23), (0.92, 0.92, 0.95, 1))]


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def face(skin, hair, shirt, back, top="short", chin=None, hat=None):
    """A task giver's portrait: head and shoulders over a coloured ground. `top` is the hair
    ("short", "long", "bald"), `chin` a "beard" or a "moustache", `hat` a "cap", "straw" or "scarf"."""
    shade = tuple(c * 0.82 for c in skin[:3]) + (1,)
    dark, lips = (0.12, 0.1, 0.1, 1), (0.6, 0.25, 0.22, 1)
    layers = [(box(0, 0, 64, 64, 9), back), (ellipse(32, 68, 27, 17), shirt),
              (minus(ellipse(32, 68, 27, 17), ellipse(32, 56, 7, 10)), shirt), (box(27, 40, 37, 54, 3), shade)]
    if top == "long":
        layers.append((union(ellipse(32, 36, 18, 22), box(14, 34, 50, 54, 4)), hair))
    layers += [(circle(17, 34, 4), shade), (circle(47, 34, 4), shade), (ellipse(32, 32, 15, 18), skin)]
    if top in ("short", "long"):
        layers.append((minus(ellipse(32, 29, 16, 17), union(box(0, 27, 64, 64), ellipse(32, 33, 13, 10))), hair))
    layers += [(circle(26, 32, 1.9), dark), (circle(38, 32, 1.9), dark),
               (segment(23, 27.5, 29, 27, 1.6), hair if top != "bald" else shade),
               (segment(35, 27, 41, 27.5, 1.6), hair if top != "bald" else shade),
               (segment(32, 33, 31, 38.5, 2.2), shade),
               (minus(ring(32, 38.5, 5.5, 1.8), box(0, 0, 64, 41.5)), lips)]
    if chin == "beard":
        layers.append((minus(ellipse(32, 41, 15.5, 10), union(box(0, 0, 64, 38), ellipse(32, 43, 5, 2.6))), hair))
    if chin == "moustache":
        layers.append((union(segment(27, 40.5, 31, 39.8, 2.4), segment(33, 39.8, 37, 40.5, 2.4)), hair))
    if hat == "cap":
        crown = minus(ellipse(32, 24, 17, 12), box(0, 24, 64, 64))
        layers += [(crown, (0.2, 0.35, 0.7, 1)), (box(15, 22, 54, 26, 2), (0.15, 0.27, 0.55, 1))]
    if hat == "straw":
        layers += [(ellipse(32, 22, 26, 5), (0.85, 0.72, 0.4, 1)), (box(21, 7, 43, 22, 5), (0.9, 0.78, 0.45, 1)),
                   (box(21, 16, 43, 19), (0.55, 0.2, 0.15, 1))]
    if hat == "scarf":
        layers.append((minus(union(ellipse(32, 30, 19, 22), box(13, 30, 51, 50, 5)),
                             union(ellipse(32, 34, 14.5, 17), box(0, 50, 64, 64))), (0.75, 0.2, 0.25, 1)))
    return layers


# The task givers' faces: (skin, hair, shirt, ground, hair style, chin, hat).
PORTRAITS = [
    ((0.93, 0.76, 0.62, 1), (0.35, 0.22, 0.12, 1), (0.25, 0.45, 0.25, 1), (0.62, 0.78, 0.9, 1), "short", None, "cap"),
    ((0.87, 0.67, 0.52, 1), (0.6, 0.6, 0.6, 1), (0.55, 0.3, 0.2, 1), (0.85, 0.8, 0.55, 1), "bald", "beard", None),
    ((0.95, 0.8, 0.68, 1), (0.85, 0.65, 0.3, 1), (0.3, 0.4, 0.7, 1), (0.7, 0.85, 0.65, 1), "long", None, None),
    ((0.62, 0.44, 0.32, 1), (0.1, 0.08, 0.07, 1), (0.75, 0.6, 0.2, 1), (0.8, 0.65, 0.75, 1), "short", "moustache",
     "straw"),
    ((0.9, 0.72, 0.58, 1), (0.45, 0.3, 0.2, 1), (0.35, 0.35, 0.4, 1), (0.9, 0.7, 0.55, 1), "long", None, "scarf"),
    ((0.78, 0.58, 0.44, 1), (0.2, 0.15, 0.1, 1), (0.6, 0.2, 0.2, 1), (0.6, 0.7, 0.85, 1), "short", "beard", None),
]
PORTRAIT_NAMES = ["portrait_%d" % i for i in range(len(PORTRAITS))]


ICONS = {"camera": camera, "stick_base": stick_base, "stick_knob": stick_knob, "steering_wheel": steering_wheel, "pedal": pedal, "horn": horn, "coin": coin, "fuel": fuel, "wrench": wrench, "speedometer": speedometer, "tractor": tractor,
         "lamp": lamp, "hook": hook, "arrow": arrow, "earn": earn, "bar": bar, "dial": dial}
ICONS.update({name: (lambda row=row: face(*row)) for name, row in zip(PORTRAIT_NAMES, PORTRAITS)})


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "scenes", "textures", "icons")
    if len(argv) > 2 and argv[1] == "--check":
        out = argv[2]
    os.makedirs(out, exist_ok=True)
    for name, layers in sorted(ICONS.items()):
        png(os.path.join(out, name + ".png"), SIZE, SIZE, draw(layers()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
