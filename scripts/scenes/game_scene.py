#!/usr/bin/env python3
"""Writes scenes/game.json: the farm, the four vehicles, the HUD and the controllers.

The scene is data; this script keeps its repeated parts (vehicles, panels, buttons) consistent.
Edit here and run it: scripts/scenes/game_scene.py > scenes/game.json
                      scripts/scenes/game_scene.py menu > scenes/menu.json
"""
import json
import sys


def mesh(primitive, color, **shape):
    return [{"type": "MeshFilter", "mesh": dict(primitive=primitive, **shape)},
            {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": color}]}]


def box(name, position, size, color, solid=True, **extra):
    comps = mesh("box", color, size=size)
    if solid:
        comps.append({"type": "BoxCollider", "size": size})
    return dict(name=name, position=position, components=comps, **extra)


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def text(name, value, r, size=24, color=(1, 1, 1, 1), align="MiddleCenter", **extra):
    return dict(name=name, components=[r, {"type": "Text", "text": value, "fontSize": size,
                                           "color": list(color), "alignment": align}], **extra)


def button(name, label, r, calls=(), color=(0.15, 0.45, 0.2, 0.9), **extra):
    return dict(name=name, components=[r, {"type": "Image", "color": list(color)},
                                       {"type": "Button", "onClick": list(calls)}],
                children=[text("Label", label, rect((0, 0), (1, 1)), size=20)], **extra)


def panel(name, children=(), r=None, color=(0, 0, 0, 0.35), **extra):
    r = r or rect((0, 0), (1, 1))
    return dict(name=name, components=[r, {"type": "Image", "color": list(color), "raycastTarget": False}],
                children=list(children), **extra)


def call(target, method, component=None, argument=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if argument is not None:
        c["argument"] = argument
    return c


def wheel(name, x, z, radius, steer):
    return {"name": name, "position": [x, 0, z],
            "components": [{"type": "WheelCollider", "radius": radius, "suspensionDistance": 0.3}],
            # The controller poses "Model" like the wheel; the tyre inside lies on its side.
            "children": [{"name": "Model", "children": [
                {"name": "Tyre", "rotation": [0, 0, 90],
                 "components": mesh("cylinder", [0.1, 0.1, 0.1], radius=radius, height=0.35, segments=16)}]}]}


def headlights(z, y):
    lamps = [{"name": "Lamp" + side, "position": [x, y, z],
              "components": [{"component": "Light", "type": "Spot", "intensity": 3, "range": 30,
                              "spotAngle": 60, "color": [1, 0.95, 0.8]}]}
             for side, x in (("Left", -0.6), ("Right", 0.6))]
    return {"name": "HeadLights", "components": [{"type": "HeadLights",
                                                  "lights": ["./LampLeft", "./LampRight"]}],
            "children": lamps}


VEHICLES = [
    # name, CarType, position, body size, colour, wheel radius, mass, torque, cab colour
    ("PlayerTracktor", "Traktor", [0, 1.0, 0], [2.0, 1.0, 3.6], [0.1, 0.55, 0.15], 0.6, 1800, 2200, [0.9, 0.9, 0.9]),
    ("PlayerHarvester", "Harvester", [10, 1.2, 0], [3.0, 1.6, 6.0], [0.85, 0.7, 0.1], 0.8, 4000, 4500, [0.2, 0.2, 0.2]),
    ("PlayerJCB", "JCB", [20, 1.0, 0], [2.2, 1.2, 4.0], [0.95, 0.65, 0.05], 0.6, 2200, 2500, [0.15, 0.15, 0.15]),
    ("PlayerMilkTruck", "MilkTruck", [30, 1.0, 0], [2.4, 1.4, 6.5], [0.9, 0.9, 0.95], 0.55, 3000, 3500, [0.2, 0.35, 0.8]),
]


def vehicle(name, car_type, position, size, color, radius, mass, torque, cab):
    sx, sy, sz = size
    wx, wz = sx / 2, sz / 2 - radius
    wheels = [wheel("WheelFL", -wx, wz, radius, True), wheel("WheelFR", wx, wz, radius, True),
              wheel("WheelRL", -wx, -wz, radius, False), wheel("WheelRR", wx, -wz, radius, False)]
    return {
        "name": name, "tag": "Player", "layer": "Player", "position": position, "active": False,
        "components": [
            {"type": "Rigidbody", "mass": mass, "centerOfMass": [0, -0.2, 0], "angularDrag": 0.5},
            {"type": "BoxCollider", "center": [0, radius + sy / 2 - 0.2, 0], "size": size},
            {"type": "VehicleController", "maxMotorTorque": torque, "maxBrakeTorque": torque * 2,
             "wheels": [{"collider": "./" + w["name"], "model": "./" + w["name"] + "/Model",
                         "steer": w["name"] in ("WheelFL", "WheelFR")} for w in wheels]},
            {"type": "CameraSettings", "distance": 10 + sz / 2, "height": 4 + sy},
            {"component": "CarView", "type": car_type, "view": "."},
        ],
        "children": [
            {"name": "Body", "position": [0, radius + sy / 2 - 0.2, 0], "components": mesh("box", color, size=size)},
            {"name": "Cab", "position": [0, radius + sy + 0.5, -sz / 6],
             "components": mesh("box", cab, size=[sx * 0.8, 1.2, sz * 0.35])},
            headlights(sz / 2 + 0.05, radius + sy / 2),
        ] + wheels,
    }


def world():
    buildings = [
        box("Barn", [40, 3, 40], [14, 6, 10], [0.65, 0.12, 0.1]),
        box("Dairy", [60, 2.5, 25], [10, 5, 8], [0.95, 0.95, 0.95]),
        box("Garage", [-20, 2, 30], [10, 4, 8], [0.45, 0.45, 0.5]),
        box("FuelStation", [-20, 1.5, -15], [6, 3, 4], [0.95, 0.8, 0.1]),
        box("HomeStore", [20, 2, 45], [8, 4, 6], [0.3, 0.5, 0.8]),
        {"name": "Silo", "position": [52, 5, 45],
         "components": mesh("cylinder", [0.75, 0.75, 0.8], radius=3, height=10) +
                       [{"type": "CapsuleCollider", "radius": 3, "height": 10}]},
    ]
    field = {"name": "WheatField", "position": [-40, 0.05, -60],
             "components": mesh("plane", [0.75, 0.65, 0.25], width=40, depth=30)}
    rescue = {"name": "ResPoints", "children": [
        {"name": "ResPoint0", "position": [-15, 2, 25]},
        {"name": "ResPoint1", "position": [-15, 2, -10]},
        {"name": "ResPoint2", "position": [30, 2, 30]}]}
    # Anything that falls off the world sets off a rescue of the player's vehicle.
    fall_catcher = {"name": "FallCatcher", "position": [0, -30, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2000, 4, 2000]}, {"type": "ResetCar"}]}
    return buildings + [field, rescue, fall_catcher]


def hud():
    top_left = rect((0, 1), (0, 1), (20, -20), (260, 50), pivot=(0, 1))
    common = panel("CommonGUI", [
        text("Money", "0", top_left, size=32, color=(1, 0.85, 0.2, 1), align="MiddleLeft"),
        button("NextCarButton", "Next vehicle", rect((1, 1), (1, 1), (-20, -20), (200, 60), (1, 1))),
        button("LightButton", "Lights", rect((1, 1), (1, 1), (-20, -90), (200, 60), (1, 1)),
               [call("/GameManager", "ChangeLight", "GameManager")]),
        button("EarnButton", "Earn 50 gold", rect((1, 1), (1, 1), (-20, -160), (200, 60), (1, 1)),
               [call("/GameManager", "EarnButton", "GameManager")], color=(0.7, 0.5, 0.05, 0.9)),
        panel("LightIcons", [
            panel("LightOff", r=rect((0, 0), (0, 0), (0, 0), (40, 40), (0, 0)), color=(0.3, 0.3, 0.3, 1)),
            panel("LightNear", r=rect((0, 0), (0, 0), (0, 0), (40, 40), (0, 0)), color=(1, 1, 0.6, 1), active=False),
            panel("LightFar", r=rect((0, 0), (0, 0), (0, 0), (40, 40), (0, 0)), color=(1, 1, 1, 1), active=False)],
              r=rect((1, 1), (1, 1), (-230, -90), (40, 40), (1, 1)), color=(0, 0, 0, 0)),
    ], color=(0, 0, 0, 0))
    car_gui = panel("CommonCarGUI", [
        text("FuelText", "100%", rect((0, 1), (0, 1), (20, -80), (220, 40), (0, 1)), align="MiddleLeft"),
        text("BreakingText", "100%", rect((0, 1), (0, 1), (20, -120), (220, 40), (0, 1)), align="MiddleLeft"),
    ], color=(0, 0, 0, 0))

    def individual(name, label, container=False):
        kids = [text("Title", label, rect((0, 1), (1, 1), (0, 0), (0, 30), (0.5, 1)), size=18)]
        if container:
            kids.append({"name": "ContainerPercentage", "components": [rect((0, 0), (1, 0), (0, 10), (0, 40), (0.5, 0))],
                         "children": [text("Value", "0%", rect((0, 0), (1, 1)), size=22)]})
        return panel(name, kids, rect((0, 0), (0, 0), (20, 20), (240, 110), (0, 0)), active=False)

    panels = [individual("HarvesterGUI", "Harvester", True), individual("FertilizerGUI", "Fertilizer", True),
              individual("SeederGUI", "Seeder", True), individual("PlowGUI", "Plough"),
              individual("SprinklerGUI", "Sprinkler"), individual("JCBGUI", "Front loader"),
              individual("PricepGUI", "Trailer"), individual("MilkTruckGUI", "Milk truck", True)]

    def offered(name, label, y):
        return button(name, label, rect((0.5, 0), (0.5, 0), (0, y), (220, 60), (0.5, 0)), active=False)

    interaction = [
        offered("InteractionButton", "Refill", 140),
        text("InteractionSubText", "100 gold", rect((0.5, 0), (0.5, 0), (0, 110), (220, 30), (0.5, 0)), size=16,
             active=False),
        offered("RepairButton", "Repair", 210),
        text("RepairSubText", "100 gold", rect((0.5, 0), (0.5, 0), (0, 180), (220, 30), (0.5, 0)), size=16,
             active=False),
        offered("SellButton", "Sell", 280), offered("GarageButton", "Garage", 350),
        offered("ShopButton", "Shop", 420), offered("PlayerMapButton", "Map", 490),
    ]
    feedback = [
        dict(name="MessageLabel", active=False, components=[
            rect((0.1, 0.6), (0.9, 0.7)), {"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleCenter"},
            {"type": "PopupInfo", "label": ".", "show_time": 2, "flash_time": 1}]),
        panel("TaskPanel", [text("Text", "", rect((0, 0), (1, 1)), size=22)],
              rect((0.3, 1), (0.7, 1), (0, -20), (0, 60), (0.5, 1)), active=False),
        button("RescueOpenButton", "Rescue", rect((0, 0.5), (0, 0.5), (20, 0), (160, 60), (0, 0.5)),
               [call("/GameCanvas/RescueWindow", "SetActive", argument=True)], color=(0.6, 0.15, 0.1, 0.9)),
        rescue_logic(panel("RescueWindow", [
            text("Title", "Call a rescue for 200 gold?", rect((0, 0.6), (1, 0.9)), size=30),
            button("CallButton", "Call rescue", rect((0.3, 0.2), (0.3, 0.2), (0, 0), (220, 70)),
                   [call("/GameCanvas/RescueWindow", "PayForRescue", "RescueLogic"),
                    call("/GameManager", "RescueButton", "GameManager"),
                    call("/GameCanvas/RescueWindow", "SetActive", argument=False)]),
            button("CloseButton", "Close", rect((0.7, 0.2), (0.7, 0.2), (0, 0), (220, 70)),
                   [call("/GameCanvas/RescueWindow", "SetActive", argument=False)], color=(0.3, 0.3, 0.3, 0.9))],
            rect((0.3, 0.3), (0.7, 0.7)), active=False, color=(0.1, 0.1, 0.1, 0.92))),
    ]
    windows = [
        panel("GarageMenu", [text("Title", "Garage", rect((0, 0.8), (1, 1)), size=40)], active=False,
              color=(0.1, 0.1, 0.15, 0.9)),
        panel("ShopMenu", [text("Title", "Shop", rect((0, 0.8), (1, 1)), size=40)], active=False,
              color=(0.1, 0.15, 0.1, 0.9)),
        panel("FieldEndedAction", [text("Message", "", rect((0, 0), (1, 1)), size=30)],
              rect((0.25, 0.4), (0.75, 0.6)), active=False, color=(0, 0, 0, 0.7)),
        panel("LoseScreen", [text("Title", "You lost", rect((0, 0.6), (1, 0.8)), size=48)], active=False,
              color=(0.3, 0, 0, 0.8)),
        panel("LostLogMessage", [text("Message", "You lost a log", rect((0, 0), (1, 1)), size=30)],
              rect((0.3, 0.7), (0.7, 0.8)), active=False),
    ]
    dashboard = {"name": "DashboardCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": 1}],
        "children": [
            text("DriveHint", "Arrows / WASD drive, space brakes", rect((1, 0), (1, 0), (-20, 20), (420, 40), (1, 0)),
                 size=18, align="MiddleRight"),
        ]}
    canvas = {"name": "GameCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]}],
        "children": [common, car_gui] + panels + interaction + windows + feedback}
    return [canvas, dashboard]


