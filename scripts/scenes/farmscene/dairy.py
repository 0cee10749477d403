"""The dairy farm's life: the pasture the cows walk on, their waypoint loops round the barn and the
cows themselves.

The pasture is an invisible ground mesh that follows the terrain around the barn, with holes where
buildings stand; the navigation mesh is built from it alone, so the cows' paths never cross a wall.
"""
import math

from .ground import height
from .world import PLACES

PASTURE_CELL = 2.0
# Buildings the cows walk round: (place, clearance radius in metres from its centre).
OBSTACLES = [("Barn", 9.5), ("Silo", 5.0), ("HomeStore", 6.0), ("Dairy", 9.5)]
# Two loops round the barn: (radius, waypoint count, first angle in degrees, cows on it).
LOOPS = [(13.0, 8, 10.0, 4), (18.0, 10, 0.0, 4)]


def _centre(place):
    _, x, z, _, _ = PLACES[place]
    return x, z


def _clear(x, z, margin=0.0):
    return all(math.hypot(x - cx, z - cz) > r + margin
               for cx, cz, r in ((*_centre(p), r) for p, r in OBSTACLES))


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
    return [{"name": "DairyFarm", "children": [pasture] + loops + [{"name": "Cows", "children": cows}]}]
