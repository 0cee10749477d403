"""The forest with trees that can be felled, the logging vehicle with its winch, felling head and
load bed, and the logs it hauls.

Like the tow truck, the logging vehicle is no vehicle kind of the save: the logging level switches
it on and its LevelVehicle takes over from the vehicle the level names.
"""

from .shapes import mesh, model
from .ui import action_rect, rect, button, call, with_key
from .vehicles import named, vehicle
from .ground import height

FOREST = (-110, -10)        # the forest's middle
TREES = [(-8, -6), (-3, -9), (4, -7), (9, -3), (-10, 2), (-4, 4), (3, 1), (8, 6), (-6, 10), (1, 9)]
LOG_COLOR = [0.55, 0.38, 0.22]
LOGS = (-0.5, 0.0, 0.5)     # across the load bed


def tree(i, dx, dz):
    """A stand: the trunk that breaks off, with its crown beside it. The set-up adds the stand's
    (hidden) log and rope zone; a felled trunk takes the crown and the rope zone along as it falls."""
    x, z = FOREST[0] + dx, FOREST[1] + dz
    return {"name": "Tree%d" % i, "position": [x, round(height(x, z), 3), z], "children": [
        {"name": "Trunk", "tag": "Tree", "components": [
            {"type": "CapsuleCollider", "radius": 0.3, "height": 6, "center": [0, 3, 0]}]},
        model("pine" if i % 2 else "tree", name="Model")]}


def log_template():
    return {"name": "TreeLog", "active": False, "components": mesh("cylinder", LOG_COLOR, radius=0.25, height=0.6)}


ROPE_ZONE_MASK = 1 << 16   # the "RopeZone" layer: the winch hooks only on trees


def rope_zone_template():
    """Where a tap hooks the winch's cable on a tree: round the trunk's middle. The set-up lays
    each copy down (-90 degrees about x), so the zone's local z is the trunk's up."""
    return {"name": "TreeRopeZone", "layer": "RopeZone", "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.5, "center": [0, 0, 3.0]}]}


def forest():
    trees = [tree(i, dx, dz) for i, (dx, dz) in enumerate(TREES)]
    # The set-up skips the last child: the forest's edge marker stands there.
    edge = {"name": "ForestEdge", "position": [FOREST[0], round(height(*FOREST), 3), FOREST[1]]}
    return {"name": "Forest", "components": [
        {"type": "TreesKostil", "treesContainer": {"ref": ".", "component": "Transform"},
         "log": "/ForestTemplates/TreeLog", "treeRopeZone": "/ForestTemplates/TreeRopeZone"}],
        "children": trees + [edge]}


def hauled_log(i, x):
    # On the load bed (whose middle is at (0, 1.8, -1.0) on the vehicle), as the bed's trigger
    # would put it: the free ride puts logs back by their place on their parent.
    return {"name": "Log%d" % i, "tag": "Cargo", "position": [x, -0.18, 0], "components": [
        {"type": "Rigidbody", "mass": 300, "drag": 0.5, "angularDrag": 0.5},
        {"type": "BoxCollider", "size": [0.48, 4.2, 0.48]},  # along the cylinder, before it is laid down
        {"type": "Log"}, {"type": "LoggingTruckLog"},
        {"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": 0.25, "height": 4.2, "segments": 10}},
        {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": LOG_COLOR}]}],
        "rotation": [90, 0, 0]}


def logging_vehicle():
    truck = vehicle("PlayerLoggingVehicle", "Traktor", [FOREST[0] + 20, 1.0, FOREST[1]], [2.3, 1.0, 6.0],
                    "logging_vehicle", "LoggingVehicle", 0.55, 3500, 3600)
    truck["components"].append({"type": "LevelVehicle"})
    named(truck, "Logging vehicle")
    stakes = [{"name": "Stake%d%s" % (i, side), "position": [x, 2.0, z], "components": [
        {"type": "BoxCollider", "size": [0.12, 1.3, 0.12]}]}
        for i, z in enumerate((-2.6, -0.9, 0.8)) for side, x in (("L", -1.05), ("R", 1.05))]
    # Boards at both ends of the bed keep the logs from sliding off as the vehicle pulls away or brakes.
    boards = [{"name": name, "position": [0, 1.9, z], "components": [{"type": "BoxCollider", "size": [2.2, 1.1, 0.12]}]}
              for name, z in (("HeadBoard", 1.35), ("TailBoard", -3.3))]
    truck["children"] += stakes + boards + [
        {"name": "PlayerWinch", "position": [0, 1.0, 3.1]},
        {"name": "LoadBed", "position": [0, 1.8, -1.0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [2.0, 1.2, 4.6]}, {"type": "LogTrigger"},
            {"type": "LogsLoadTrigger"}], "children": [hauled_log(i, x) for i, x in enumerate(LOGS)]},
        # The felling crane's reach: a trunk 4 to 8 m ahead breaks off, so a tree the winch has
        # pulled the vehicle up to (3 m from the winch point) is within it.
        {"name": "FellingHead", "tag": "Breaker", "position": [0, 1.8, 6.0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 2.4, 4.0]},
            {"type": "ObjectBreaker", "winchButtonClose": "/LoggingCanvas/TreeDown"},
            {"type": "HarvesterHand"}, {"type": "HarvesterHandHandler"}]},
    ]
    return truck


