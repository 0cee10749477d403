"""The map fog: the grid over the whole terrain on the main camera, and a unit on every vehicle of
the player's that clears it around itself. Buildings and the scenery (trees, rocks) block the
view; the vehicles and their loads do not."""

from .ground import ORIGIN, SIZE

FOG_RESOLUTION = 256        # cells per side: 2 m cells over the map
FOG_MAP_SIZE = 512.0        # a little over the terrain, so its edge is never the grid's frame
SIGHT_RADIUS = 40.0         # metres a vehicle sees around itself
SIGHT_HEIGHT = 2.5          # the eye above the vehicle's origin: low walls and kerbs do not block it
SIGHT_BLOCKERS = (1 << 0) | (1 << 14)   # buildings (Default) and the scenery


def fog_of_war():
    centre = [ORIGIN[0] + SIZE / 2, ORIGIN[1] + SIZE / 2]
    return {"type": "FogOfWar", "mapResolution": FOG_RESOLUTION, "mapSize": FOG_MAP_SIZE, "mapOffset": centre,
            "fogColor": [0.62, 0.66, 0.72, 1], "partialFogAmount": 0.45, "fieldOfViewPenetration": 2, "minObstacleSize": 4,
            "initOnStart": True}


def fog_eye():
    return {"name": "FogEye", "position": [0, SIGHT_HEIGHT, 0], "components": [
        {"type": "FogOfWarUnit", "radius": SIGHT_RADIUS, "lineOfSightMask": SIGHT_BLOCKERS}]}


def is_player_vehicle(o):
    return o.get("tag") == "Player" and any(c.get("type") == "VehicleController" for c in o.get("components", []))


def add_fog(scene):
    """Puts the fog on the main camera and an eye on each of the player's vehicles."""
    scene.fit("/MainCamera", fog_of_war(), {"type": "ExploredMap"})
    scene.link("/DayNight", "DayNightController", mapFog="/MainCamera")
    for o in scene.objects:
        if is_player_vehicle(o):
            scene.attach("/" + o["name"], fog_eye())


# ---- the map ------------------------------------------------------------------------------------
# A camera high over the world looks straight down through the fog; the markers stand on a layer
# only it draws, and show through the fog (its clear-fog layers). The HUD's map button (M) opens it
# over the screen; from there the corner map can be switched on, which follows the vehicle.

MAP_ICONS = 17                          # the "MapIcons" layer
MAP_LABELS = 18                         # "MapLabels": the names, too large for the corner map
MAP_HEIGHT = 300.0
MARKER_HEIGHT = 40.0                    # above the ground: over roofs and trees in the map's view

# What the map names: the place, its label and colour. Positions come from world.PLACES.
SERVICES = [
    ("FuelStation", "Fuel", (1.0, 0.55, 0.1)),
    ("RepairShop", "Repair", (0.85, 0.85, 0.9)),
    ("Shop", "Shop", (0.35, 0.8, 1.0)),
    ("Granary", "Sale", (1.0, 0.85, 0.2)),
    ("Dairy", "Dairy", (1.0, 1.0, 1.0)),
]


def _marker_part(name, size, color, position=(0, 0, 0), rotation=(0, 0, 0), primitive="box"):
    shape = {"primitive": primitive, "size": list(size)} if primitive == "box" else \
        {"primitive": "cylinder", "radius": size[0], "height": size[1], "segments": 24}
    return {"name": name, "layer": "MapIcons", "position": list(position), "rotation": list(rotation),
            "components": [{"type": "MeshFilter", "mesh": shape},
                           {"type": "MeshRenderer", "castShadows": False, "receiveShadows": False,
                            "materials": [{"shader": "Unlit/Color", "color": list(color) + [1]}]}]}


def _label(text_value, offset_z):
    return {"name": "Label", "layer": "MapLabels", "position": [0, 1, offset_z], "rotation": [90, 0, 0],
            "components": [{"type": "TextMesh", "text": text_value, "characterSize": 7, "fontSize": 48,
                            "anchor": "MiddleCenter", "color": [1, 1, 1, 1]}]}


def _service_marker(place, label, color):
    from .world import PLACES
    _, x, z, _, _ = PLACES[place]
    return {"name": place + "Marker", "layer": "MapIcons", "position": [x, MARKER_HEIGHT, z], "children": [
        _marker_part("Outline", (11, 0.5, 11), (0.05, 0.05, 0.05), (0, -0.3, 0), (0, 45, 0)),
        _marker_part("Sign", (9, 0.5, 9), color, rotation=(0, 45, 0)),
        _label(label, -13)]}


def _vehicle_marker():
    return {"name": "MapMarker", "layer": "MapIcons", "position": [0, MARKER_HEIGHT, 0], "children": [
        _marker_part("Outline", (7, 0.5, 9), (0.05, 0.05, 0.05), (0, -0.3, 0)),
        _marker_part("Body", (5, 0.5, 7), (0.2, 0.8, 0.3))]}


