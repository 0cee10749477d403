"""Grain, sacks and bales on the move: the container trailer and the feed trailer by the farm, the
harvester's unloading tube and reel button, the granary's sale zone, the front loader's arm and
bucket, loose bales and a sack to lift, and the feed-sack template. `cargo(objects)` fits the
vehicles, the HUD and the fields controller, and returns the new scene objects."""

from .fields import HAY
from .ground import height
from .shapes import mesh, model
from .ui import ICONS, button, panel, rect, text, with_key
from .world import PLACES

# name: (x, z, rotation): where the trailers wait, west of the baler, backs to the yard.
# South of the west road, off its lanes, so the traffic does not queue behind them.
TRAILER_PLACES = {"PricepContainer": (-20, -6, 0), "Pricep": (-28, -4, 0)}
# Where the loader's loose bales and sack lie: ahead of the loader's start.
LOOSE_BALES = [(20, 9), (23, 12)]
LOOSE_SACK = (17, 9)
GRAIN = [0.93, 0.78, 0.3]
ICONS = "scenes/textures/icons/"


def _ground(x, z, lift=0.0):
    return [x, round(height(x, z) + lift, 3), z]


def zone(front_z, marker_icon):
    """The couple zone at the drawbar, its highlight and its map marker."""
    return {"name": "Zone", "position": [0, 0.5, front_z], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [4, 3, 4]},
        {"type": "TrailerZoneChecker", "trailerSprite": "./MapMarker"}],
        "children": [
            {"name": "HighlightTrailer", "position": [0, -0.35, -front_z],
             "components": mesh("box", [0.2, 0.9, 0.3], size=[3.0, 0.05, front_z + 2.4])},
            {"name": "MapMarker", "position": [0, 14, -front_z], "rotation": [90, 0, 0], "scale": [4, 4, 4],
             "components": [{"type": "SpriteRenderer", "sprite": ICONS + marker_icon, "color": [1, 0.85, 0.2, 1]}]}]}


def trailer(name, model_file, drawbar_z, body, wheel_x, extra_components, extra_children):
    """A towed trailer on two wheels, coupled by its drawbar like the baler."""
    x, z, rot = TRAILER_PLACES[name]
    w, h, d = body
    wheels = [{"name": side, "position": [sx, 0, -0.6],
               "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.25}]}
              for side, sx in (("WheelL", wheel_x), ("WheelR", -wheel_x))]
    o = {"name": name, "tag": "Trailer", "position": _ground(x, z, 0.45), "components": [
        {"type": "Rigidbody", "mass": 1200, "isKinematic": True, "angularDrag": 0.5, "centerOfMass": [0, 0.2, 0]},
        {"type": "BoxCollider", "center": [0, 0.35 + h / 2, 0], "size": [w, h, d]},
        {"type": "ConfigurableJoint", "anchor": [0, 0.35, drawbar_z], "connectedAnchor": [0, -0.25, -2.3],
         "autoConfigureConnectedAnchor": False, "axis": [0, 1, 0], "secondaryAxis": [1, 0, 0],
         "xMotion": "Locked", "yMotion": "Locked", "zMotion": "Locked",
         "angularXMotion": "Limited", "angularYMotion": "Limited", "angularZMotion": "Limited",
         "lowAngularXLimit": {"limit": -80}, "highAngularXLimit": {"limit": 80},
         "angularYLimit": {"limit": 25}, "angularZLimit": {"limit": 15}},
        {"component": "TraktorInstrument", "type": "PricepContainer"}] + extra_components,
        "children": [model(model_file, (0, -0.45, 0), name="Model"), zone(drawbar_z + 0.6, "tractor.png")]
        + wheels + extra_children}
    if rot:
        o["rotation"] = [0, rot, 0]
    return o


def percentage_sign(y):
    return {"name": "FillingSign", "position": [0, y, 0], "components": [
        {"type": "TextMesh", "text": "0%", "characterSize": 0.35, "fontSize": 48, "anchor": "MiddleCenter",
         "color": [1, 1, 0.6, 1]},
        {"type": "FillingIndicator"}]}


def container_trailer():
    """The grain container: its bed carries the tag the tube and the granary look for."""
    grain = [
        {"name": "LowerLevel", "position": [0, 0.3, 0]},
        {"name": "UpperLevel", "position": [0, 1.9, 0]},
        {"name": "Grain", "active": False, "position": [0, 0.3, 0.2],
         "components": mesh("box", GRAIN, size=[2.0, 0.12, 3.8])},
        {"name": "Bed", "tag": "Container", "position": [0, 1.2, 0.2], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [2.2, 2.0, 4.0]}]},
        percentage_sign(3.4)]
    container = {"component": "CargoContainer", "type": "PricepContainer",
                 "upperLevel": {"ref": "./UpperLevel", "component": "Transform"},
                 "lowerLevel": {"ref": "./LowerLevel", "component": "Transform"},
                 "currentLevel": {"ref": "./Grain", "component": "Transform"},
                 "percentText": {"ref": "./FillingSign", "component": "TextMesh"}}
    return trailer("PricepContainer", "container_trailer", 3.3, (2.3, 1.6, 4.2), 1.25, [container], grain)


