"""The terrain, the water lying on it, the sky, the sun and the air (heights and paint come from
ground.py; the pictures from scripts/scenes/make_terrain_textures.py)."""
import math

from .ground import (BASE, ORIGIN, POND, RESOLUTION, RIVER_BEND, RIVER_WAVE, RIVER_X, SAMPLES, SCALE, SIZE,
                     WATER_LEVEL)
from .shapes import mesh

WATER = [0.22, 0.42, 0.55, 0.85]
TEXTURES = "scenes/textures/terrain/"


def environment():
    """A clear summer day: blue sky fading to a pale horizon, a light haze over the distance."""
    return {"name": "Environment", "components": [
        {"type": "RenderSettings", "ambientLight": [0.62, 0.68, 0.78], "fog": True,
         "fogColor": [0.78, 0.85, 0.92], "fogMode": "Exponential", "fogDensity": 0.003,
         "skybox": {"shader": "Skybox/Procedural",
                    "colors": {"_SkyTint": [0.32, 0.55, 0.9], "_GroundColor": [0.45, 0.5, 0.4]}}}]}


def water():
    pieces = [{"name": "Pond", "position": [POND[0], WATER_LEVEL, POND[1]],
               "components": mesh("plane", WATER, width=POND[2] * 2.4, depth=POND[2] * 2.4)}]
    # Where a vehicle that drives in is pulled out: the same rectangles as the water's planes.
    areas = [{"center": [POND[0], POND[1]], "halfSize": [POND[2] * 1.2, POND[2] * 1.2], "yaw": 0, "round": True}]
    # The river in straight pieces following its bends.
    step = 25.0
    z = ORIGIN[1]
    i = 0
    while z < ORIGIN[1] + SIZE:
        z1 = z + step
        x0 = RIVER_X + RIVER_BEND * math.sin(z / RIVER_WAVE)
        x1 = RIVER_X + RIVER_BEND * math.sin(z1 / RIVER_WAVE)
        angle = round(math.degrees(math.atan2(x1 - x0, z1 - z)), 2)
        length = math.hypot(x1 - x0, z1 - z) + 2.0
        pieces.append({"name": "River%d" % i, "position": [round((x0 + x1) / 2, 2), WATER_LEVEL, round(z + step / 2, 2)],
                       "rotation": [0, angle, 0],
                       "components": mesh("plane", WATER, width=22, depth=round(length, 2))})
        areas.append({"center": [round((x0 + x1) / 2, 2), round(z + step / 2, 2)], "halfSize": [11, round(length / 2, 2)],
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
