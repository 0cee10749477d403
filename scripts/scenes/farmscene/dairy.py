"""The dairy farm's life: the pasture the cows walk on, their waypoint loops round the barn and the
cows themselves; the feed-and-milk chain: the feeders in front of the barn with their feeder area,
the milking station, the feed mixer the tractor tows and the milk truck's load on the HUD.

The pasture is an invisible ground mesh that follows the terrain around the barn, with holes where
buildings stand; the navigation mesh is built from it alone, so the cows' paths never cross a wall.
"""
import math

from .ground import height
from .shapes import mesh, model
from .world import PLACES

PASTURE_CELL = 2.0


def _barn_front(ahead, aside=0.0):
    """A point in front of the barn (towards the yard), `ahead` metres from its centre."""
    _, x, z, rotation, _ = PLACES["Barn"]
    r = math.radians(rotation)
    return (round(x + math.sin(r) * ahead + math.cos(r) * aside, 2),
            round(z + math.cos(r) * ahead - math.sin(r) * aside, 2), rotation)


# The feeders stand along the barn's front wall; the tractor brings the mixer to the area before them.
FEEDERS = [_barn_front(6.2, aside) for aside in (-3.2, 0.0, 3.2)]
FEEDER_AREA_SIZE = (12, 5, 8)
FEEDER_AREA = _barn_front(6.2 + 1.0 + FEEDER_AREA_SIZE[2] / 2) + ([("road_sign", -7, 3, "Feeders")],)
# Where the feed mixer waits: by the yard, a short drive from the loader's bales and sack.
MIXER_PLACE = (14, 15, 0)
# Buildings the cows walk round: (place, clearance radius in metres from its centre).
OBSTACLES = [("Barn", 9.5), ("Silo", 5.0), ("HomeStore", 6.0), ("Dairy", 9.5)]
# Open ground they keep off: the feeder area, where the tractor drives in.
KEEP_OFF = [(FEEDER_AREA[0], FEEDER_AREA[1], 7.5)]
# Two loops round the barn: (radius, waypoint count, first angle in degrees, cows on it).
LOOPS = [(13.0, 8, 10.0, 4), (18.0, 10, 0.0, 4)]


def _centre(place):
    _, x, z, _, _ = PLACES[place]
    return x, z


def _clear(x, z, margin=0.0):
    return all(math.hypot(x - cx, z - cz) > r + margin
               for cx, cz, r in [(*_centre(p), r) for p, r in OBSTACLES] + KEEP_OFF)


def _bounds():
    bx, bz = _centre("Barn")
    reach = max(r for r, _, _, _ in LOOPS) + 6
    return bx - reach, bz - reach, int(2 * reach / PASTURE_CELL)


def pasture_mesh():
    """Ground cells whose four corners are all clear of the buildings, at the terrain's height."""
    x0, z0, n = _bounds()
    vertices, index, triangles = [], {}, []

    def vertex(i, j):
        if (i, j) not in index:
            x, z = x0 + i * PASTURE_CELL, z0 + j * PASTURE_CELL
            index[(i, j)] = len(vertices)
            vertices.append([round(x, 3), round(height(x, z), 3), round(z, 3)])
        return index[(i, j)]

    for i in range(n):
        for j in range(n):
            corners = [(i, j), (i + 1, j), (i, j + 1), (i + 1, j + 1)]
            if not all(_clear(x0 + a * PASTURE_CELL, z0 + b * PASTURE_CELL) for a, b in corners):
                continue
            a, b, c, d = (vertex(*k) for k in corners)
            # Wound so the faces look up.
            triangles += [a, c, b, b, c, d]
    return {"vertices": vertices, "triangles": triangles}


def loop_points(radius, count, first):
    bx, bz = _centre("Barn")
    points = []
    for k in range(count):
        a = math.radians(first + 360.0 * k / count)
        x, z = bx + radius * math.cos(a), bz + radius * math.sin(a)
        if _clear(x, z, margin=2.0):
            points.append((round(x, 2), round(z, 2)))
    return points


def cow(name, x, z, loop_path, waypoint_names):
    return {"name": name, "position": [x, round(height(x, z) + 0.05, 3), z],
            "model": "models/cow.glb",
            "components": [
                {"type": "CharacterController", "center": [0, 0.8, 0], "radius": 0.55, "height": 1.5,
                 "stepOffset": 0.3},
                {"type": "Cow", "stoppingDistance": 1.5, "Speed": 1.2,
                 "wayPoints": ["%s/%s" % (loop_path, w) for w in waypoint_names]}]}


def dairy():
    """Objects under /World/DairyFarm."""
    loops, cows = [], []
    for li, (radius, count, first, herd) in enumerate(LOOPS):
        points = loop_points(radius, count, first)
        name = "CowLoop%d" % li
        path = "/World/DairyFarm/%s" % name
        names = ["Waypoint%d" % k for k in range(len(points))]
        loops.append({"name": name, "children": [
            {"name": n, "position": [x, round(height(x, z) + 1, 3), z], "components": [{"type": "CowWaypoint"}]}
            for n, (x, z) in zip(names, points)]})
        for c in range(herd):
            start = (c * len(points)) // herd
            x, z = points[start]
            order = names[start + 1:] + names[:start + 1]
            cows.append(cow("Cow%d" % len(cows), x, z, path, order))
    pasture = {"name": "Pasture", "components": [
        {"type": "NavMeshSurface", "collectObjects": "Children",
         "settings": {"agentRadius": 0.6, "cellSize": 0.3, "cellHeight": 0.1}}],
        "children": [{"name": "PastureGround", "components": [{"type": "MeshFilter", "mesh": pasture_mesh()}]}]}
    return [{"name": "DairyFarm", "children": [pasture] + loops + [{"name": "Cows", "children": cows}]
             + [feeders(), milk_station()]}]