def game_manager():
    def gui(path):
        return {"ref": "/GameCanvas/" + path, "component": "Transform"}

    def obj(path):
        return "/GameCanvas/" + path

    return {"name": "GameManager", "components": [{
        "type": "GameManager",
        "pull": "/Pool",
        "cars": ["/" + v[0] for v in VEHICLES],
        "resPoints": [{"ref": "/World/ResPoints/ResPoint%d" % i, "component": "Transform"} for i in range(3)],
        "playerMark": "/PlayerMark",
        "chooseNextCarButton": obj("CommonGUI/NextCarButton"),
        "individualHarvesterGUI": gui("HarvesterGUI"), "individualFertilizerGUI": gui("FertilizerGUI"),
        "individualSeederGUI": gui("SeederGUI"), "individualPlowGUI": gui("PlowGUI"),
        "individualSprinklerGUI": gui("SprinklerGUI"), "individualJCBGUI": gui("JCBGUI"),
        "individualPricepGUI": gui("PricepGUI"), "individualMilkTruckGUI": gui("MilkTruckGUI"),
        "commonGameGUI": obj("CommonGUI"), "commonGUI": obj("CommonGUI"), "commonCarGUI": obj("CommonCarGUI"),
        "moneyText": obj("CommonGUI/Money"), "fuelText": obj("CommonCarGUI/FuelText"),
        "breakingText": obj("CommonCarGUI/BreakingText"),
        "interactionButtonGO": obj("InteractionButton"), "interactionSubTextGO": obj("InteractionSubText"),
        "interactionRepairButtonGO": obj("RepairButton"), "interactionRepairSubTextGO": obj("RepairSubText"),
        "sellButton": obj("SellButton"), "garageButton": obj("GarageButton"), "shopButton": obj("ShopButton"),
        "playerMapButton": obj("PlayerMapButton"), "Earn": obj("CommonGUI/EarnButton"),
        "garageMenu": obj("GarageMenu"), "shopMenu": obj("ShopMenu"), "dashboardCanvas": "/DashboardCanvas",
        "fieldEndedAction": gui("FieldEndedAction"), "popupInfo": obj("MessageLabel"), "textManager": "/TaskText",
        "taskController": "/TaskController", "lose_screen": obj("LoseScreen"),
        "lostLogMessage": obj("LostLogMessage"),
        "lightOff": obj("CommonGUI/LightIcons/LightOff"), "lightNear": obj("CommonGUI/LightIcons/LightNear"),
        "lightFar": obj("CommonGUI/LightIcons/LightFar"),
    }]}


