"""What burns at night: street lamps along the road from the yard to the village shops, lit
windows in the houses, and the HUD's lamp following the driven vehicle's headlights (which come
on by themselves at dusk)."""
import math

from .ground import height
from .world import PLACES

# Lamp posts beside the road, about nine and a half metres from its middle: clear of a vehicle
# cutting a bend, of the tow levels' broken UAZ, the way into the repair shop and the ways to the
# yard's task givers, and none by the feed mixer, where the loader turns about (x, z, the way the
# arm reaches, degrees turned from +z). The posts are solid.
LAMPS = [(30.5, 26, -90), (2, 15.9, 180), (-14, 13, 180), (-36, 18.6, 180), (-58, 24.7, 180),
         (-76, 27.1, 180), (-94, 29.5, 180)]
# How far out the arm holds the lamp towards the road, and the middle of the light it throws, a
# little further out: on the road.
REACH = 3.5
POOL = REACH + 1.5
LAMP_COLOR = [1, 0.84, 0.58]
# Buildings with windows that glow after dusk: name, the windows' height, their spread across.
WINDOWS = {"Farmhouse": (2.6, 0.26), "HomeStore": (2.2, 0.28), "Shop": (2.0, 0.3), "Bakery": (2.0, 0.28),
           "RepairShop": (2.4, 0.3)}
WINDOW_COLOR = [1, 0.82, 0.45]


def unlit(primitive, color, **shape):
    return [{"type": "MeshFilter", "mesh": dict(primitive=primitive, **shape)},
            {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": color}]}]


def lit(primitive, color, **shape):
    return [{"type": "MeshFilter", "mesh": dict(primitive=primitive, **shape)},
            {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": color}]}]


def lamp(i, x, z, turn):
    grey = [0.25, 0.26, 0.28]
    return {"name": "StreetLamp%d" % i, "position": [x, round(height(x, z), 3), z], "rotation": [0, turn, 0],
            "components": [{"type": "LitAtNight", "glows": ["./Bulb", "./Pool"]}],
            "children": [
                {"name": "Pole", "position": [0, 2.6, 0], "components": lit("cylinder", grey, radius=0.08, height=5.2)
                 + [{"type": "CapsuleCollider", "radius": 0.12, "height": 5.2}]},
                {"name": "Arm", "position": [0, 5.1, REACH / 2], "components": lit("box", grey, size=[0.12, 0.12, REACH + 0.1])},
                {"name": "Head", "position": [0, 5.05, REACH], "components": lit("box", grey, size=[0.45, 0.16, 0.6])},
                {"name": "Bulb", "position": [0, 4.95, REACH], "active": False,
                 "components": unlit("box", LAMP_COLOR, size=[0.36, 0.06, 0.5])},
                # The light it throws, painted: a lamp's own light on the ground would cost a
                # software renderer a third of its frame.
                {"name": "Pool", "position": [0, round(height(*ahead(x, z, turn, POOL)) - height(x, z) + 0.08, 3), POOL],
                 "active": False, "components": [
                     {"type": "MeshFilter", "mesh": {"primitive": "plane", "width": 11, "depth": 11}},
                     {"type": "MeshRenderer", "materials": [
                         {"shader": "Unlit/Transparent", "color": LAMP_COLOR[:3] + [0.8], "renderQueue": 3000,
                          "textures": {"_MainTex": "scenes/textures/sky/lamp_pool.png"}}]}]}]}


def ahead(x, z, turn, distance):
    """The point `distance` from (x, z) the way the lamp's arm reaches."""
    a = math.radians(turn)
    return x + math.sin(a) * distance, z + math.cos(a) * distance


def windows(name):
    _, x, z, rotation, (w, h, d) = PLACES[name]
    at, spread = WINDOWS[name]
    panes = [{"name": "Pane%d" % k, "position": [round(side * w * spread, 2), at, round(d / 2 + 0.08, 2)],
              "components": unlit("box", WINDOW_COLOR, size=[1.1, 0.9, 0.04])} for k, side in enumerate((-1, 1))]
    glow = {"name": "Glow", "active": False, "children": panes}
    return {"name": name + "Windows", "position": [x, round(height(x, z), 3), z], "rotation": [0, rotation, 0],
            "components": [{"type": "LitAtNight", "glows": ["./Glow"]}], "children": [glow]}


def night_lights(scene):
    scene.add({"name": "NightLights", "children": [lamp(i, *spot) for i, spot in enumerate(LAMPS)]
               + [windows(name) for name in WINDOWS]})
    scene.fit("/GameCanvas/CommonGUI/LightIcons", {"type": "HeadLightIcons", "off": "./LightOff",
                                                    "dipped": "./LightNear", "full": "./LightFar"})

