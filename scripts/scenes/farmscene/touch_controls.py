"""The driving controls on the screen for a player without keys (the menu's steering choice picks
which show), the horn, and the wheels of towed things turned as they roll."""

from .hud import put_in_slot
from .ui import rect, text, button, icon, with_key, ICONS


def _hold(name, label, r, axis, value, color, picture):
    """A widget that writes `value` into `axis` while a finger is on it."""
    return {"name": name, "components": [
        r, {"type": "Image", "sprite": ICONS + picture + ".png", "color": list(color)},
        {"type": "HoldAxisButton", "axis": axis, "value": value}],
        "children": [text("Label", label, rect((0, 0), (1, 1)), size=18, color=(0.1, 0.1, 0.1, 1))]}


def _arrow(name, r, value, turn):
    o = _hold(name, "", r, "Horizontal", value, (1, 1, 1, 0.85), "arrow")
    o["rotation"] = [0, 0, turn]
    return o


def touch_controls():
    # Bottom right, left of the speedometer: the pedals. Bottom left, right of the vehicle's own
    # panel: the arrows or the steering wheel.
    pedals = {"name": "Pedals", "components": [rect((0, 0), (1, 1))], "children": [
        _hold("Gas", "GAS", rect((1, 0), (1, 0), (-210, 20), (110, 150), (1, 0)), "Vertical", 1,
              (0.45, 0.85, 0.4, 0.9), "pedal"),
        _hold("Brake", "BRAKE", rect((1, 0), (1, 0), (-330, 20), (110, 110), (1, 0)), "Vertical", -1,
              (0.95, 0.45, 0.4, 0.9), "pedal")]}
    arrows = {"name": "Arrows", "components": [rect((0, 0), (1, 1))], "children": [
        _arrow("Left", rect((0, 0), (0, 0), (340, 80), (120, 120)), -1, 180),
        _arrow("Right", rect((0, 0), (0, 0), (480, 80), (120, 120)), 1, 0)]}
    wheel = icon("SteeringWheel", "steering_wheel", rect((0, 0), (0, 0), (400, 140), (230, 230)),
                 color=(1, 1, 1, 0.9))
    wheel["components"][1]["raycastTarget"] = True
    wheel["components"].append({"type": "SteeringWheelDrag"})
    return {"name": "TouchControls", "components": [
        rect((0, 0), (1, 1)),
        {"type": "HideSteeringWheel", "steeringWheelImage": {"ref": "./SteeringWheel", "component": "Image"}},
        {"type": "TouchDriveControls", "pedals": "./Pedals", "arrows": "./Arrows",
         "steeringWheel": {"ref": "/GameCanvas/CommonCarGUI/TouchControls", "component": "HideSteeringWheel"}}],
        "children": [pedals, arrows, wheel]}


def horn_button():
    b = with_key(button("HornButton", "Horn", rect((1, 0), (1, 0), (-210, 190), (110, 60), (1, 0)),
                        color=(0.35, 0.3, 0.1, 0.9), picture="horn", size=18), "b", action="horn")
    b["components"] += [{"type": "AudioSource", "clip": "scenes/sounds/horn.wav", "playOnAwake": False},
                        {"type": "HornButton"}]
    return b


# Towed things and their wheel models (the model's root node, as the models generator names it).
ROLLING = {"/Baler": "Baler", "/PricepContainer": "ContainerTrailer", "/Pricep": "FeedTrailer",
           "/Mixer": "FeedMixer"}


def wheel_rotator(model_root):
    return {"type": "CarWheelRotator",
            "WheelsWithoutSteer": [{"ref": "./Model/%s/%s" % (model_root, w), "component": "Transform"}
                                   for w in ("WheelL", "WheelR")],
            "wheelColliders": [{"ref": "./" + w, "component": "WheelCollider"} for w in ("WheelL", "WheelR")]}


def add_touch_controls(scene):
    put_in_slot(scene, "CarPanel", touch_controls())
    put_in_slot(scene, "CarPanel", horn_button())
    for path, model_root in ROLLING.items():
        scene.fit(path, wheel_rotator(model_root))
