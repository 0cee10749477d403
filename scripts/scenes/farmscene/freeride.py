"""The free ride's tasks: givers on the map for each vehicle, each task ending at a glowing finish.

A giver: where it stands (x, z), the vehicle it serves, and one task or a list to draw from. A task:
its name, the finish (x, z) and its radius, the reward and the text. The finishes stand hidden
until their task starts. The controller's object is the task's target zone, which the arrow
over the vehicle points at.
"""

from .ground import height
from .targets import glow
from .ui import rect, button, call, with_key

ROOT = "/FreeRide"
MAP = "/FreeRideTasks"  # apart from the controller, whose object moves to each task's target
GIVER_SIZE = 6

LOGGING = ["/PlayerLoggingVehicle", "/Winch", "/LoggingCanvas"]
TOWING = ["/PlayerTowTruck", "/BrokenUAZ", "/TowCanvas"]
YARD = "/EvacuationYard"

# name: (x, z, vehicle, [tasks]); more than one task: the giver draws one at random.
# A task: (name, finish, radius, reward, text[, extra]).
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
    # The forest and the village. A task may hand the player another vehicle (the logging vehicle,
    # the tow truck: LevelVehicle), which starts at `start` and goes when the task ends; a tow
    # task ends at the yard instead of a finish of its own.
    "ForestTimber": (-86, 8, "Traktor", [
        ("Timber haul", (-64, 22), 6, 260, "Take the logging vehicle and haul its logs\\nto the ring by the bakery."
         " A log on the ground is lost!", dict(switch=LOGGING, start=(-90, -8, 90)))]),
    "ForestLoader": (-96, 16, "JCB", [
        ("Loader home from the forest", (20, 36), 5, 160, "Bring the loader home to the farm's store."),
        ("Loader to the pond field", (48, -44), 6, 170, "Drive the loader over to the turned field.")]),
    "VillageTow": (-62, 16, "MilkTruck", [
        ("Tow the UAZ", None, 8, 300, "A UAZ broke down by the village. Take the tow truck,\\nback the fork under it,"
         " TOW MODE, ATTACH, and tow it to the yard.", dict(switch=TOWING, start=(-30, 10, 90), target=YARD))]),
    "VillageBakery": (-62, 36, "Harvester", [
        ("Harvester to the wheat", (-45, -38), 6, 170, "The wheat field waits for the harvester.\\nDrive there from the village.")]),
}

MARKER = [0.25, 1.0, 0.4]


def ground(x, z, above=0.0):
    return [x, round(height(x, z) + above, 3), z]


def finish_name(giver, i):
    return "%sFinish%d" % (giver, i)


def finish_path(giver, i):
    return "%s/Finishes/%s" % (MAP, finish_name(giver, i))


def extra(row):
    return row[5] if len(row) > 5 else {}


def start_path(giver, i):
    return "%s/Starts/%sStart%d" % (MAP, giver, i)


def start_place(giver, i, row):
    x, z, heading = extra(row)["start"]
    return {"name": "%sStart%d" % (giver, i), "position": ground(x, z, 1.2), "rotation": [0, heading, 0]}


def finish(giver, i, task):
    _, (x, z), r, _, _ = task[:5]
    return {"name": finish_name(giver, i), "active": False, "position": ground(x, z), "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2.5, 0], "size": [2 * r, 5, 2 * r]},
        {"type": "FinishMission"}], "children": [
        {"name": "Column", "position": [0, 20, 0], "components": glow("cylinder", 0.22, radius=r, height=40,
                                                                       segments=32)},
        {"name": "Ring", "position": [0, 0.12, 0], "components": glow("cylinder", 0.55, radius=r, height=0.2,
                                                                       segments=32)}]}


def task(giver, i, vehicle, row):
    name, _, r, reward, text = row[:5]
    more = extra(row)
    target = more.get("target")
    end = target or finish_path(giver, i)
    switched = ([] if target else [end]) + more.get("switch", [])
    t = {"position": {"ref": end, "component": "Transform"}, "radius": r, "reward": reward,
         "special_name": name, "description": text, "carType": vehicle,
         "setObjectsActiveForTask": {"objects": switched}, "setObjectsInactiveAfterTask": {"objects": switched}}
    if "start" in more:
        t["startPosition"] = {"ref": start_path(giver, i), "component": "Transform"}
    return t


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
    return with_key(button("TaskGoButton", "Go!", rect((0.5, 1), (0.5, 1), (0, -124), (200, 60), (0.5, 1)),
                           [call("/GameManager", "Play", "GameManager"),
                            call("/GameCanvas/TaskGoButton", "SetActive", argument=False)], active=False),
                    "return", "Enter")


def free_ride():
    finishes = [finish(name, i, row) for name, (_, _, _, rows) in GIVERS.items() for i, row in enumerate(rows)
                if not extra(row).get("target")]
    starts = [start_place(name, i, row) for name, (_, _, _, rows) in GIVERS.items() for i, row in enumerate(rows)
              if "start" in extra(row)]
    givers = [giver(name, *spec) for name, spec in GIVERS.items()]
    controller = {"name": ROOT[1:], "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 1, "enabled": False},
        {"type": "FreeRideTaskController", "startButton": "/GameCanvas/TaskGoButton"}]}
    tasks = {"name": MAP[1:], "children": [{"name": "Givers", "children": givers},
                                           {"name": "Finishes", "children": finishes},
                                           {"name": "Starts", "children": starts}]}
    return [tasks, controller]


def add_free_ride(scene):
    """Adds the free ride's tasks and the task's Go button, and hands the controller to the game
    manager. The givers come before the game manager, which finds them while it is created."""
    scene.add(*free_ride(), before="GameManager")
    scene.attach("/GameCanvas", go_button())
    scene.link("/GameManager", "GameManager", freeRideTaskController=ROOT)
