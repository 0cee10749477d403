"""The land: heights with gentle hills, a river valley and a pond around a flat farm yard; the
roads joining the places; where trees and rocks grow; and the splat map that paints grass, dirt
road, tilled soil and gravel on the terrain.

Everything here is a pure function of fixed numbers, so the scene and the pictures come out the
same on every run. height(x, z) reads the very samples the terrain is built from, so objects
placed with it stand on the ground the player drives on.
"""
import math

ORIGIN = (-250.0, -250.0)   # the terrain's corner (x, z)
SIZE = 500.0                # metres along x and z
RESOLUTION = 129            # samples per side
BASE = -10.0                # world height of a sample of 0
SCALE = 40.0                # metres between a sample of 0 and of 1
WATER_LEVEL = -1.2

# The yard and the places around it stay flat: x from, x to, z from, z to.
FLAT = (-100.0, 125.0, -150.0, 85.0)
POND = (-125.0, 65.0, 24.0)          # centre x, z, radius
RIVER_X, RIVER_BEND, RIVER_WAVE = 175.0, 18.0, 45.0

ROADS = [
    [(10, -128), (10, -60), (12, -20), (20, 10), (22, 40)],              # station to the yard
    [(20, 10), (-20, 2), (-50, 14), (-80, 18), (-140, 26), (-240, 40)],   # west, past the shops
    [(20, 10), (60, 4), (100, 8), (150, 18), (240, 40)],                   # east, over the river
    [(-10, 4), (-10, -22), (-30, -35), (-40, -44)],                        # to the field, past the pumps
    [(62, 4), (70, 18)],                                                   # to the dairy
]
ROAD_HALF_WIDTH = 3.5


def smoothstep(a, b, x):
    t = min(1.0, max(0.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def flat_distance(x, z):
    x0, x1, z0, z1 = FLAT
    dx = max(x0 - x, 0.0, x - x1)
    dz = max(z0 - z, 0.0, z - z1)
    return math.hypot(dx, dz)


def segment_distance(px, pz, a, b):
    ax, az = a
    bx, bz = b
    vx, vz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((px - ax) * vx + (pz - az) * vz) / max(vx * vx + vz * vz, 1e-9)))
    return math.hypot(px - (ax + vx * t), pz - (az + vz * t))


def road_distance(x, z):
    return min(segment_distance(x, z, road[i], road[i + 1]) for road in ROADS for i in range(len(road) - 1))


def river_distance(x, z):
    return abs(x - (RIVER_X + RIVER_BEND * math.sin(z / RIVER_WAVE)))


def pond_distance(x, z):
    return math.hypot(x - POND[0], z - POND[1])


# The map ends in a ridge: from EDGE_RIDGE[0] metres out from the middle (along x or z) the ground
# climbs ever steeper, EDGE_RIDGE[1] metres more at the border, too steep to drive up there. It
# still climbs at the border, so from inside the map its crest stands against the sky.
EDGE_RIDGE = (234.0, 12.0)


def edge_ridge(x, z):
    start, rise = EDGE_RIDGE
    t = max(0.0, (max(abs(x), abs(z)) - start) / (SIZE / 2 - start))
    return rise * t * t


def raw_height(x, z):
    hills = (7.0 + 5.0 * math.sin(x / 37.0 + 1.0) * math.cos(z / 43.0) + 3.5 * math.sin((x + z) / 61.0)
             + 2.0 * math.sin(x / 17.0 + 0.5) * math.sin(z / 23.0))
    rim = ((x * x + z * z) / (250.0 * 250.0)) * 10.0   # higher towards the edge of the map
    h = (hills + rim) * smoothstep(0.0, 70.0, flat_distance(x, z))
    # Roads climb the hills gently: the ground near a road is lowered towards a smooth ramp. The
    # higher the hill, the wider the bank, so the side of a road is a slope a vehicle can drive
    # down, never a cliff.
    road = road_distance(x, z)
    bank = max(14.0, ROAD_HALF_WIDTH + 1.0 + 2.2 * h)
    if road < bank:
        h = h * (0.35 + 0.65 * smoothstep(ROAD_HALF_WIDTH + 1.0, bank, road))
    # The river's valley.
    valley = 1.0 - smoothstep(5.0, 55.0, river_distance(x, z))
    if road < 8.0:
        valley *= 0.3   # the east road crosses on a causeway
    h = h * (1.0 - valley) + (-3.0) * valley
    # The pond, a bowl below the water.
    p = pond_distance(x, z)
    if p < POND[2] * 1.6:
        bowl = -3.0 + 3.2 * (p / POND[2]) ** 2
        h = min(h, bowl) if p < POND[2] else h * smoothstep(POND[2], POND[2] * 1.6, p) + bowl * (
            1 - smoothstep(POND[2], POND[2] * 1.6, p))
    # Roads and the river too run into the ridge at the border.
    return h + edge_ridge(x, z)


def _samples():
    out = []
    step = SIZE / (RESOLUTION - 1)
    for iz in range(RESOLUTION):
        for ix in range(RESOLUTION):
            x, z = ORIGIN[0] + ix * step, ORIGIN[1] + iz * step
            out.append(round(min(1.0, max(0.0, (raw_height(x, z) - BASE) / SCALE)), 5))
    return out


