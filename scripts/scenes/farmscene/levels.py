"""The mission levels: one row per level, and the route objects each level switches on.

A row: the vehicle, what counts and how many, the reward, seconds allowed (None: untimed), where
the vehicle starts (x, z, heading in degrees), the route (x, z) stops, the last one the finish,
or instead a target (the scene path of the place the arrow leads to, where the counted action
happens: a service point, a field), the radius of its stops, the text, and hazards (x, z, width,
depth) that end the game. A felling level's route shows only once a tree is down.
Level numbers are the row's place in the table, from 1; entry 0 of the task list is never played.
"""

import os
import re

from .ground import height
from .fields import cell_template, field
from .shapes import mesh

LEVELS = [
    dict(vehicle="Traktor", action="No", quantity=0, reward=100, seconds=None, start=(0, -5, 0),
         route=[(0, 30), (-25, 55), (-12, 64)], radius=5, name="First drive",
         text="Follow the arrow and drive through the glowing rings.\\nThe last ring is the finish."),
    dict(vehicle="MilkTruck", action="No", quantity=0, reward=150, seconds=60, start=(30, -5, 0),
         route=[(50, -15), (60, 13)], radius=5, name="Milk run",
         text="The dairy is waiting for its truck.\\nReach the dairy before the time runs out."),
    dict(vehicle="JCB", action="No", quantity=0, reward=175, seconds=None, start=(20, -5, 0),
         route=[(20, 25), (48, 20)], radius=5, name="Round the pond", hazards=[(35, 10, 10, 10)],
         text="Take the front loader round the pond to the barn.\\nKeep out of the water!"),
    dict(vehicle="Harvester", action="No", quantity=0, reward=200, seconds=90, start=(10, -5, 180),
         route=[(-10, -30), (-40, -42)], radius=6, name="To the wheat",
         text="Bring the harvester to the wheat field\\nbefore the time runs out."),
    # The tractor starts on the snowy hill (soft_ground.py), through the snow and down to the pumps.
    dict(vehicle="Traktor", action="Refuel", quantity=1, reward=210, seconds=None, start=(-90, 184, 180),
         target="/ServicePoints/FuelStationZone", radius=8, name="Empty tank",
         text="Clearing the snow on the hill has nearly emptied the tank!\\n"
              "Drive down through the snow to the filling station and refill."),
    # The loader waits at the top of the muddy track (soft_ground.py): the way down is through the mud.
    dict(vehicle="JCB", action="Repaired", quantity=1, reward=230, seconds=None, start=(-42, 86, 180),
         target="/ServicePoints/RepairShopZone", radius=9, name="Broken loader",
         text="The worn front loader is stuck up the muddy track.\\n"
              "Drive it down through the mud to the repair shop and have it repaired."),
    # Tow levels: the tow truck takes over from the truck named (see towing.py); the yard wins.
    dict(vehicle="MilkTruck", action="No", quantity=0, reward=250, seconds=240, start=(-30, 10, 90),
         target="/EvacuationYard", radius=8, name="Broken UAZ", damage=True,
         steps=[("Hooked", "The UAZ is on the fork.\\nTow it to the yard: follow the arrow. Three hard knocks and it is wrecked!")],
         switch_on=["/PlayerTowTruck", "/BrokenUAZ", "/TowCanvas"],
         text="Back the fork under the broken UAZ, switch TOW MODE on and press ATTACH.\\n"
              "Tow it to the yard. Three hard knocks and it is wrecked!"),
    dict(vehicle="MilkTruck", action="No", quantity=0, reward=300, seconds=None, start=(-33, -8, 90),
         target="/EvacuationYard", radius=8, name="Heavy KRAZ",
         steps=[("Hooked", "The KRAZ is on the fork.\\nBring it to the yard: follow the arrow.")],
         switch_on=["/PlayerTowTruck", "/BrokenKRAZ", "/TowCanvas"],
         text="A KRAZ lorry broke down.\\nHook it on the fork and bring it to the yard."),
    # The logging vehicle takes over as the tow truck does (see forest.py).
    dict(vehicle="Traktor", action="No", quantity=0, reward=300, seconds=None, start=(-90, -10, 90),
         route=[(-70, -2), (-50, 12)], radius=6, name="Timber run",
         switch_on=["/PlayerLoggingVehicle", "/Winch", "/LoggingCanvas"],
         text="Haul the logs out of the forest to the ring.\\nDrive gently: a log on the ground loses the level!"),
    # Towing through the village: the car waits on the road west of the village.
    dict(vehicle="MilkTruck", action="No", quantity=0, reward=400, seconds=150, start=(-116, 22, 90),
         target="/EvacuationYard", radius=8, name="Village breakdown", damage=True,
         steps=[("Hooked", "The UAZ is on the fork.\\nTow it back through the village to the yard, gently:"
                                " three hard knocks and it is wrecked!")],
         switch_on=["/PlayerTowTruck", "/BrokenUAZVillage", "/TowCanvas"],
         text="A UAZ broke down past the village.\\nTow it back through the village to the yard, gently:"
              " three hard knocks and it is wrecked!"),
    # Felling: the ring shows once a tree is down (see forest.py's TreeDown).
    dict(vehicle="Traktor", action="No", quantity=0, reward=400, seconds=None, start=(-88, -6, -90),
         route=[(-64, 22)], radius=6, name="Felling", felling=True,
         steps=[("Felled", "The tree is down.\\nNow haul the logs to the ring by the bakery: follow the arrow.")],
         switch_on=["/PlayerLoggingVehicle", "/Winch", "/LoggingCanvas"],
         text="Fell a tree: press HOOK and tap a tree, then hold PULL to winch up to it.\\n"
              "Then haul the logs to the ring by the bakery."),
    dict(vehicle="Traktor", action="No", quantity=0, reward=420, seconds=75, start=(10, -100, 0),
         route=[(10, -60), (12, -20), (-20, 2), (-50, 14)], radius=6, name="Road to the shops",
         text="Drive up the station road and on to the shops in the west.\\nPass every ring before the clock runs out."),
    dict(vehicle="Harvester", action="Refuel", quantity=1, reward=440, seconds=None, start=(-55, -38, 60),
         target="/ServicePoints/FuelStationZone", radius=8, name="Thirsty harvester",
         text="The harvester has run its tank almost dry on the field.\\nTake it up the field road to the filling station and refill."),
    dict(vehicle="MilkTruck", action="Repaired", quantity=1, reward=460, seconds=None, start=(60, 4, 270),
         target="/ServicePoints/RepairShopZone", radius=9, name="Worn milk truck",
         text="The milk truck rattles after a hard week.\\nDrive west through the yard to the repair shop and have it repaired."),
    dict(vehicle="Traktor", action="FeedBought", quantity=1, reward=480, seconds=None, start=(-8, 15, 180),
         target="/Zones/ShopZone", radius=7, name="A sack of feed",
         steps=[("Coupled", "The trailer is coupled.\\nDrive west to the shop, open it and buy a sack of feed.")],
         text="The cows need feed. Couple the container trailer by the yard,\\n"
              "drive west to the shop, open it and buy a sack of feed."),
    dict(vehicle="JCB", action="No", quantity=0, reward=500, seconds=70, start=(10, -60, 0),
         route=[(12, -20), (20, 10), (60, 4), (70, 18)], radius=6, name="Loader to the dairy",
         text="The dairy needs its front loader.\\nDrive up the station road and east to the dairy before the time runs out."),
    dict(vehicle="Traktor", action="DeliveredToHomeStore", quantity=1, reward=520, seconds=None, start=(-8, 15, 180),
         route=[(-62, 8), (20, 35)], radius=5, name="Shopping for the farm",
         steps=[("Coupled", "The trailer is coupled.\\nDrive to the shop in the west and buy a sack of feed."),
                ("Counted", "FeedBought", "The feed is on the trailer.\\nBring it home to the store in the yard: follow the arrow.")],
         text="Couple the container trailer, drive to the shop and buy a sack of feed.\\n"
              "Then bring it home to the store in the yard."),
    dict(vehicle="MilkTruck", action="Refuel", quantity=1, reward=540, seconds=90, start=(100, 8, 270),
         target="/ServicePoints/FuelStationZone", radius=8, name="Running on fumes",
         text="The milk truck is nearly out of fuel east of the farm.\\nReach the filling station and refill before the time runs out."),
    dict(vehicle="Harvester", action="Repaired", quantity=1, reward=560, seconds=None, start=(-40, -44, 20),
         target="/ServicePoints/RepairShopZone", radius=9, name="Worn-out harvester",
         text="The harvester is badly worn from the field.\\nBring it to the repair shop west of the garage and have it repaired."),
    dict(vehicle="MilkTruck", action="No", quantity=0, reward=580, seconds=30, start=(12, -22, 183),
         route=[(10, -60), (10, -100), (10, -122)], radius=6, name="Train to catch",
         text="A load must reach the train.\\nDrive down the station road to the station before the time runs out."),
    dict(vehicle="Traktor", action="Repaired", quantity=1, reward=620, seconds=75, start=(-140, 26, 90),
         target="/ServicePoints/RepairShopZone", radius=9, name="Tractor in trouble",
         text="The tractor is badly worn after the long west road.\\nGet it to the repair shop before the time runs out."),
    dict(vehicle="Harvester", action="No", quantity=0, reward=640, seconds=None, start=(10, -5, 180),
         route=[(12, -20), (-30, -35), (-12, -88), (40, -90), (48, -40)], radius=7, name="Round the fields",
         text="Show the harvester every field of the farm.\\nFollow the rings round the wheat and the turned field."),
    dict(vehicle="Traktor", action="MakeTuk", quantity=1, reward=660, seconds=None, start=(-4, 20, 180),
         target="/Fields/WheatField", radius=10, name="Hay making",
         steps=[("Coupled", "The baler is coupled.\\nDrive it over the rows of cut grass on the field until a bale drops.")],
         piles=[(-62 + 5 * i, -60) for i in range(7)],
         text="The wheat field has been mown. Couple the baler by the yard,\\n"
              "drive it over the rows of cut grass on the field and make a bale of hay."),
    dict(vehicle="Harvester", action="Harvest", quantity=1, reward=680, seconds=None, start=(-30, -35, 225),
         ripe_field=(-45, -62, 0, (40, 24)), radius=12, name="Wheat harvest",
         steps=[("ReelLowered", "The reel is down.\\nCut the wheat in passes until the field is harvested.")],
         text="The wheat on the field south-west of the farm is ripe.\\n"
              "Lower the reel and cut the field in passes until it is harvested."),
    # The dairy chain.
    dict(vehicle="Traktor", action="MixerToField", quantity=1, reward=700, seconds=None, start=(4, 24, 90),
         target="/Zones/MixerAreaZone", radius=7, name="Mixer to the field",
         steps=[("Coupled", "The mixer is coupled.\\nTow it down to the mixer area by the turned field: follow the arrow.")],
         text="Couple the feed mixer waiting by the yard\\nand tow it down to the mixer area by the turned field."),
    dict(vehicle="JCB", action="TukToMixer", quantity=1, reward=730, seconds=None, start=(20, -5, 0),
         target="/Mixer", radius=4, name="Hay for the mixer",
         steps=[("Lifted", "TukToMixer", "The bale is in the bucket.\\nDrive to the feed mixer and lower the arm over its tub.")],
         text="Lift a hay bale by the yard with the front loader's arm\\n"
              "and drop it into the feed mixer's tub."),
    dict(vehicle="JCB", action="FeedToMixer", quantity=1, reward=740, seconds=90, start=(-4, 4, 90),
         target="/Mixer", radius=4, name="Feed for the mixer",
         steps=[("Lifted", "FeedToMixer", "The sack is in the bucket.\\nDrive to the feed mixer and lower the arm over its tub in time.")],
         text="Pick up the sack of feed by the yard with the front loader\\n"
              "and drop it into the feed mixer's tub before the time runs out."),
    dict(vehicle="Traktor", action="MixerToFeeder", quantity=1, reward=760, seconds=None, start=(4, 24, 90),
         target="/Zones/FeederAreaZone", radius=5, name="Feeding the herd",
         steps=[("Coupled", "The mixer is coupled.\\nStand it in the feeder area in front of the barn until the feeders are full.")],
         text="The feed mixer is full. Couple it and stand it in the feeder area\\n"
              "in front of the barn until the feeders are full."),
    dict(vehicle="MilkTruck", action="TakeMilk", quantity=1, reward=780, seconds=None, start=(30, -5, 0),
         target="/Zones/MilkStationZone", radius=6, name="Collect the milk",
         text="The milking station is full.\\nDrive the milk truck to the station behind the barn and take the milk."),
    dict(vehicle="MilkTruck", action="SoldMilk", quantity=1, reward=800, seconds=60, start=(76, 42, 220),
         target="/Zones/DairyFactoryZone", radius=7, name="Milk to the dairy",
         text="The milk truck is full of fresh milk.\\nSell it at the dairy factory before the time runs out."),
]


