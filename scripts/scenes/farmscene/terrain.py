"""The terrain, the water lying on it, the sky, the sun and the air (heights and paint come from
ground.py; the pictures from scripts/scenes/make_terrain_textures.py)."""
import math

from .ground import (BASE, ORIGIN, POND, RESOLUTION, RIVER_BEND, RIVER_WAVE, RIVER_X, SAMPLES, SCALE, SIZE,
                     WATER_LEVEL, height)

TEXTURES = "scenes/textures/terrain/"


def environment():
    """A clear summer day: blue sky fading to a pale horizon, a light haze over the distance."""
    return {"name": "Environment", "components": [
        {"type": "RenderSettings", "ambientLight": [0.62, 0.68, 0.78], "fog": True,
         "fogColor": [0.78, 0.85, 0.92], "fogMode": "Exponential", "fogDensity": 0.003,
         "skybox": {"shader": "Skybox/Procedural",
                    "colors": {"_SkyTint": [0.32, 0.55, 0.9], "_GroundColor": [0.45, 0.5, 0.4]}}}]}


# The water's surface is a grid whose vertices carry the depth of water under them (their alpha:
# 0 for a metre above the surface to 1 for 4 m under it), which the water's look colours by and
# fades into the bank with. Cells wholly over dry ground are left out.
WATER_DEPTH_RANGE = (-1.0, 4.0)
RIVER_WATER_WIDTH = 48.0


def _depth_alpha(x, z):
    low, high = WATER_DEPTH_RANGE
    return round(min(1.0, max(0.0, (WATER_LEVEL - height(x, z) - low) / (high - low))), 3)


def water_surface(center, yaw, width, length, cells_x, cells_z):
    """The surface of a piece of water `width` by `length` turned `yaw` degrees, as its mesh."""
    a = math.radians(yaw)
    right, forward = (math.cos(a), -math.sin(a)), (math.sin(a), math.cos(a))
    vertices, colors, index, triangles = [], [], {}, []

    def local(i, j):
        return -width / 2 + width * i / cells_x, -length / 2 + length * j / cells_z

    def world(i, j):
        lx, lz = local(i, j)
        return center[0] + lx * right[0] + lz * forward[0], center[1] + lx * right[1] + lz * forward[1]

    def vertex(i, j):
        if (i, j) not in index:
            index[(i, j)] = len(vertices)
            lx, lz = local(i, j)
            vertices.append([round(lx, 2), 0, round(lz, 2)])
            colors.append([1, 1, 1, _depth_alpha(*world(i, j))])
        return index[(i, j)]

    dry = -WATER_DEPTH_RANGE[0] / (WATER_DEPTH_RANGE[1] - WATER_DEPTH_RANGE[0])  # the alpha at the surface
    for i in range(cells_x):
        for j in range(cells_z):
            corners = [(i, j), (i + 1, j), (i, j + 1), (i + 1, j + 1)]
            if all(_depth_alpha(*world(*k)) <= dry for k in corners):
                continue
            v0, v1, v2, v3 = (vertex(*k) for k in corners)
            triangles += [v0, v2, v1, v1, v2, v3]  # wound so the faces look up
    return [{"type": "MeshFilter", "mesh": {"vertices": vertices, "triangles": triangles, "colors": colors}},
            {"type": "MeshRenderer", "materials": [{"shader": "Farm/Water", "color": [1, 1, 1, 1],
                                                    "renderQueue": 3000}]}]


def water():
    side = POND[2] * 2.4
    pieces = [{"name": "Pond", "position": [POND[0], WATER_LEVEL, POND[1]],
               "components": water_surface(POND[:2], 0, side, side, 29, 29)}]
    # Where a vehicle that drives in is pulled out: the same rectangles as the water's planes.
    areas = [{"center": [POND[0], POND[1]], "halfSize": [POND[2] * 1.2, POND[2] * 1.2], "yaw": 0, "round": True}]
    # The river in straight pieces following its bends, as wide as its valley lies under the water.
    step, width = 25.0, RIVER_WATER_WIDTH
    z = ORIGIN[1]
    i = 0
    while z < ORIGIN[1] + SIZE:
        z1 = z + step
        x0 = RIVER_X + RIVER_BEND * math.sin(z / RIVER_WAVE)
        x1 = RIVER_X + RIVER_BEND * math.sin(z1 / RIVER_WAVE)
        angle = round(math.degrees(math.atan2(x1 - x0, z1 - z)), 2)
        length = math.hypot(x1 - x0, z1 - z) + 2.0
        middle = (round((x0 + x1) / 2, 2), round(z + step / 2, 2))
        pieces.append({"name": "River%d" % i, "position": [middle[0], WATER_LEVEL, middle[1]],
                       "rotation": [0, angle, 0],
                       "components": water_surface(middle, angle, width, round(length, 2), 16, 9)})
        areas.append({"center": [round((x0 + x1) / 2, 2), round(z + step / 2, 2)], "halfSize": [width / 2, round(length / 2, 2)],
                      "yaw": angle})
        z = z1
        i += 1
    return {"name": "Water", "components": [{"type": "WaterRescue", "surface": WATER_LEVEL, "areas": areas}],
            "children": pieces}


def ground():
    return {"name": "Ground", "layer": "Terrain", "position": [ORIGIN[0], BASE, ORIGIN[1]], "components": [
        {"type": "Terrain", "terrainData": {"heightmapResolution": RESOLUTION, "size": [SIZE, SCALE, SIZE],
                                            "source": "Heights", "heights": SAMPLES},
         "splatMap": TEXTURES + "splat.png",
         "layerTextures": [TEXTURES + name + ".png" for name in ("grass", "dirt", "soil", "gravel")],
         "layerTileSize": 6},
        {"type": "TerrainCollider"}]}