SAMPLES = _samples()


def height(x, z):
    """World height of the terrain at (x, z): bilinear between samples, as the engine reads it."""
    u = min(max((x - ORIGIN[0]) / SIZE, 0.0), 1.0) * (RESOLUTION - 1)
    v = min(max((z - ORIGIN[1]) / SIZE, 0.0), 1.0) * (RESOLUTION - 1)
    x0, z0 = min(int(u), RESOLUTION - 2), min(int(v), RESOLUTION - 2)
    fx, fz = u - x0, v - z0

    def s(ix, iz):
        return SAMPLES[iz * RESOLUTION + ix]
    top = s(x0, z0) * (1 - fx) + s(x0 + 1, z0) * fx
    bottom = s(x0, z0 + 1) * (1 - fx) + s(x0 + 1, z0 + 1) * fx
    return BASE + (top * (1 - fz) + bottom * fz) * SCALE


class Random:
    """A small fixed generator (the same numbers everywhere, unlike `random` across versions)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def range(self, a, b):
        return a + (b - a) * self.next()


def is_open_land(x, z, margin=0.0):
    """Somewhere nothing of the farm stands: off the yard, the roads, the water and the field."""
    if flat_distance(x, z) < 8.0 + margin or road_distance(x, z) < ROAD_HALF_WIDTH + 4.0 + margin:
        return False
    if river_distance(x, z) < 14.0 or pond_distance(x, z) < POND[2] + 4.0:
        return False
    return abs(x) < 240 and abs(z) < 240


def scatter_points():
    """Trees in loose groves and alone, and rocks: (model, x, z, rotation)."""
    rnd = Random(20240607)
    out = []
    groves = [(rnd.range(-240, 240), rnd.range(-240, 240)) for _ in range(36)]
    for gx, gz in groves:
        kind = "pine" if rnd.next() < 0.5 else "tree"
        for _ in range(22):
            x, z = gx + rnd.range(-22, 22), gz + rnd.range(-22, 22)
            if is_open_land(x, z):
                out.append((kind, round(x, 2), round(z, 2), round(rnd.range(0, 360), 1)))
    for _ in range(500):
        x, z = rnd.range(-240, 240), rnd.range(-240, 240)
        kind = "rock" if rnd.next() < 0.35 else ("tree" if rnd.next() < 0.6 else "pine")
        if is_open_land(x, z):
            out.append((kind, round(x, 2), round(z, 2), round(rnd.range(0, 360), 1)))
    # Trees line the yard's edges so the horizon is never empty.
    for i in range(60):
        t = i / 60.0
        for x, z in ((FLAT[0] - 14, FLAT[2] + t * (FLAT[3] - FLAT[2])),
                     (FLAT[1] + 14, FLAT[2] + t * (FLAT[3] - FLAT[2]))):
            z += rnd.range(-2, 2)
            if is_open_land(x, z, -8):
                out.append(("tree" if i % 3 else "pine", round(x, 2), round(z, 2), round(rnd.range(0, 360), 1)))
    return out


# ---- the splat map: red grass, green dirt road, blue tilled soil, alpha gravel ----

SPLAT_SIZE = 256


def splat_weights(x, z, field):
    road = road_distance(x, z)
    dirt = 1.0 - smoothstep(ROAD_HALF_WIDTH - 1.0, ROAD_HALF_WIDTH + 0.8, road)
    fx, fz, fw, fd = field
    soil = 0.0
    if abs(x - fx) < fw / 2 + 2 and abs(z - fz) < fd / 2 + 2:
        soil = 1.0 - smoothstep(0.0, 2.0, max(abs(x - fx) - fw / 2, abs(z - fz) - fd / 2, 0.0))
    gravel = 0.0
    if flat_distance(x, z) <= 0.0:
        # The yard between the buildings is gravel, fading out to grass at its edges.
        yard = math.hypot((x - 32) / 48.0, (z - 30) / 34.0)
        gravel = 0.85 * (1.0 - smoothstep(0.6, 1.0, yard))
    shore = 1.0 - smoothstep(2.0, 8.0, min(pond_distance(x, z) - POND[2], river_distance(x, z) - 8.0))
    gravel = max(gravel, shore * 0.8)
    dirt = max(dirt, 0.0)
    rest = max(0.0, 1.0 - dirt - soil)
    gravel *= rest
    grass = max(0.0, 1.0 - dirt - soil - gravel)
    total = grass + dirt + soil + gravel
    return [grass / total, dirt / total, soil / total, gravel / total]


def splat_pixels(field):
    """RGBA rows as a PNG holds them: the top row at the terrain's far edge (maximum z)."""
    rows = []
    for j in reversed(range(SPLAT_SIZE)):
        z = ORIGIN[1] + (j + 0.5) * SIZE / SPLAT_SIZE
        row = bytearray()
        for i in range(SPLAT_SIZE):
            x = ORIGIN[0] + (i + 0.5) * SIZE / SPLAT_SIZE
            row += bytes(int(round(w * 255)) for w in splat_weights(x, z, field))
        rows.append(bytes(row))
    return rows
