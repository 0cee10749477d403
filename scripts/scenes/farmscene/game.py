"""The game scene, assembled from its parts."""

from .shapes import mesh
from .vehicles import VEHICLES, vehicle
from .world import world
from .terrain import ground, water
from .hud import hud
from .controllers import game_manager, sound_manager, ads_manager
from .targets import task_controller, target_arrow
from .levels import levels_root


def scene():
    objects = [
        {"name": "PlayerData", "components": [{"type": "PlayerData"}]},
        ads_manager(),
        {"name": "Environment", "components": [
            {"type": "RenderSettings", "ambientLight": [0.45, 0.5, 0.6], "fog": True,
             "fogColor": [0.75, 0.82, 0.9], "fogDensity": 0.004}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [
            {"component": "Light", "type": "Directional", "intensity": 1.1, "color": [1, 0.97, 0.9]}]},
        ground(),
        water(),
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
        task_controller(),
        target_arrow(),
        levels_root(),
        {"name": "TaskText", "components": [{"type": "TextManager", "textObject": "/GameCanvas/TaskPanel"}]},
        sound_manager(),
        game_manager(),
    ]
    objects += hud()
    return {"name": "game", "objects": objects}