def levels_table():
    """LEVELS.md: the levels as a designer reads them, written from the same rows as the scene."""
    lines = ["# The mission levels", "",
             "Written by `scripts/scenes/game_scene.py levels > scripts/scenes/farmscene/LEVELS.md` from",
             "the table in `levels.py`; a test fails when the two differ.", "",
             "| level | vehicle | action | quantity | time | reward | what the player does |",
             "|---|---|---|---|---|---|---|"]
    for n, level in numbered():
        seconds = "%d s" % level["seconds"] if level["seconds"] else "-"
        what = level["text"].replace("\\n", " ")
        lines.append("| %d | %s | %s | %d | %s | %d | **%s**: %s |" % (
            n, driven(level), level["action"], level["quantity"], seconds, level["reward"], level["name"], what))
    return "\n".join(lines) + "\n"


def driven(level):
    """The vehicle the player drives: a tow or logging level hands the truck's place to its own."""
    for path, name in (("/PlayerTowTruck", "tow truck"), ("/PlayerLoggingVehicle", "logging vehicle")):
        if path in level.get("switch_on", []):
            return name
    return level["vehicle"]


def level_objects(n, level):
    """The start place, the route stops (hidden until the level shows them) and the hazards."""
    x, z, heading = level["start"]
    stops = []
    route = level.get("route", [])
    r = level["radius"]
    for i, (sx, sz) in enumerate(route):
        last = i == len(route) - 1
        behaviour = {"type": "FinishMission"} if last else {
            "type": "Checkpoint", "newTarget": {"ref": stop_path(n, i + 1), "component": "Transform"}}
        stops.append({"name": stop_name(i, last), "active": False, "position": ground(sx, sz), "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 2.5, 0], "size": [2 * r, 5, 2 * r]},
            behaviour]})
    # Hazards belong to their level: the level switches them on with its first stop.
    hazards = [{"name": hazard_name(i), "active": False, "position": ground(hx, hz, 0.08), "components":
                mesh("plane", [0.15, 0.35, 0.75], width=w, depth=d) +
                [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [w, 2, d]},
                 {"type": "GameOver", "reason": "You drove into the water."}]}
               for i, (hx, hz, w, d) in enumerate(level.get("hazards", []))]
    start = {"name": "Start", "position": ground(x, z, 1.2), "rotation": [0, heading, 0]}
    if level.get("felling"):
        # Only this level switches its gate on: a tree felled in another level shows nothing.
        stops = [{"name": GATE, "active": False, "children": stops}]
    piles = [grass_pile(i, px, pz) for i, (px, pz) in enumerate(level.get("piles", []))]
    return {"name": "Level%d" % n, "children": [start] + stops + hazards + piles}


