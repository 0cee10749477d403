"""The rate-us window: asked for at fixed counts of the player's rewarding moments (the scene's
EventCounter), over everything else, holding the game while it is open."""

from .ui import rect, text, button, call
from .windows import window, row_button

CANVAS = "/RateCanvas"


def dialog(method):
    return call(CANVAS, method, "RateUsDialog")


def rating():
    w = window("RateWindow", "Enjoying the farm?", [
        text("Ask", "A rating in the store helps us make more of it.", rect((0, 0.48), (1, 0.64)), size=26),
        row_button("RateButton", "Rate", 0.2, [dialog("Rate")], color=(0.7, 0.5, 0.05, 0.95)),
        row_button("LaterButton", "Later", 0.5, [dialog("Later")], color=(0.2, 0.3, 0.5, 0.95)),
        row_button("NeverButton", "Never", 0.8, [dialog("Never")], color=(0.3, 0.3, 0.3, 0.95))],
        color=(0.1, 0.12, 0.1, 0.95))
    return {"name": "RateCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": 5},
        {"type": "RateUsDialog", "window": "./RateWindow"}],
        "children": [w]}
