"""The menu scene."""

from .controllers import ads_manager
from .menu_pages import menu_canvas, menu_controller
from .showroom import cameras, showroom, yard
from .banner import banner_canvas
from .builder import SceneBuilder
from .templates import TEMPLATES


def menu_scene():
    builder = SceneBuilder("menu", TEMPLATES)
    builder.add(*_objects())
    return builder.build()


def _objects():
    return [
        {"name": "PlayerData", "components": [{"type": "PlayerData"}]},
        ads_manager(),
        {"name": "Environment", "components": [
            {"type": "RenderSettings", "ambientLight": [0.5, 0.52, 0.6], "fog": True,
             "fogColor": [0.75, 0.82, 0.9], "fogDensity": 0.006}]},
        {"name": "Sun", "rotation": [40, -35, 0], "components": [
            {"component": "Light", "type": "Directional", "intensity": 1.1, "color": [1, 0.95, 0.85]}]},
        yard(), showroom(),
    ] + cameras() + [menu_canvas(), menu_controller(), banner_canvas()]