def _giver_marker():
    return {"name": "MapMarker", "layer": "MapIcons", "position": [0, MARKER_HEIGHT, 0], "children": [
        _marker_part("Outline", (5.5, 0.5), (0.05, 0.05, 0.05), (0, -0.3, 0), primitive="cylinder"),
        _marker_part("Disc", (4.5, 0.5), (0.25, 0.45, 1.0), primitive="cylinder")]}


def _you_marker():
    """The driven vehicle: a white arrow pointing where it faces, moved by the map."""
    return {"name": "MapYouMarker", "layer": "MapIcons", "children": [
        {"name": "Arrow", "layer": "MapIcons", "position": [0, MARKER_HEIGHT + 2, 0], "children": [
            _marker_part("Outline", (9, 0.5, 9), (0.05, 0.05, 0.05), (0, -0.3, 2), (0, 45, 0)),
            _marker_part("Head", (7, 0.5, 7), (1, 1, 1), (0, 0, 2), (0, 45, 0)),
            _marker_part("Tail", (3, 0.5, 8), (1, 1, 1), (0, 0, -3))]}]}


def _target_marker():
    return {"name": "MapTargetMarker", "layer": "MapIcons", "active": False, "children": [
        {"name": "Ring", "layer": "MapIcons", "position": [0, MARKER_HEIGHT + 1, 0], "children": [
            _marker_part("Outer", (9, 0.5), (1, 0.15, 0.1), primitive="cylinder"),
            _marker_part("Inner", (5, 0.6), (1, 1, 1), primitive="cylinder"),
            _marker_part("Dot", (2.5, 0.7), (1, 0.15, 0.1), primitive="cylinder")]}]}


def _map_panel():
    from .ui import rect, text, button, panel, call, with_key
    return panel("MapPanel", [
        text("Title", "Map", rect((0, 0), (0, 1), (16, 0), (120, 0), (0, 0.5)), size=30),
        with_key(button("MinimapButton", "Corner map", rect((1, 0.5), (1, 0.5), (-250, 0), (220, 56), (1, 0.5)),
                        [call("/MapCamera", "ToggleMinimap", "FogMap")], color=(0.15, 0.3, 0.5, 0.9)), "k",
                 action="corner_map"),
        button("CloseMapButton", "Close", rect((1, 0.5), (1, 0.5), (-12, 0), (220, 56), (1, 0.5)),
               [call("/MapCamera", "Close", "FogMap")], color=(0.3, 0.3, 0.3, 0.9)),
    ], rect((0.5, 0), (0.5, 0), (0, 44), (720, 76), (0.5, 0)), active=False, color=(0, 0, 0, 0.7))


def map_camera():
    centre = [ORIGIN[0] + SIZE / 2, ORIGIN[1] + SIZE / 2]
    return {"name": "MapCamera", "position": [centre[0], MAP_HEIGHT, centre[1]], "rotation": [90, 0, 0],
            "components": [
                {"type": "Camera", "enabled": False, "orthographic": True, "orthographicSize": SIZE / 2 + 6,
                 "nearClipPlane": 1, "farClipPlane": 600, "depth": 2, "clearFlags": "SolidColor",
                 "backgroundColor": [0.1, 0.12, 0.15]},
                {"type": "FogOfWarSecondary", "clearFog": True, "clearFogMask": (1 << MAP_ICONS) | (1 << MAP_LABELS)},
                # The corner map sits between the vehicle panels and the offered buttons, clear of
                # the drive hint.
                {"type": "FogMap", "mapCentre": centre, "mapSize": SIZE / 2 + 6, "height": MAP_HEIGHT,
                 "minimapCorner": [275, 44], "minimapSize": 40, "labelLayers": 1 << MAP_LABELS,
                 "youMarker": {"ref": "/MapYouMarker", "component": "Transform"},
                 "targetMarker": {"ref": "/MapTargetMarker", "component": "Transform"},
                 "panel": "/GameCanvas/MapPanel"}]}


def add_map(scene):
    """The map camera, its markers and buttons; the main camera leaves the markers to it."""
    from .hud import put_in_slot
    from .ui import rect, button, call, with_key
    from .freeride import GIVERS, MAP
    scene.add(map_camera(), _you_marker(), _target_marker(),
              {"name": "MapMarkers", "children": [_service_marker(*s) for s in SERVICES]})
    for o in scene.objects:
        if is_player_vehicle(o):
            scene.attach("/" + o["name"], _vehicle_marker())
    for name in GIVERS:
        scene.attach(MAP + "/Givers/" + name, _giver_marker())
    put_in_slot(scene, "RightColumn", with_key(
        button("MapButton", "Map", rect((1, 1), (1, 1)), [call("/MapCamera", "Toggle", "FogMap")],
               color=(0.15, 0.3, 0.5, 0.9)), "m", action="map"))
    put_in_slot(scene, "Canvas", _map_panel())
    scene.extend("/GameCanvas/PlayerMapButton", "Button", "onClick", call("/MapCamera", "Toggle", "FogMap"))
    scene.link("/MainCamera", "Camera", cullingMask=0xFFFFFFFF & ~((1 << MAP_ICONS) | (1 << MAP_LABELS)))