def grass_pile(i, x, z):
    """A pile of cut grass left on the wheat field for the baler, hidden until its level."""
    pile = cell_template()["object"]
    for component in pile["components"]:
        if component["type"] == "FieldCell":
            component["cellInfo"] = {"state": "ReadyToTukMake"}
            component["fieldRef"] = "/Fields/WheatField"
            del component["soil"]
    pile["children"] = [c for c in pile["children"] if c["name"] != "Soil"]
    for child in pile["children"]:
        if child["name"] == "CutGrass":
            child["active"] = True
    # The cell stands on its corner: its middle is one step in from there.
    return dict(pile, name=pile_name(i), active=False, position=ground(x - 1, z - 1))


def pile_name(i):
    return "GrassPile%d" % i


def ground(x, z, above=0.0):
    return [x, round(height(x, z) + above, 3), z]


def stop_name(i, last):
    return "Finish" if last else "Stop%d" % i


GATE = "Gate"


def hazard_name(i):
    return "Pond%d" % i


def stop_path(n, i):
    level = LEVELS[n - 1]
    route = level["route"]
    gate = GATE + "/" if level.get("felling") else ""
    return "/Levels/Level%d/%s%s" % (n, gate, stop_name(i, i == len(route) - 1))


RIPE_FIELD = "RipeWheat"


