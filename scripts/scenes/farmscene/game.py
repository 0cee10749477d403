"""The game scene: its feature modules, in the order their objects stand in the scene."""

from .shapes import mesh
from .vehicles import VEHICLES, vehicle
from .world import world, SCENERY_DISTANCE
from .terrain import environment, ground, water
from .day_night import day_night, world_clock
from .night_lights import night_lights
from .soft_ground import soft_ground
from .hud import hud
from .controllers import game_manager, sound_manager, ads_manager
from .targets import task_controller, target_arrow
from .levels import levels_root, damage_levels, level_fields, felled_calls, level_steps
from .towing import towing
from .forest import logging
from .service_points import service_points
from .zones import zones
from .roads import roads
from .traffic import add_traffic, TRAFFIC_DISTANCE
from .game_menu_buttons import add_menu_buttons
from .fields import farm_fields
from .cargo import cargo
from .dairy import fit_dairy
from .freeride import add_free_ride
from .tutorial import tutorials
from .rating import rating
from .debug import cheats
from .fog import add_fog, add_map
from .cameras import cameras
from .touch_controls import add_touch_controls
from .walking import add_walking
from .settings_page import add_pause_settings
from .world_props import world_props
from .builder import SceneBuilder
from .templates import TEMPLATES


def _camera():
    return {"name": "MainCamera", "tag": "MainCamera", "position": [0, 8, -14], "components": [
        {"type": "Camera", "fieldOfView": 60, "farClipPlane": 800, "clearFlags": "Skybox",
         "backgroundColor": [0.55, 0.72, 0.92], "layerCullDistances": [0] * 13 + [TRAFFIC_DISTANCE, SCENERY_DISTANCE]},
        # Buildings, the ground and the scenery keep it out; vehicles, trailers and loads do not.
        {"type": "ChaseCamera", "distance": 12, "height": 5, "heightOffset": 2,
         "obstacleLayers": (1 << 0) | (1 << 9) | (1 << 14)}]}


def _pool():
    return {"name": "Pool", "components": [{"type": "MonoPull"}], "children": [
        {"name": "Popup", "children": [
            {"name": "PopupTemplate", "active": False,
             "components": [{"type": "TextMesh", "text": "+1", "characterSize": 0.2, "fontSize": 48,
                             "anchor": "MiddleCenter"},
                            {"type": "InGamePopup", "text": ".", "TTL": 2, "speed": 1.5, "fade_time": 1}]}]}]}


def _levels(scene):
    scene.add(levels_root())
    scene.attach("/Fields", *level_fields())


# Each feature adds its objects and declares what it needs of the others' (see builder.py). A new
# feature is a row here; the order is the order of its objects in the scene.
MODULES = [
    ("player data", lambda s: s.add({"name": "PlayerData", "components": [{"type": "PlayerData"}]})),
    ("adverts", lambda s: s.add(ads_manager())),
    ("sky, ground and water", lambda s: s.add(environment(), ground(), water())),
    ("day and night", lambda s: s.add(day_night())),
    ("world", lambda s: s.add({"name": "World", "children": world()})),
    ("vehicles", lambda s: s.add(*(vehicle(*v) for v in VEHICLES))),
    ("player mark", lambda s: s.add(
        {"name": "PlayerMark", "position": [0, 200, 0], "components": mesh("sphere", [1, 0.2, 0.2], radius=3)})),
    ("camera", lambda s: s.add(_camera())),
    ("pool", lambda s: s.add(_pool())),
    ("tasks", lambda s: s.add(task_controller(), target_arrow())),
    ("levels", _levels),
    ("service points", lambda s: s.add(service_points())),
    ("zones", lambda s: s.add(*zones())),
    ("roads", lambda s: s.add(roads())),
    ("traffic", add_traffic),
    ("task text", lambda s: s.add(
        {"name": "TaskText", "components": [{"type": "TextManager", "textObject": "/GameCanvas/TaskPanel"}]})),
    ("level steps", lambda s: s.add(level_steps())),
    ("sound", lambda s: s.add(sound_manager())),
    ("game manager", lambda s: s.add(game_manager())),
    ("towing", lambda s: s.add(*towing(damage_levels()))),
    ("logging", lambda s: s.add(*logging(felled_calls()))),
    ("hud", lambda s: s.add(*hud())),
    ("clock", lambda s: s.attach("/DashboardCanvas", world_clock())),
    ("lights at night", night_lights),
    ("mud and snow", soft_ground),
    ("garage and upgrades", add_menu_buttons),
    ("fields", farm_fields),
    ("cargo", cargo),
    ("dairy", fit_dairy),
    ("free ride", add_free_ride),
    ("tutorials", lambda s: s.add(*tutorials())),
    ("rating", lambda s: s.add(rating())),
    ("cheats", lambda s: s.add(*cheats())),
    ("map fog", add_fog),
    ("map", add_map),
    ("cameras", cameras),
    ("touch controls", add_touch_controls),
    ("walking", add_walking),
    ("settings", add_pause_settings),
    ("world props", world_props),
]


def scene():
    builder = SceneBuilder("game", TEMPLATES)
    for _, module in MODULES:
        module(builder)
    return builder.build()