def feed_trailer():
    """The feed trailer: a sack rides on it once bought, and is put down behind it."""
    sack = {"name": "FeedPackage", "tag": "feedPackage", "active": False, "position": [0, 1.37, -0.3],
            "components": [{"type": "Rigidbody", "mass": 40, "isKinematic": True},
                           {"type": "BoxCollider", "center": [0, 0.28, 0], "size": [0.6, 0.56, 0.42]}],
            "children": [model("feed_sack", name="Model")]}
    pricep = {"type": "Pricep", "cargo": {"ref": "./FeedPackage", "component": "Transform"},
              "feedPackage": "./FeedPackage", "unloadPoint": {"ref": "./UnloadPoint", "component": "Transform"}}
    return trailer("Pricep", "feed_trailer", 3.0, (2.0, 1.0, 3.4), 1.15, [pricep, shop_cargo()],
                   [sack, {"name": "UnloadPoint", "position": [0, 0.2, -3.2]}] + shop_goods())


def shop_cargo():
    return {"type": "ShopCargo", "seedObject": "./Seeds", "fertilizeObject": "./Fertilizer"}


def shop_goods():
    """What the shop's purchases look like on the feed trailer, and the bed the home store feels."""
    def bags(name, color, x):
        return {"name": name, "active": False, "position": [x, 1.0, 0.9],
                "components": mesh("box", color, size=[0.7, 0.35, 0.9])}
    bed = {"name": "Goods", "tag": "Instrument", "position": [0, 1.2, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.8, 1.0, 3.0]}]}
    return [bags("Seeds", [0.35, 0.6, 0.25], 0.45), bags("Fertilizer", [0.92, 0.92, 0.88], -0.45), bed]


def sale_point():
    """The granary's yard: a loaded container standing here brings up the sell button."""
    _, x, z, rot, _ = PLACES["Granary"]
    import math
    a = math.radians(rot)
    cx, cz = round(x + math.sin(a) * 11, 2), round(z + math.cos(a) * 11, 2)
    return {"name": "GranarySalePoint", "position": _ground(cx, cz), "rotation": [0, rot, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2.5, 0], "size": [14, 5, 12]},
        {"type": "CargoSellPoint"}],
        "children": [
            {"name": "Ring", "position": [0, 0.12, 0], "components": [
                {"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": 6, "height": 0.15, "segments": 40}},
                {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": [1.0, 0.8, 0.2, 0.4]}]}]},
            {"name": "Sign", "position": [0, 4, 0], "components": [
                {"type": "TextMesh", "text": "Sell grain", "characterSize": 0.5, "fontSize": 48,
                 "anchor": "MiddleCenter", "color": [1, 0.9, 0.4, 1]}, {"type": "FillingIndicator"}]}]}


def unloading_tube():
    """Under the end of the harvester's tube, on its right: the container drives in below it."""
    stream = {"name": "GrainStream", "position": [0, 1.8, 0], "rotation": [90, 0, 0], "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 60, "startLifetime": 0.7,
         "startSpeed": 3, "startSize": 0.25, "startColor": GRAIN + [1], "gravityModifier": 0.6,
         "coneAngle": 8, "maxParticles": 80}]}
    return {"name": "UnloadingTube", "position": [4.4, 0, -1.2], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [3, 3.5, 4]},
        {"type": "ContainerFillerInstrument", "particles": "./GrainStream"}], "children": [stream]}


ARM_PIVOT = [0, 1.3, 0.9]
ARM_UP = [-40, 0, 0]


def loader_animator():
    """The arm's two positions: the model's arm and the bucket's volume move together."""
    def motions(start, end):
        return [{"target": t, "animateRotation": True, "rotationFrom": start, "rotationTo": end}
                for t in ("Model/FrontLoader/Arm", "LoaderArm")]
    return {"type": "Animator", "controller": {
        "parameters": [{"name": "up", "type": "Bool"}, {"name": "VehicleWorks", "type": "Trigger"}],
        "states": [{"name": "Down", "length": 1.2, "motions": motions(ARM_UP, [0, 0, 0])},
                   {"name": "Up", "length": 1.2, "motions": motions([0, 0, 0], ARM_UP)}],
        "transitions": [{"from": "Down", "to": "Up", "conditions": [{"parameter": "up", "mode": "If"}]},
                        {"from": "Up", "to": "Down", "conditions": [{"parameter": "up", "mode": "IfNot"}]}],
        "defaultState": "Down"}}


def loader_arm():
    bucket = {"name": "Bucket", "position": [0, -0.6, 2.5], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 1.6, 1.8]}, {"type": "JCB"}]}
    return {"name": "LoaderArm", "position": ARM_PIVOT, "children": [bucket]}


def loose_bale(i, x, z):
    return {"name": "LooseBale%d" % i, "tag": "hay", "position": _ground(x, z, 0.05), "rotation": [0, 90, 0],
            "components": [{"type": "Rigidbody", "mass": 250, "angularDrag": 1},
                           {"type": "BoxCollider", "center": [0, 0.7, 0], "size": [1.2, 1.36, 1.36]},
                           {"type": "Package"}],
            "children": [model("hay_bale", name="Model")]}