def ripe_field_path(n):
    return "/Fields/%s%d" % (RIPE_FIELD, n)


def level_fields():
    """The fields that only their level shows: wheat standing ripe, hidden until then. They follow
    the farm's own fields, so the first farm field stays the first."""
    fields = []
    for n, level in numbered():
        if "ripe_field" in level:
            x, z, yaw, size = level["ripe_field"]
            ripe = field("%s%d" % (RIPE_FIELD, n), x, z, yaw, size)
            ripe["active"] = False
            ripe["components"][1]["cellPrefab"] = {"template": "RipeFieldCell"}
            fields.append(ripe)
    return fields


def task(n, level):
    if "ripe_field" in level:
        level = dict(level, target=ripe_field_path(n), switch_on=[ripe_field_path(n)] + level.get("switch_on", []))
    served = "target" in level
    first = {"ref": level["target"] if served else stop_path(n, 0), "component": "Transform"}
    gate = ["/Levels/Level%d/%s" % (n, GATE)] if level.get("felling") else None
    hazards = ["/Levels/Level%d/%s" % (n, hazard_name(i)) for i in range(len(level.get("hazards", [])))]
    hazards += ["/Levels/Level%d/%s" % (n, pile_name(i)) for i in range(len(level.get("piles", [])))]
    switched = ([] if served else gate or [stop_path(n, 0)]) + hazards + level.get("switch_on", [])
    shown = {"setObjectsActiveForTask": {"objects": switched}} if switched else {}
    return dict({"position": first, "radius": level["radius"], "reward": level["reward"],
            "special_name": level["name"], "description": level["text"],
            "startPosition": {"ref": "/Levels/Level%d/Start" % n, "component": "Transform"},
            "carType": level["vehicle"], "actionRequired": level["action"],
            "quantityActionRequired": level["quantity"]}, **shown)


