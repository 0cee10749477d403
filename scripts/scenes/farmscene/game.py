"""The game scene, assembled from its parts."""

from .shapes import mesh
from .vehicles import VEHICLES, vehicle
from .world import world, SCENERY_DISTANCE
from .terrain import environment, ground, sun, water
from .hud import hud
from .controllers import game_manager, sound_manager, ads_manager
from .targets import task_controller, target_arrow
from .levels import levels_root, damage_levels, level_fields, felled_calls
from .towing import towing
from .forest import logging
from .service_points import service_points
from .zones import zones
from .roads import roads
from .traffic import traffic, TRAFFIC_DISTANCE
from .game_menu_buttons import add_menu_buttons
from .fields import farm_fields
from .cargo import cargo
from .dairy import dairy, fit_dairy
from .freeride import add_free_ride
from .tutorial import tutorials
from .rating import rating
from .debug import cheats


def scene():
    traffic_root, traffic_keys = traffic()
    objects = [
        {"name": "PlayerData", "components": [{"type": "PlayerData"}]},
        ads_manager(),
        environment(),
        sun(),
        ground(),
        water(),
        {"name": "World", "children": world() + dairy()},
    ]
    objects += [vehicle(*v) for v in VEHICLES]
    objects += [
        {"name": "PlayerMark", "position": [0, 200, 0], "components": mesh("sphere", [1, 0.2, 0.2], radius=3)},
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 8, -14], "components": [
            {"type": "Camera", "fieldOfView": 60, "farClipPlane": 800, "clearFlags": "Skybox",
             "backgroundColor": [0.55, 0.72, 0.92], "layerCullDistances": [0] * 13 + [TRAFFIC_DISTANCE, SCENERY_DISTANCE]},
            # Buildings, the ground and the scenery keep it out; vehicles, trailers and loads do not.
            {"type": "ChaseCamera", "distance": 12, "height": 5, "heightOffset": 2,
             "obstacleLayers": (1 << 0) | (1 << 9) | (1 << 14)}]},
        {"name": "Pool", "components": [{"type": "MonoPull"}], "children": [
            {"name": "Popup", "children": [
                {"name": "PopupTemplate", "active": False,
                 "components": [{"type": "TextMesh", "text": "+1", "characterSize": 0.2, "fontSize": 48,
                                 "anchor": "MiddleCenter"},
                                {"type": "InGamePopup", "text": ".", "TTL": 2, "speed": 1.5, "fade_time": 1}]}]}]
         + traffic_keys},
        traffic_root,
        task_controller(),
        target_arrow(),
        levels_root(),
        service_points(),
        *zones(),
        roads(),
        {"name": "TaskText", "components": [{"type": "TextManager", "textObject": "/GameCanvas/TaskPanel"}]},
        sound_manager(),
        game_manager(),
    ]
    objects += towing(damage_levels())
    objects += logging(felled_calls())
    objects += hud()
    add_menu_buttons(objects)
    objects += farm_fields(objects)
    next(o for o in objects if o["name"] == "Fields")["children"] += level_fields()
    objects += cargo(objects)
    objects += fit_dairy(objects)
    add_free_ride(objects)
    objects += tutorials()
    objects.append(rating())
    objects += cheats()
    return {"name": "game", "objects": objects}
