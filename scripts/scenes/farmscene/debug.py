"""The developers' teleport menu (its object switches itself off outside a debug build) and the
screenshot key. Each destination is a marker 2.5 m over the ground: the vehicle lands 1 m below it."""

from .ground import height
from .ui import rect, text, button, panel

# Name, x, z, heading (degrees about the vertical).
DESTINATIONS = [
    ("Yard", 12, 28, 0), ("Shop", -62, 8, 90), ("Dairy", 51.66, 18.24, -110), ("Milking", 86, 47, 0),
    ("Unloading", 82, 16, 0), ("Mixer area", 28, -40, 0), ("Station", 10, -144.5, 180),
    ("Field for sale", -120, -40, 180), ("Forest", -96, -10, 270),
]


def teleport_marks():
    return {"name": "TeleportMarks", "children": [
        {"name": name, "position": [x, round(height(x, z) + 2.5, 3), z], "rotation": [0, yaw, 0]}
        for name, x, z, yaw in DESTINATIONS]}


def cheats():
    menu = panel("CheatsMenu", [
        text("Title", "Teleport", rect((0, 1), (1, 1), (0, -4), (0, 36), (0.5, 1)), size=24),
        {"name": "Buttons", "components": [rect((0, 0), (1, 1), (0, 4), (-20, -104))]},  # between title and Close
        button("CloseCheatsButton", "Close", rect((0.5, 0), (0.5, 0), (0, 8), (160, 40), (0.5, 0)),
               color=(0.3, 0.3, 0.3, 0.95), size=18)],
        rect((0, 0.5), (0, 0.5), (210, 0), (240, 560), (0, 0.5)), color=(0.05, 0.05, 0.08, 0.9), active=False)
    root = {"name": "Cheats", "components": [
        rect((0, 0), (1, 1)),
        {"type": "Cheats", "cheatsMenu": "./CheatsMenu", "buttonContainer": {"ref": "./CheatsMenu/Buttons",
                                                                             "component": "Transform"},
         "cheatsButton": "./CheatsButton", "closeCheatsButton": "./CheatsMenu/CloseCheatsButton",
         "teleportButtons": [{"name": name, "position": {"ref": "/TeleportMarks/" + name, "component": "Transform"}}
                             for name, *_ in DESTINATIONS]}],
        "children": [button("CheatsButton", "Teleport", rect((0, 0.5), (0, 0.5), (20, -60), (180, 44), (0, 0.5)),
                            color=(0.45, 0.1, 0.45, 0.9), size=18), menu]}
    canvas = {"name": "CheatsCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": 3},
        {"type": "TakeScreenshot"}],
        "children": [root]}
    return [teleport_marks(), canvas]
