"""The free ride's tasks: givers on the map for each vehicle, each task ending at a glowing finish.

A giver: where it stands (x, z), the vehicle it serves, and one task or a list to draw from. A task:
its name, the finish (x, z) and its radius, the reward and the text. The finishes stand hidden
until their task starts. The controller's object is the task's target zone, which the arrow
over the vehicle points at.
"""

from .ground import height
from .targets import glow
from .ui import rect, button, call

ROOT = "/FreeRide"
MAP = "/FreeRideTasks"  # apart from the controller, whose object moves to each task's target
GIVER_SIZE = 6

# name: (x, z, vehicle, [tasks]); more than one task: the giver draws one at random.
GIVERS = {
    "TractorYard": (-5, 21, "Traktor", [
        ("To the farmhouse", (0, 44), 5, 80, "Drive the tractor up to the farmhouse.\\nFollow the arrow to the ring.")]),
    "TractorFuel": (-5, -14, "Traktor", [
        ("To the wheat field", (-45, -38), 6, 120, "The wheat field needs looking at.\\nDrive to its edge."),
        ("To the hill field", (-118, -44), 7, 200, "Take the tractor out to the hill field."),
        ("To the turned field", (48, -44), 6, 140, "Drive over to the turned field.")]),
    "TractorRepair": (-35, 12, "Traktor", [
        ("To the station", (10, -118), 8, 250, "A part waits at the train station.\\nDrive down to fetch it.")]),
    "HarvesterYard": (12, 28, "Harvester", [
        ("Harvester to the wheat", (-45, -38), 6, 150, "Bring the harvester to the wheat field.")]),
    "HarvesterLane": (-30, 8, "Harvester", [
        ("Harvester to the turned field", (48, -44), 6, 160, "The turned field is ripe.\\nTake the harvester there."),
        ("Harvester to the hill", (-118, -44), 7, 220, "Climb to the hill field with the harvester.")]),
    "HarvesterGranary": (30, -30, "Harvester", [
        ("To the granary", (72, 50), 6, 180, "Park the harvester at the granary.")]),
    "LoaderYard": (20, 16, "JCB", [
        ("Loader to the barn", (48, 20), 5, 90, "The barn needs the front loader.\\nDrive round to it.")]),
    "LoaderStore": (40, -8, "JCB", [
        ("Loader to the silo", (52, 38), 5, 110, "Bring the loader to the silo."),
        ("Loader to the home store", (20, 36), 5, 100, "The home store has crates to move.\\nDrive there.")]),
    "LoaderVillage": (-30, 0, "JCB", [
        ("Loader to the shop", (-58, 8), 6, 130, "The village shop asked for the loader.")]),
    "MilkYard": (30, 16, "MilkTruck", [
        ("Milk to the dairy", (60, 13), 5, 100, "The dairy is waiting for its truck.\\nDrive to the dairy.")]),
    "MilkLane": (45, -5, "MilkTruck", [
        ("To the milking station", (88, 18), 6, 120, "Collect milk at the milking station."),
        ("Milk to the bakery", (-60, 28), 6, 150, "The bakery ran out of milk.\\nDrive to the village.")]),
    "MilkStation": (15, -20, "MilkTruck", [
        ("Milk to the train", (10, -118), 8, 220, "Milk goes out by train today.\\nDrive to the station.")]),
}

MARKER = [0.25, 1.0, 0.4]


def ground(x, z, above=0.0):
    return [x, round(height(x, z) + above, 3), z]


def finish_name(giver, i):
    return "%sFinish%d" % (giver, i)


def finish_path(giver, i):
    return "%s/Finishes/%s" % (MAP, finish_name(giver, i))


def finish(giver, i, task):
    _, (x, z), r, _, _ = task
    return {"name": finish_name(giver, i), "active": False, "position": ground(x, z), "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2.5, 0], "size": [2 * r, 5, 2 * r]},
        {"type": "FinishMission"}], "children": [
        {"name": "Column", "position": [0, 20, 0], "components": glow("cylinder", 0.22, radius=r, height=40,
                                                                       segments=32)},
        {"name": "Ring", "position": [0, 0.12, 0], "components": glow("cylinder", 0.55, radius=r, height=0.2,
                                                                       segments=32)}]}


def task(giver, i, vehicle, row):
    name, _, r, reward, text = row
    end = finish_path(giver, i)
    return {"position": {"ref": end, "component": "Transform"}, "radius": r, "reward": reward,
            "special_name": name, "description": text, "carType": vehicle,
            "setObjectsActiveForTask": {"objects": [end]}, "setObjectsInactiveAfterTask": {"objects": [end]}}


def marker():
    tint = [{"shader": "Unlit/Color", "color": MARKER + [0.3]}]
    return {"name": "Marker", "active": False, "children": [
        {"name": "Column", "position": [0, 12, 0], "components": [
            {"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": 1.2, "height": 24, "segments": 24}},
            {"type": "MeshRenderer", "materials": tint}]},
        {"name": "Pad", "position": [0, 0.12, 0], "components": [
            {"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": GIVER_SIZE / 2, "height": 0.2,
                                            "segments": 32}},
            {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": MARKER + [0.6]}]}]}]}


def giver(name, x, z, vehicle, rows):
    tasks = [task(name, i, vehicle, row) for i, row in enumerate(rows)]
    component = {"type": "TaskGiver", "task": tasks[0], "activeMarker": "./Marker"}
    if len(tasks) > 1:
        component.update(chooseRandomly=True, randomMissionContainer=tasks)
    return {"name": name, "position": ground(x, z), "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [GIVER_SIZE, 4, GIVER_SIZE]},
        component], "children": [marker()]}


def go_button():
    return button("TaskGoButton", "Go!", rect((0.5, 1), (0.5, 1), (0, -100), (200, 60), (0.5, 1)),
                  [call("/GameManager", "Play", "GameManager"), call("/GameCanvas/TaskGoButton", "SetActive",
                                                                     argument=False)], active=False)


def free_ride():
    finishes = [finish(name, i, row) for name, (_, _, _, rows) in GIVERS.items() for i, row in enumerate(rows)]
    givers = [giver(name, *spec) for name, spec in GIVERS.items()]
    controller = {"name": ROOT[1:], "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 1, "enabled": False},
        {"type": "FreeRideTaskController", "startButton": "/GameCanvas/TaskGoButton"}]}
    tasks = {"name": MAP[1:], "children": [{"name": "Givers", "children": givers},
                                           {"name": "Finishes", "children": finishes}]}
    return [tasks, controller]


def add_free_ride(objects):
    """Adds the free ride's tasks and the task's Go button, and hands the controller to the game
    manager. The givers come before the game manager, which finds them while it is created."""
    at = next(i for i, o in enumerate(objects) if o.get("name") == "GameManager")
    objects[at:at] = free_ride()
    for o in objects:
        if o.get("name") == "GameCanvas":
            o["children"].append(go_button())
        if o.get("name") == "GameManager":
            o["components"][0]["freeRideTaskController"] = ROOT
