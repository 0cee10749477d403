"""The farm's static world: buildings, props, where the fields lie, rescue points, the fall catcher.

PLACES is the one table of where things are. Gameplay code and other scene modules find the
places by these names under /World; keep a place's name and position when you change its look.
Positions are on the ground (y from ground.height); rotations turn the model's front (+z)
clockwise seen from above, in degrees.
"""
import math

from .ground import ORIGIN, SIZE, height, scatter_points
from .billboards import far_tree, is_far
from .shapes import mesh, model, road_sign, solid_model

# name: (model file, x, z, rotation, collider size (w, h, d) or None)
PLACES = {
    "Barn": ("barn", 40, 40, -145, (14, 8, 10)),
    "Dairy": ("dairy_factory", 62, 22, -110, (14, 7, 10)),
    "Garage": ("garage", -20, 30, 117, (10, 5, 8)),
    "FuelStation": ("filling_station", -20, -15, 58, (6, 3.2, 4)),
    "HomeStore": ("home_store", 20, 45, 180, (8, 5, 6)),
    "Silo": ("silo", 52, 48, 0, (6, 12, 6)),
    "Farmhouse": ("farmhouse", 0, 58, 180, (9, 6, 7)),
    "MilkingStation": ("milking_station", 88, 32, -90, (12, 5, 8)),
    "Granary": ("granary", 72, 62, -160, (12, 6, 8)),
    "RepairShop": ("repair_shop", -48, 30, 100, (10, 6, 8)),
    "Shop": ("shop", -72, 8, 90, (10, 5, 8)),
    "Bakery": ("bakery", -72, 28, 90, (8, 5, 7)),
    "TrainStation": ("train_station", 10, -135, 180, (16, 6, 7)),
}

# Open ground: the fields (built by fields.py) and the rescue points.
# name: (x, z of the centre, rotation, box size (x, z)): 600 cells, a turned one, one on the hillside.
FIELDS = {
    "WheatField": (-45, -64, 0, (60, 40)),
    "TurnedField": (48, -62, 25, (40, 28)),
    "HillField": (-120, -60, -10, (30, 24)),
}
# The tilled ground painted on the terrain under the wheat field.
FIELD = {"name": "WheatField", "position": [-40, -60], "size": [40, 30]}
RESCUE_POINTS = [(-15, 25), (-15, -10), (30, 30)]

# Decoration that makes the yard look lived in: (model, x, z, rotation[, a road sign's lettering]).
PROPS = [
    ("hay_bale", 22, 31, 0), ("hay_bale", 23.5, 31, 0), ("hay_bale", 22.7, 32.2, 90),
    ("hay_bale", 48, 28, 20), ("feed_sack", 80, 26, 0), ("feed_sack", 80.8, 26.4, 30),
    ("feed_sack", 80.2, 27.2, 75), ("road_sign", 8, -8, 45, "Fields"),
    ("road_sign", -35, 16, -60, "Village"), ("road_sign", 4, -110, 180, "Station"), ("broken_uaz", -56, 40, 30), ("broken_kraz", -60, 50, 75),
    ("broken_logging_truck", 110, -30, 160), ("rock", -34, -18, 0), ("rock", 65, -5, 40),
]

# Metres beyond which the camera leaves the scenery out (the haze hides it there).
SCENERY_DISTANCE = 190

COWS = [(74 + (i % 3) * 2.5, 26 + (i // 3) * 3.0, 40 * i) for i in range(6)]


# Small things the camera leaves out sooner than the rest (the "Props" layer, world_props.py).
SMALL_PROPS = {"hay_bale", "feed_sack", "cow"}


def prop(kind, position, rotation, name, label=None):
    if kind == "road_sign":
        return road_sign(position, rotation, name, label)
    return solid_model(kind, position, rotation, name=name, **({"layer": "Props"} if kind in SMALL_PROPS else {}))


def place(name, file, x, z, rotation, collider=None):
    extra = {}
    if collider:
        w, h, d = collider
        extra["components"] = [{"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, d]}]
    return model(file, (x, round(height(x, z), 3), z), rotation, name=name, **extra)


def fence_line(name, start, end):
    """Fence pieces (4 m each) along a straight line."""
    (x0, z0), (x1, z1) = start, end
    length = math.hypot(x1 - x0, z1 - z0)
    count = max(1, int(length // 4))
    angle = round(math.degrees(math.atan2(z1 - z0, x1 - x0)), 2)
    pieces = []
    for i in range(count):
        t = (i + 0.5) / count
        x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
        # Solid: a vehicle stops at it instead of driving through.
        pieces.append(model("fence", (round(x, 2), round(height(x, z), 3), round(z, 2)), -angle,
                            name="%s%d" % (name, i), components=[
                                {"type": "BoxCollider", "center": [0, 0.6, 0],
                                 "size": [round(length / count, 2), 1.2, 0.3]}]))
    return pieces


def nature():
    """Trees and rocks scattered over the land outside the yard and the roads, on the "Scenery"
    layer, which the camera stops drawing where the haze has all but hidden it; the trees far off
    the roads are cards that turn to the camera (billboards.py)."""
    objects = []
    for i, (kind, x, z, rot) in enumerate(scatter_points()):
        position, name = (x, round(height(x, z) - 0.1, 3), z), "%s%d" % (kind, i)
        if kind != "rock" and is_far(x, z):
            objects.append(far_tree(kind, position, name, "Scenery"))
        else:
            objects.append(solid_model(kind, position, rot, name=name, layer="Scenery"))
    return objects


def map_edge():
    """Walls standing just inside the terrain's border, behind the edge ridge's crest: nothing
    drives or rolls off the map, and the chase camera stays on it too."""
    half, middle = SIZE / 2, (ORIGIN[0] + SIZE / 2, ORIGIN[1] + SIZE / 2)
    walls = []
    for name, (dx, dz), (w, d) in (("North", (0, 1), (SIZE, 2)), ("South", (0, -1), (SIZE, 2)),
                                   ("East", (1, 0), (2, SIZE)), ("West", (-1, 0), (2, SIZE))):
        x, z = middle[0] + dx * (half - 1), middle[1] + dz * (half - 1)
        walls.append({"name": "Edge" + name, "position": [x, 0, z], "components": [
            {"type": "BoxCollider", "center": [0, 20, 0], "size": [w, 80, d]}]})
    return {"name": "MapEdge", "children": walls}


def world():
    buildings = [place(name, *spec) for name, spec in PLACES.items()]
    rescue = {"name": "ResPoints", "children": [
        {"name": "ResPoint%d" % i, "position": [x, round(height(x, z) + 2, 3), z]}
        for i, (x, z) in enumerate(RESCUE_POINTS)]}
    # Anything that falls off the world sets off a rescue of the player's vehicle.
    fall_catcher = {"name": "FallCatcher", "position": [0, -30, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2000, 4, 2000]}, {"type": "ResetCar"}]}
    props = [prop(kind, (x, round(height(x, z), 3), z), rot, "%s%d" % (kind, i), *label)
             for i, (kind, x, z, rot, *label) in enumerate(PROPS)]
    cows = [solid_model("cow", (x, round(height(x, z), 3), z), rot, name="Cow%d" % i, layer="Props")
            for i, (x, z, rot) in enumerate(COWS)]
    fences = (fence_line("FenceNorth", (-30, 70), (100, 70)) + fence_line("FenceEast", (100, 70), (100, -10)))
    decoration = {"name": "Decoration", "children": props + cows + fences}
    return buildings + [rescue, fall_catcher, map_edge(), decoration, {"name": "Nature", "children": nature()}]