SOUNDS = ["win", "fail", "hydraulic", "farm", "industrial_zones", "forest"]


def sound_manager():
    def source(name, **values):
        return {"name": name, "components": [dict({"type": "AudioSource", "playOnAwake": False}, **values)]}
    return {"name": "SoundManager", "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "AudioManager", "source": ".", "backgroundSound": "./Ambience", "sawSource": "./Saw",
         "logFallSource": "./LogFall", "clips": ["scenes/sounds/%s.wav" % n for n in SOUNDS]}],
        "children": [source("Ambience", clip="scenes/sounds/farm.wav", loop=True, playOnAwake=True, volume=0.5),
                     source("Saw", clip="scenes/sounds/industrial_zones.wav"),
                     source("LogFall", clip="scenes/sounds/fail.wav")]}


def rescue_logic(window):
    window["components"].append({"type": "RescueLogic", "callButton": "./CallButton"})
    return window


def ads_manager():
    return {"name": "AdsManager", "components": [{"type": "TolvaAdsManager"}], "children": [
        {"name": "AdCanvas", "active": False, "components": [
            {"type": "Canvas", "sortingOrder": 100, "scaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1280, 720]}],
         "children": [
             panel("Backdrop", color=(0, 0, 0, 0.85)),
             text("FakeMessageText", "", rect((0, 0.5), (1, 0.7)), size=48),
             button("CloseButton", "Close", rect((0.5, 0.3), (0.5, 0.3), (0, 0), (200, 70)))]}]}


def scene():
    objects = [
        {"name": "PlayerData", "components": [{"type": "PlayerData"}]},
        ads_manager(),
        {"name": "Environment", "components": [
            {"type": "RenderSettings", "ambientLight": [0.45, 0.5, 0.6], "fog": True,
             "fogColor": [0.75, 0.82, 0.9], "fogDensity": 0.004}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [
            {"component": "Light", "type": "Directional", "intensity": 1.1, "color": [1, 0.97, 0.9]}]},
        {"name": "Ground", "layer": "Terrain", "position": [-250, 0, -250], "components": [
            {"type": "Terrain", "terrainData": {"heightmapResolution": 129, "size": [500, 10, 500],
                                                "source": "Noise", "baseHeight": 0.0, "seed": 7,
                                                "noiseFrequency": 0.01, "noiseAmplitude": 0.04}},
            {"type": "TerrainCollider"}]},
        {"name": "World", "children": world()},
    ]
    objects += [vehicle(*v) for v in VEHICLES]
    objects += [
        {"name": "PlayerMark", "position": [0, 200, 0], "components": mesh("sphere", [1, 0.2, 0.2], radius=3)},
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 8, -14], "components": [
            {"type": "Camera", "fieldOfView": 60, "farClipPlane": 800, "clearFlags": "SolidColor",
             "backgroundColor": [0.55, 0.72, 0.92]},
            {"type": "ChaseCamera", "distance": 12, "height": 5, "heightOffset": 2}]},
        {"name": "Pool", "components": [{"type": "MonoPull"}], "children": [
            {"name": "Popup", "children": [
                {"name": "PopupTemplate", "active": False,
                 "components": [{"type": "TextMesh", "text": "+1", "characterSize": 0.2, "fontSize": 48,
                                 "anchor": "MiddleCenter"},
                                {"type": "InGamePopup", "text": ".", "TTL": 2, "speed": 1.5, "fade_time": 1}]}]}]},
        {"name": "TaskController", "components": [{"type": "TaskController", "tasks": []}]},
        {"name": "TaskText", "components": [{"type": "TextManager", "textObject": "/GameCanvas/TaskPanel"}]},
        sound_manager(),
        game_manager(),
    ]
    objects += hud()
    return {"name": "game", "objects": objects}


def menu_scene():
    return {"name": "menu", "objects": [
        {"name": "PlayerData", "components": [{"type": "PlayerData"}]},
        ads_manager(),
        {"name": "MenuCamera", "tag": "MainCamera", "position": [0, 3, -10], "components": [
            {"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0.3, 0.5, 0.3]}]},
        {"name": "MenuCanvas", "layer": "UI", "components": [
            {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]}],
         "children": [text("Title", "Farm", rect((0, 0.7), (1, 0.9)), size=72)]},
    ]}


if __name__ == "__main__":
    which = sys.argv[1] if len(sys.argv) > 1 else "game"
    json.dump(menu_scene() if which == "menu" else scene(), sys.stdout, indent=1)
    sys.stdout.write("\n")