FEED = [0.78, 0.7, 0.3]
FEEDERS_PATH = "/World/DairyFarm/Feeders"


def sign(y, size=0.35, largest_scale=None):
    """A percentage sign that keeps turning to the camera; `largest_scale` limits how much it grows
    far off, for signs that stand close together."""
    indicator = {"type": "FillingIndicator"}
    if largest_scale:
        indicator["largestScale"] = largest_scale
    return {"name": "Sign", "position": [0, y, 0], "components": [
        {"type": "TextMesh", "text": "0%", "characterSize": size, "fontSize": 48, "anchor": "MiddleCenter",
         "color": [1, 1, 0.6, 1]}, indicator]}


def feeder_refs():
    return [{"ref": "%s/Feeder%d" % (FEEDERS_PATH, i), "component": "CowFeeder"} for i in range(len(FEEDERS))]


def feeders():
    """Long troughs; the first child of each is the feed it shows once full."""
    def trough(i, x, z, rotation):
        return {"name": "Feeder%d" % i, "position": [x, round(height(x, z), 3), z], "rotation": [0, rotation, 0],
                "components": [{"type": "BoxCollider", "center": [0, 0.4, 0], "size": [2.8, 0.8, 0.9]},
                               {"type": "CowFeeder", "indicator": {"ref": "./Sign", "component": "TextMesh"}}],
                "children": [
                    {"name": "Feed", "active": False, "position": [0, 0.72, 0],
                     "components": mesh("box", FEED, size=[2.5, 0.18, 0.6])},
                    {"name": "Trough", "position": [0, 0.35, 0],
                     "components": mesh("box", [0.45, 0.3, 0.18], size=[2.8, 0.7, 0.9])},
                    # The troughs stand 3.2 m apart: their signs keep clear of each other from afar.
                    sign(2.2, largest_scale=1.0)]}
    return {"name": "Feeders", "children": [trough(i, *f) for i, f in enumerate(FEEDERS)]}


def milk_station():
    """The milking machine of the milking station, with its sign over the roof."""
    _, x, z, rotation, _ = PLACES["MilkingStation"]
    return {"name": "MilkStation", "position": [x, round(height(x, z), 3), z], "rotation": [0, rotation, 0],
            "components": [{"type": "MilkStation", "cowFeeders": feeder_refs(),
                            "indicator": {"ref": "./Sign", "component": "TextMesh"}}],
            "children": [sign(7.0, 0.6)]}


def feed_mixer():
    """The feed mixer, a trailer the tractor couples like the others: bales and the sack dropped
    into its tub go in, and the feed inside shows at 30, 60 and 100 %."""
    from . import cargo
    cargo.TRAILER_PLACES["Mixer"] = MIXER_PLACE
    levels = [{"name": name, "active": False, "position": [0, y, 0],
               "components": mesh("cylinder", FEED, radius=r, height=0.12, segments=16)}
              for name, y, r in (("LowerLevel", 0.75, 0.95), ("MiddleLevel", 1.15, 1.05), ("UpperLevel", 1.6, 1.15))]
    loading = {"name": "LoadingArea", "position": [0, 2.3, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 1.4, 2.6]},
        {"type": "UploadArea", "instrument": {"ref": "/Mixer", "component": "TraktorInstrument"}}]}
    kuhn = {"type": "KUHN", "indicator": {"ref": "./FillingSign", "component": "TextMesh"},
            "cowFeeders": feeder_refs(),
            "lowerLevel": {"ref": "./LowerLevel", "component": "Transform"},
            "MiddleLevel": {"ref": "./MiddleLevel", "component": "Transform"},
            "upperLevel": {"ref": "./UpperLevel", "component": "Transform"}}
    mixer = cargo.trailer("Mixer", "feed_mixer", 2.8, (2.0, 1.5, 2.8), 1.05, [kuhn],
                          levels + [loading, cargo.percentage_sign(3.3)])
    for c in mixer["components"]:
        if c.get("component") == "TraktorInstrument":
            c["type"] = "Mixer"
    return mixer


def fit_dairy(scene):
    """The dairy's buildings in the world and the feed mixer; the milk truck carries its load,
    shown on its HUD panel; the fields controller couples the mixer."""
    scene.attach("/World", *dairy())
    scene.fit("/PlayerMilkTruck", {"type": "MilkTruck"})
    scene.link("/GameManager", "GameManager", containerMilkTruckText={
        "ref": "/GameCanvas/MilkTruckGUI/ContainerPercentage/Value", "component": "Text"})
    scene.extend("/FieldsController", "FieldsController", "instrumentTransforms",
                 {"ref": "/Mixer", "component": "Transform"})
    scene.add(feed_mixer())
