"""The tow truck, the broken cars it tows, the yard they go to, and the tow HUD.

The tow truck is not one of the four vehicles the save knows: it stands switched off and the tow
levels switch it on (their task's object set); its LevelVehicle then takes over from the vehicle
the level names, whose record pays the fuel and wear.

A broken car's body is placed so that the joint's connected anchor for its model (the table in
src/towing/TowJointTable.cpp) falls on the car's front bumper: the fork then carries the car by
its bumper. BUMPER is that point in the model's own space, above the ground at the front.
"""

import math

from .shapes import mesh, model
from .ui import action_rect, rect, text, button, call, with_key
from .vehicles import named, vehicle
from .ground import height

TRUCK = "/PlayerTowTruck"
CANVAS = "/TowCanvas"
BUMPER_Y = 0.75
FORK_Z = -3.5           # the fork's middle, behind the truck's body (which ends at -2.8)
FORK_Y = 0.7            # where the model's fork is drawn; the lift moves it from there
FORK_LOWERED, FORK_LIFTED = -0.7, -0.25

# key, then the name (its text picks the joint rule), model file, length, width, height, mass,
# connected anchor and fork anchor of the rule
CARS = {
    "UAZ": ("BrokenUAZ", "broken_uaz", 4.0, 1.8, 0.8, 1500, (0, 2.34, 6.6), (0, 0, 0)),
    "KRAZ": ("BrokenKRAZ", "broken_kraz", 7.0, 2.4, 1.2, 3500, (0, 1, 7), (0, 0, 0)),
    "VillageUAZ": ("BrokenUAZVillage", "broken_uaz", 4.0, 1.8, 0.8, 1500, (0, 2.34, 6.6), (0, 0, 0)),
    "LoggingTruck": ("BrokenLoggingTruck", "broken_logging_truck", 7.0, 2.3, 1.0, 3500, (0, 0, 8.96),
                     (0, -1.99, 0)),
}

# where each broken car waits: x, z, heading (its front faces the way the truck backs in from)
CAR_PLACES = {"UAZ": (-42, 10, 90), "KRAZ": (-45, -8, 90), "VillageUAZ": (-128, 22, 90),
              "LoggingTruck": (-100, -60, 0)}

YARD = (12, 28, 18, 14)  # x, z, width, depth


def offset(car):
    """Where the car's model sits in its body's space, so that the bumper lands on the anchor."""
    _, _, length, _, _, _, connected, anchor = CARS[car]
    return [round(connected[i] - anchor[i] - (0, BUMPER_Y, length / 2)[i], 3) for i in range(3)]


def rotate(v, heading):
    a = math.radians(heading)
    return (v[0] * math.cos(a) + v[2] * math.sin(a), v[1], -v[0] * math.sin(a) + v[2] * math.cos(a))


def broken_car(car, active=False):
    name, file, length, width, h, mass, _, _ = CARS[car]
    x, z, heading = CAR_PLACES[car]
    d = offset(car)
    shift = rotate(d, heading)
    ground = height(x, z)
    position = [round(x - shift[0], 3), round(ground - shift[1] + 0.02, 3), round(z - shift[2], 3)]

    def at(px, py, pz):
        return [round(d[0] + px, 3), round(d[1] + py, 3), round(d[2] + pz, 3)]
    wheels = [{"name": n, "position": at(px, 0.65, pz),
               "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionDistance": 0.3,
                               "sidewaysFriction": {"stiffness": 1.0}}]}
              for n, px, pz in (("WheelFL", -width / 2, length / 2 - 0.7), ("WheelFR", width / 2, length / 2 - 0.7),
                                ("WheelRL", -width / 2, -length / 2 + 0.7), ("WheelRR", width / 2, -length / 2 + 0.7))]
    return {"name": name, "tag": "CarToEvacuate", "position": position, "rotation": [0, heading, 0],
            "active": active, "components": [
                {"type": "Rigidbody", "mass": mass, "isKinematic": True, "centerOfMass": at(0, 0.9, 0),
                 "angularDrag": 1, "drag": 0.05},
                {"type": "BoxCollider", "center": at(0, 0.5 + h / 2, 0), "size": [width, h, length]},
                {"type": "CarEvacuation", "halo": "./Halo", "hookPos": {"ref": "./Hook", "component": "Transform"}}],
            "children": [
                model(file, at(0, 0, 0), name="Model"),
                {"name": "Hook", "position": at(0, BUMPER_Y, length / 2)},
                {"name": "Halo", "position": at(0, 0.1, 0), "components": glow(max(width, length) * 0.75)},
            ] + wheels}


