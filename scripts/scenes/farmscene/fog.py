"""The map fog: the grid over the whole terrain on the main camera, and a unit on every vehicle of
the player's that clears it around itself. Buildings and the scenery (trees, rocks) block the
view; the vehicles and their loads do not."""

from .ground import ORIGIN, SIZE

FOG_RESOLUTION = 256        # cells per side: 2 m cells over the map
FOG_MAP_SIZE = 512.0        # a little over the terrain, so its edge is never the grid's frame
SIGHT_RADIUS = 40.0         # metres a vehicle sees around itself
SIGHT_HEIGHT = 2.5          # the eye above the vehicle's origin: low walls and kerbs do not block it
SIGHT_BLOCKERS = (1 << 0) | (1 << 14)   # buildings (Default) and the scenery


def fog_of_war():
    centre = [ORIGIN[0] + SIZE / 2, ORIGIN[1] + SIZE / 2]
    return {"type": "FogOfWar", "mapResolution": FOG_RESOLUTION, "mapSize": FOG_MAP_SIZE, "mapOffset": centre,
            "fogColor": [0.62, 0.66, 0.72, 1], "partialFogAmount": 0.45, "fieldOfViewPenetration": 2,
            "initOnStart": True}


def fog_eye():
    return {"name": "FogEye", "position": [0, SIGHT_HEIGHT, 0], "components": [
        {"type": "FogOfWarUnit", "radius": SIGHT_RADIUS, "lineOfSightMask": SIGHT_BLOCKERS}]}


def is_player_vehicle(o):
    return o.get("tag") == "Player" and any(c.get("type") == "VehicleController" for c in o.get("components", []))


def add_fog(scene):
    """Puts the fog on the main camera and an eye on each of the player's vehicles."""
    scene.fit("/MainCamera", fog_of_war())
    for o in scene.objects:
        if is_player_vehicle(o):
            scene.attach("/" + o["name"], fog_eye())