def winch():
    return {"name": "Winch", "active": False, "components": [
        {"type": "LineRenderer", "materials": [{"shader": "Unlit/Color", "color": [0.15, 0.15, 0.15, 1]}]},
        {"type": "WinchLogic", "dragButton": "/LoggingCanvas/PullButton", "stopButton": "/LoggingCanvas/WinchButton",
         "inputMask": ROPE_ZONE_MASK}]}


def logging_canvas(felled_calls):
    """HOOK arms the winch (the next tap on the world hooks the cable), PULL pulls while held.
    TreeDown is no button to press: a felled tree clicks it, which lets the cable go and makes
    `felled_calls` (a felling level's finish appears)."""
    pull = button("PullButton", "PULL (hold)", action_rect(0),
                  color=(0.2, 0.35, 0.6, 0.95), size=22)
    pull["components"].append({"type": "EventTrigger"})
    return {"name": "LoggingCanvas", "active": False, "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": -1}],
        "children": [
            with_key(button("WinchButton", "HOOK", action_rect(1),
                            [call("/Winch", "CanAttach", "WinchLogic", argument=True)],
                            color=(0.85, 0.45, 0.1, 0.95), size=24), "h", action="hook"),
            pull,
            {"name": "TreeDown", "active": False, "components": [
                rect((0, 0), (0, 0)),
                {"type": "Button", "onClick": [call("/Winch", "StopDragging", "WinchLogic")] + list(felled_calls)}]}]}


def timber_logs():
    """In the free ride, every task's start and end puts the logging vehicle and its logs back in
    the forest; the logs show for a task and go once it is done (delivered)."""
    bed = "/PlayerLoggingVehicle/LoadBed/"
    logs = [bed + "Log%d" % i for i in range(len(LOGS))] + ["/TimberLogs/WinchLog"]
    # The list's last log keeps wherever it was left: the one lying at the forest's edge for the
    # winch, which no task loses by.
    x, z = FOREST[0] + 16, FOREST[1] + 12
    winch_log = {"name": "WinchLog", "active": False, "position": [x, round(height(x, z) + 0.25, 3), z],
                 "rotation": [90, 30, 0], "components": [
                     {"type": "CapsuleCollider", "radius": 0.25, "height": 4.2}] +
                 mesh("cylinder", LOG_COLOR, radius=0.25, height=4.2)}
    return {"name": "TimberLogs", "components": [
        {"type": "LoggingTruckSpawnLogs", "trailer": {"ref": "/PlayerLoggingVehicle", "component": "Transform"},
         "loggingTruckLogs": [{"ref": log, "component": "Transform"} for log in logs]}],
        "children": [winch_log]}


def logging(felled_calls=()):
    # Switched off, so that the templates themselves stand nowhere; copies keep their own switch.
    templates = {"name": "ForestTemplates", "active": False, "children": [log_template(), rope_zone_template()]}
    return [templates, forest(), logging_vehicle(), winch(), logging_canvas(felled_calls), timber_logs()]
