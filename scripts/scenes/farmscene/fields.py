"""The fields and their machinery: three fields of wheat on the terrain, the cell and bale
templates, the harvester's header, the baler near the farm, the tractor's hitch and the couple
button. `farm_fields(objects)` adds them to the assembled game scene."""

import math

from .ground import height
from .shapes import mesh, model
from .ui import action_rect, rect, button, with_key
from .world import FIELDS

CELL_STEP = 2.0
BALER_PLACE = [-12, 0.45, 6]


SOIL = [0.36, 0.25, 0.14]
HAY = [0.86, 0.74, 0.36]


def flat(components):
    """A look too low to throw a shadow worth its cost: every cell of every field has one."""
    components[1]["castShadows"] = False
    return components


def cell_template():
    """A cell on its corner: its look and trigger fill the square towards +x and +z."""
    half = CELL_STEP / 2
    return {"object": {
        "name": "FieldCell", "layer": "FieldCells",
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [half, 0.75, half],
             "size": [CELL_STEP, 1.5, CELL_STEP]},
            {"type": "FieldCell", "cellInfo": {"state": "PlantGrow"}, "wheatGrass": "./WheatGrass",
             "cutGrass": "./CutGrass", "growingLook": "./WheatGrass/Green", "ripeLook": "./WheatGrass/Gold",
             "stubble": "./Stubble", "soil": "./Soil"}],
        "children": [
            {"name": "Soil", "position": [half, 0.06, half],
             "components": flat(mesh("plane", SOIL, width=CELL_STEP, depth=CELL_STEP, cellsX=1, cellsZ=1))},
            # The plant grows by its vertical scale; its looks stand on its origin.
            {"name": "WheatGrass", "active": False, "scale": [1, 0, 1], "children": [
                model("green_wheat", (half, 0, half), name="Green"),
                model("ripe_wheat", (half, 0, half), name="Gold", active=False)]},
            # Short pale rows on the soil once cut; every cell shows the same model, one batch.
            model("stubble", (half, 0.06, half), name="Stubble", active=False),
            # On a pile: a low windrow of cut straw.
            model("cut_grass", (half, 0.06, half), name="CutGrass", active=False)]}}


def bale_template():
    """The baler's bales, and the bales a save brings back: loads the feed mixer takes like any other."""
    return {"object": {
        "name": "HayBale", "tag": "hay",
        "components": [{"type": "Rigidbody", "mass": 250, "angularDrag": 1},
                       {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [1.2, 1.4, 1.4]},
                       {"type": "Package"}],
        "children": [model("hay_bale", name="Roll")]}}


def ripe_cell_template():
    """A cell of wheat standing ripe, for a field that starts ready to cut; the ground under it is
    the field it lies on."""
    cell = cell_template()
    o = cell["object"]
    o["name"] = "RipeFieldCell"
    o["components"][1]["cellInfo"] = {"state": "ReadyToCutting"}
    del o["components"][1]["soil"]
    o["children"] = [c for c in o["children"] if c["name"] != "Soil"]
    for child in o["children"]:
        if child["name"] == "WheatGrass":
            child.update(active=True, scale=[1, 1, 1])
            for look in child["children"]:
                look["active"] = look["name"] == "Gold"
    return cell


def marker(centre, yaw, size):
    """The field's marker a metre out from its near corner, standing on the ground there (the
    field's own height is its centre's, and a field may lie on a slope): its wheat board, and its
    bale board shown once the field is cut."""
    lx, lz = -size[0] / 2 - 1, -size[1] / 2 - 1
    a = math.radians(yaw)
    wx = centre[0] + lx * math.cos(a) + lz * math.sin(a)
    wz = centre[2] - lx * math.sin(a) + lz * math.cos(a)
    at = (lx, round(height(wx, wz) - centre[1], 3), lz)
    return [model("field_marker", at, name="Marker"),
            model("field_marker_harvested", at, name="HarvestedMarker", active=False)]


def field(name, x, z, yaw, size):
    sx, sz = size
    centre = [x, round(height(x, z), 3), z]
    return {"name": name, "position": centre, "rotation": [0, yaw, 0], "components": [
        # The box is the grid, and tall enough to hold the vehicles on a hillside; cells sit on the terrain.
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 0], "size": [sx, 16, sz]},
        {"type": "Field", "fieldInfo": {"cellStep": CELL_STEP}, "cellPrefab": {"template": "FieldCell"},
         "tukPrefab": {"template": "HayBale"}, "ripeMarker": "./Marker", "harvestedMarker": "./HarvestedMarker",
         # Each pile the harvester drops (every tenth cut cell) puts 100 units of grain in its tank.
         "onCutGrassDropped": [{"target": "/FieldsController", "component": "FieldsController",
                                "method": "AddHarvestedUnits"}]}],
        "children": marker(centre, yaw, size)}


