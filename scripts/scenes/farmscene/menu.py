"""The menu scene."""

from .ui import rect, text
from .controllers import ads_manager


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