def glow(radius):
    return [{"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": radius, "height": 0.15, "segments": 32}},
            {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": [0.2, 0.8, 1.0, 0.35]}]}]


def tow_truck():
    truck = vehicle("PlayerTowTruck", "MilkTruck", [0, -50, 0], [2.3, 1.4, 5.6], "tow_truck", "TowTruck",
                    0.55, 3200, 3600)
    named(truck, "Tow truck")
    truck["components"] += [
        {"type": "LevelVehicle"},
        {"type": "TowController", "standartOffset": [0, 1, 6], "carHand": "./CarHand",
         "attachCar": CANVAS + "/AttachButton", "towTipLeft": "./CarHand/TipLeft", "towTipRight": "./CarHand/TipRight",
         "towObject": CANVAS + "/TowModeButton", "timer": "/GameCanvas/CountdownPanel"},
        {"type": "TowForkLift", "fork": {"ref": "./CarHand", "component": "Transform"},
         "forkModel": {"ref": "./Model/TowTruck/Fork", "component": "Transform"},
         "lowered": FORK_LOWERED, "lifted": FORK_LIFTED, "sounds": "./CarHand"},
    ]

    def tip(name, x):
        return {"name": name, "position": [x, -0.1, 0], "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [0.35, 0.7, 1.1]}, {"type": "Tow"}]}
    truck["children"].append({"name": "CarHand", "position": [0, FORK_Y, FORK_Z], "components": [
        {"type": "Rigidbody", "mass": 200, "isKinematic": True}, {"type": "PlayerAnimSounds"}],
        "children": [tip("TipLeft", -0.6), tip("TipRight", 0.6)]})
    return truck


def yard():
    x, z, w, dpt = YARD
    y = height(x, z)
    return {"name": "EvacuationYard", "position": [x, round(y + 0.05, 3), z], "components": [
        {"type": "EvacuationZone"},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [w, 4, dpt]},
        {"type": "EvacuationFinish"}] + mesh("plane", [0.45, 0.45, 0.5], width=w, depth=dpt),
        "children": [{"name": "Sign", "position": [0, 0.1, 0], "components": glow(3)}]}


def tow_canvas():
    """The ATTACH/DETACH button, the tow-mode switch, the gear lever and the damage display, above the
    dashboard."""
    return {"name": "TowCanvas", "active": False, "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": -1},
        {"type": "TowGear", "gearBoxScrollbar": "./GearLever", "gearBoxButton": "./GearButton"}],
        "children": [
            with_key(button("AttachButton", "ATTACH", action_rect(1),
                            # The car is drawn onto the fork with a jolt that is no knock.
                            [call(TRUCK, "ClickedAttach", "TowController"),
                             call("/DamageController", "DamageBlocker", "DamageController")],
                            color=(0.85, 0.45, 0.1, 0.95), size=26), "f", action="attach"),
            tow_mode_button(),
            gear_lever(),
            with_key(button("GearButton", "F / R", rect((0, 0), (0, 0), (96, 48), (120, 70), (0, 0)),
                            color=(0.3, 0.3, 0.3, 0.95), size=22), "g", action="gear"),
            # Under the metres to go, right of the countdown.
            {"name": "Damage", "active": False, "components": [
                rect((0.5, 1), (0.5, 1), (96, -186), (160, 44), (0, 1)),
                {"type": "Image", "color": [0.5, 0.05, 0.05, 0.7], "raycastTarget": False}],
             "children": [text("Value", "3/3", rect((0, 0), (1, 1)), size=30)]},
        ]}


def tow_mode_button():
    """TOW MODE, with whether it is on written small along its foot."""
    b = with_key(button("TowModeButton", "TOW MODE", action_rect(0), [call(TRUCK, "ToggleTowMode", "VehicleController")],
                        color=(0.2, 0.35, 0.6, 0.95), size=22), "t", action="tow_mode")
    b["children"][0]["components"][0] = rect((0, 0), (1, 1), (0, 7), (0, -14))  # the label, clear of the foot
    b["children"].append({"name": "TowModeState", "components": [
        rect((0, 0), (1, 0), (0, 2), (0, 16), (0.5, 0)),
        {"type": "Text", "text": "", "fontSize": 14, "alignment": "MiddleCenter", "raycastTarget": False},
        {"type": "TowModeText", "vehicle": TRUCK}]})
    return b


def gear_lever():
    """The tow truck's two-position lever, forward (up) or reverse (down); the F / R button flips it."""
    return {"name": "GearLever", "components": [
        # Bottom left, under the left column's buttons, clear of the vehicle in the middle of the view.
        rect((0, 0), (0, 0), (40, 40), (46, 86), (0, 0)),
        {"type": "Image", "color": [0.1, 0.1, 0.1, 0.85]},
        {"type": "Scrollbar", "interactable": False, "numberOfSteps": 2, "size": 0.5, "value": 0,
         "direction": "TopToBottom", "handleRect": {"ref": "./Handle", "component": "RectTransform"}}],
        "children": [
            {"name": "Handle", "components": [rect((0, 0), (1, 1), (0, 0), (-6, -6)),
                                              {"type": "Image", "color": [0.85, 0.75, 0.2, 1], "raycastTarget": False}]},
            text("Forward", "F", rect((0, 1), (0, 1), (-14, -20), (20, 30)), size=18),
            text("Reverse", "R", rect((0, 0), (0, 0), (-14, 20), (20, 30)), size=18)]}


def damage_controller(levels):
    return {"name": "DamageController", "components": [
        {"type": "DamageController", "damageObj": CANVAS + "/Damage", "damageText": CANVAS + "/Damage/Value",
         "levels": levels, "collisionsCount": 3}]}


def towing(damage_levels):
    return [tow_truck(), yard(), tow_canvas(), damage_controller(damage_levels)] + [broken_car(c) for c in CARS]