def feed_sack_template():
    return {"object": {
        "name": "FeedSack", "tag": "feedPackage",
        "components": [{"type": "Rigidbody", "mass": 40, "angularDrag": 1},
                       {"type": "BoxCollider", "center": [0, 0.28, 0], "size": [0.6, 0.56, 0.42]},
                       {"type": "Package"}],
        "children": [{"name": "Sack", "position": [0, 0.28, 0],
                      "components": mesh("box", [0.85, 0.8, 0.65], size=[0.6, 0.56, 0.42])}]}}



def reel_button():
    """The reel's button shows the state its next press leads to as its own picture (the harvester
    controller swaps it), so the picture keeps its shape in the middle of a wide button drawn on
    a green backing, with the word beside it."""
    where = rect((0, 0), (1, 0), (0, 48), (-20, 30), (0.5, 0))
    backing = panel("ReelBacking", r=where, color=(0.15, 0.45, 0.2, 0.9))
    label = text("Label", "Reel", rect((0.5, 0), (1, 1), (22, 0), (-22, 0), (0, 0.5)), size=18, align="MiddleLeft")
    reel = dict(name="ReelToWorkStateButton", components=[
        where, {"type": "Image", "sprite": ICONS + "arrow.png", "color": [1, 1, 1, 1], "preserveAspect": True},
        {"type": "Button", "onClick": []}], children=[label])
    return [backing, with_key(reel, "r", action="reel")]


def controllers():
    return {"name": "MachineryControllers", "children": [
        {"name": "HarvesterController", "components": [
            {"type": "HarvesterController", "workState": ICONS + "arrow.png", "driveState": ICONS + "tractor.png"}]},
        {"name": "JCBController", "components": [{"type": "JCBController"}]},
        {"name": "VehicleAnimations", "components": [{"type": "VehicleAnimations"}]}]}


def cargo(scene):
    """The trailers, the sale point, the loose bales and the controllers; the harvester's tube and
    animation, the loader's arm, their HUD buttons, the trailers for the fields controller."""
    scene.attach("/PlayerHarvester", unloading_tube())
    scene.fit("/PlayerHarvester", {"type": "Animator", "controller": {
        "parameters": [{"name": "Active", "type": "Bool"}, {"name": "VehicleWorks", "type": "Trigger"}],
        "states": [{"name": "Drive"},
                   {"name": "Work", "length": 1, "loop": True, "motions": [
                       {"target": "Model/Harvester/Header/Reel", "animateRotation": True,
                        "rotationTo": [360, 0, 0]}]},
                   # Grain in the tank (a pile dropped behind): the header gives a nod, the reel turning on.
                   {"name": "Works", "length": 0.5, "motions": [
                       {"target": "Model/Harvester/Header/Reel", "animateRotation": True,
                        "rotationTo": [180, 0, 0]},
                       {"target": "Model/Harvester/Header", "animateRotation": True,
                        "rotationFrom": [-4, 0, 0], "rotationTo": [0, 0, 0]}]}],
        "transitions": [{"from": "Drive", "to": "Work", "conditions": [{"parameter": "Active", "mode": "If"}]},
                        {"from": "Work", "to": "Drive", "conditions": [{"parameter": "Active", "mode": "IfNot"}]},
                        {"from": "Work", "to": "Works", "conditions": [{"parameter": "VehicleWorks", "mode": "If"}]},
                        {"from": "Works", "to": "Drive", "conditions": [{"parameter": "Active", "mode": "IfNot"}]},
                        {"from": "Works", "to": "Work", "hasExitTime": True, "exitTime": 1}],
        "defaultState": "Drive"}})
    scene.fit("/PlayerJCB", loader_animator())
    scene.attach("/PlayerJCB", loader_arm())
    scene.attach("/GameCanvas/HarvesterGUI", *reel_button())
    scene.attach("/GameCanvas/JCBGUI", with_key(button(
        "JCBButton", "Arm up / down", rect((0, 0), (1, 0), (0, 30), (-20, 50), (0.5, 0)), size=18), "j", action="loader_arm"))
    scene.extend("/FieldsController", "FieldsController", "instrumentTransforms",
                 {"ref": "/PricepContainer", "component": "Transform"}, {"ref": "/Pricep", "component": "Transform"})
    scene.link("/GameManager", "GameManager", feedPackage={"template": "FeedSack"})
    loose = [loose_bale(i, x, z) for i, (x, z) in enumerate(LOOSE_BALES)]
    sx, sz = LOOSE_SACK
    loose.append({"name": "LooseSack", "tag": "feedPackage", "position": _ground(sx, sz, 0.05), "components": [
        {"type": "Rigidbody", "mass": 40, "angularDrag": 1},
        {"type": "BoxCollider", "center": [0, 0.28, 0], "size": [0.6, 0.56, 0.42]}, {"type": "Package"}],
        "children": [model("feed_sack", name="Model")]})
    scene.add(container_trailer(), feed_trailer(), sale_point(), {"name": "LooseLoads", "children": loose},
              controllers())