def level_count():
    """The number of levels the game has, read from the one line that defines it for the game."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "..", "src", "session", "Levels.h")
    with open(path) as header:
        found = re.search(r"inline constexpr int kLevelCount = (\d+);", header.read())
    if not found:
        raise SystemExit("%s: no kLevelCount line" % os.path.normpath(path))
    return int(found.group(1))


def numbered():
    if len(LEVELS) != level_count():
        raise SystemExit("farmscene/levels.py: %d level rows, but the game has %d levels (src/session/Levels.h)"
                         % (len(LEVELS), level_count()))
    return list(enumerate(LEVELS, start=1))


def tasks():
    # Entry 0 stands for "no level": levels are numbered from 1.
    return [{"special_name": "no level"}] + [task(n, level) for n, level in numbered()]


def levels_root():
    return {"name": "Levels", "children": [level_objects(n, level) for n, level in numbered()]}


def damage_levels():
    """The levels in which the towed car may be knocked only so many times."""
    return [n for n, level in numbered() if level.get("damage")]


def timed_levels():
    """The countdown's table: the timed levels and their seconds, by the same index."""
    timed = [(n, level["seconds"]) for n, level in numbered() if level["seconds"]]
    return [n for n, _ in timed], [s for _, s in timed]


def felled_calls():
    """What a felled tree does: the felling levels' first stop appears (inside its gate)."""
    return [{"target": stop_path(n, 0), "method": "SetActive", "argument": True}
            for n, level in numbered() if level.get("felling")] + [
        {"target": "/LevelSteps", "method": "TreeFelled", "component": "LevelSteps"}]


def level_steps():
    """The task text follows the levels' steps: what a level's row lists under "steps", each
    (what happened[, the counter], the text naming what comes next)."""
    steps = []
    for n, level in numbered():
        for after, *rest in level.get("steps", []):
            step = {"level": n, "after": after, "text": rest[-1].replace("\\n", "\n")}
            if len(rest) > 1:
                step["item"] = rest[0]
            steps.append(step)
    return {"name": "LevelSteps", "components": [
        {"type": "LevelSteps", "textManager": "/TaskText", "steps": steps}]}
