"""Small things of the world that look after themselves: the farm gate and the station's barrier
that open for the player, the target ring that hides while the player stands in it, the task
givers' portraits, and the camera's view distances by day and by night."""
import math

from .ground import height
from .ui import ICONS, rect
from .traffic import TRAFFIC_DISTANCE, layer_number
from .world import SCENERY_DISTANCE

WOOD, POST, RED, WHITE = [0.72, 0.55, 0.34, 1], [0.42, 0.3, 0.2, 1], [0.8, 0.12, 0.1, 1], [0.95, 0.95, 0.95, 1]

# A vehicle this far along the road from a barrier opens it: the arm is up before it arrives.
REACH = 22
# name: (x, z of the middle of the road, the road's heading in degrees from +z, kind, what opens it)
BARRIERS = {
    "FarmGate": (66.5, 11.8, 29.7, "gate", ["Player"]),
    "StationBarrier": (10, -104, 0, "boom", ["Player", "TrafficCar"]),
}
ROAD_WIDTH = 7.6

# Metres beyond which the camera leaves a layer out, by day and by night (when the dark hides the
# far scenery sooner and the lamps make each frame dearer); other layers reach the far plane.
VIEW_DISTANCES = {"Traffic": (TRAFFIC_DISTANCE, 140), "Scenery": (SCENERY_DISTANCE, 140), "Props": (110, 80)}
FAR_PLANE = (800, 600)

PORTRAITS = ["portrait_%d" % i for i in range(6)]


def _part(name, position, size, color, rotation=None):
    o = {"name": name, "position": list(position), "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "box", "size": list(size)}},
        {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": color}]}]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


def _post(name, x, h):
    post = _part(name, (x, h / 2, 0), (0.36, h, 0.36), POST)
    post["components"].append({"type": "BoxCollider", "size": [0.36, h, 0.36]})
    return post


def _gate_leaf(length):
    """A wooden five-bar gate hung at its left end, reaching `length` along +x."""
    bars = [_part("Bar%d" % i, (length / 2, 0.3 + i * 0.24, 0), (length, 0.13, 0.07), WOOD) for i in range(5)]
    uprights = [_part("Upright%d" % i, (x, 0.78, 0), (0.14, 1.2, 0.09), WOOD) for i, x in
                enumerate((0.07, length / 2, length - 0.07))]
    angle = math.degrees(math.atan2(1.0, length / 2))
    braces = [_part("Brace", (length / 4, 0.75, 0.05), (math.hypot(length / 2, 1.0), 0.1, 0.05), WOOD, (0, 0, angle))]
    return bars + uprights + braces


def _boom(length):
    """A red and white boom hung at its left end, reaching `length` along +x."""
    stripes = 8
    return [_part("Stripe%d" % i, ((i + 0.5) * length / stripes, 0, 0), (length / stripes, 0.16, 0.16),
                  RED if i % 2 == 0 else WHITE) for i in range(stripes)]


def barrier(name, x, z, heading, kind, opens_for):
    """The barrier across the road at (x, z): a post each side, the arm on a hinge by the left one,
    and the trigger along the road where a vehicle opens it. The arm is on the "Barriers" layer,
    which the autopilot drives through (it opens ahead of it)."""
    half = ROAD_WIDTH / 2
    length = ROAD_WIDTH - 0.2
    if kind == "gate":  # swings away from the one coming up the road, to lie along its side
        hinge_y, parts, centre_y, thickness, opened, post = 0, _gate_leaf(length), 0.8, (1.3, 0.15), [0, -90, 0], 1.7
    else:  # lifts
        hinge_y, parts, centre_y, thickness, opened, post = 1.0, _boom(length), 0, (0.16, 0.16), [0, 0, 80], 1.1
    arm = {"name": "Hinge", "layer": "Barriers", "position": [-half + 0.1, hinge_y, 0], "components": [
        {"type": "Rigidbody", "isKinematic": True},
        {"type": "BoxCollider", "center": [length / 2, centre_y, 0], "size": [length, *thickness]}],
        "children": [{"name": "Arm", "layer": "Barriers", "children": parts}]}
    posts = [_post("LeftPost", -half - 0.1, post), _post("RightPost", half + 0.1, post)]
    return {"name": name, "position": [x, round(height(x, z), 3), z], "rotation": [0, heading, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [ROAD_WIDTH + 16, 4, 2 * REACH]},
        {"type": "OpenCloseBarrier", "arm": {"ref": "./Hinge", "component": "Transform"},
         "openAngles": opened, "swingSeconds": 1.2, "openFor": opens_for}],
        "children": posts + [arm]}


def barriers():
    return {"name": "Barriers", "children": [barrier(name, *row) for name, row in BARRIERS.items()]}


def portrait():
    """The task giver's face at the left of the task's window, a new one each time the window shows."""
    return {"name": "Portrait", "components": [
        rect((0, 0.5), (0, 0.5), (6, 0), (76, 76), (0, 0.5)),
        {"type": "Image", "sprite": ICONS + PORTRAITS[0] + ".png", "preserveAspect": True, "raycastTarget": False},
        {"type": "ChangeNPCImage", "npcVariants": [ICONS + p + ".png" for p in PORTRAITS]}]}


def view_distances(night):
    distances = [0] * (max(layer_number(n) for n in VIEW_DISTANCES) + 1)
    for layer, (day_metres, night_metres) in VIEW_DISTANCES.items():
        distances[layer_number(layer)] = night_metres if night else day_metres
    return distances


def cull_distances():
    return {"type": "CullDistances", "distances": view_distances(False), "nightDistances": view_distances(True),
            "farClipPlane": FAR_PLANE[0], "nightFarClipPlane": FAR_PLANE[1], "dnc": "/DayNight"}


def world_props(scene):
    scene.add(barriers())
    scene.attach("/GameCanvas/TaskPanel", portrait())
    scene.fit("/MainCamera", cull_distances())
    # The level's ring hides while the vehicle stands in it: the zone is the level's own (radius
    # 1, scaled to the task's like the ring).
    scene.fit("/TaskController/TargetMarker/Ring", {"type": "SphereCollider", "isTrigger": True, "radius": 1},
              {"type": "PlayerCloseToTarget"})