def header():
    """The harvester's cutting header: the collider the cells react to, in front of the machine (the
    harvester's model shows the header, as wide as this bar)."""
    return {"name": "HarvesterInstrument", "tag": "Instrument", "layer": "Instruments", "position": [0, -0.3, 4.0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.2, 0], "size": [8, 1.0, 1.6]},
        {"component": "TraktorInstrument", "type": "Harvester"}]}


def harvester_output():
    return {"name": "Ass", "position": [0, -0.4, -4.5]}


def baler():
    """The baler stands near the farm, off the ways out of the yard, facing north: the tractor backs
    up to its drawbar to couple."""
    wheels = [{"name": name, "position": [x, 0, -0.6],
               "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25}]}
              for name, x in (("WheelL", -1.3), ("WheelR", 1.3))]
    return {"name": "Baler", "position": BALER_PLACE, "components": [
        {"type": "Rigidbody", "mass": 900, "isKinematic": True, "angularDrag": 0.5, "centerOfMass": [0, 0, 0.4]},
        {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [2.2, 1.4, 2.6]},
        {"type": "BoxCollider", "center": [0, 0.35, 1.9], "size": [0.3, 0.2, 1.4]},
        {"type": "ConfigurableJoint", "anchor": [0, 0.35, 2.6], "connectedAnchor": [0, -0.25, -2.3],
         "autoConfigureConnectedAnchor": False, "axis": [0, 1, 0], "secondaryAxis": [1, 0, 0],
         "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
         "angularXMotion": "Limited", "angularYMotion": "Limited", "angularZMotion": "Limited",
         "lowAngularXLimit": {"limit": -80}, "highAngularXLimit": {"limit": 80},
         "angularYLimit": {"limit": 25}, "angularZLimit": {"limit": 15}},
        {"component": "TraktorInstrument", "type": "TukMaker"},
        {"type": "TukMaker", "ass": {"ref": "./Ass", "component": "Transform"}}],
        "children": [
            model("baler", (0, -0.45, 0), name="Model"),
            {"name": "BalerPickup", "tag": "Instrument", "layer": "Instruments", "position": [0, 0.2, 1.5], "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.2, 0], "size": [2.6, 1.0, 1.2]}]},
            {"name": "Ass", "position": [0, 0.1, -2.2]},
            {"name": "AnitSpaceCollider", "components": [
                {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [2.3, 1.5, 2.7]}], "active": True},
            {"name": "Zone", "position": [0, 0.5, 3.2], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 4]}, {"type": "TrailerZoneChecker"}],
             "children": [{"name": "HighlightTrailer", "position": [0, -0.35, -3.2],
                           "components": mesh("box", [0.2, 0.9, 0.3], size=[3.0, 0.05, 3.4])}]},
        ] + wheels}


def hitch():
    """The tractor's coupling point: the instrument zones look for this collider by its name."""
    return {"name": "HeadTracktor", "position": [0, -0.25, -2.3], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.6, 0.6, 0.6]}]}


def fields_controller():
    return {"name": "FieldsController", "components": [{
        "type": "FieldsController", "plugUnplugInstrument": "/DashboardCanvas/CoupleButton",
        "instrumentTransforms": [{"ref": "/PlayerHarvester/HarvesterInstrument", "component": "Transform"},
                                 {"ref": "/Baler", "component": "Transform"}]}]}


def couple_button():
    return with_key(button("CoupleButton", "Couple / uncouple", action_rect(0, width=240),
                           color=(0.55, 0.35, 0.1, 0.92), active=False), "x", action="couple")


def farm_fields(scene):
    """The fields, the baler and the fields controller; the harvester's header, the tractor's hitch
    and the couple button."""
    scene.attach("/PlayerHarvester", header(), harvester_output())
    scene.fit("/PlayerHarvester", {"type": "Harvester", "ass": {"ref": "./Ass", "component": "Transform"}})
    scene.attach("/PlayerTracktor", hitch())
    scene.attach("/DashboardCanvas", couple_button())
    scene.link("/GameManager", "GameManager", fieldsController="/FieldsController", hay={"template": "HayBale"},
               cutGrass={"template": "FieldCell"})
    scene.add({"name": "Fields", "children": [field(name, *place) for name, place in FIELDS.items()]}, baler(),
              fields_controller())
