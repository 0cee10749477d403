"""User-interface pieces: rect transforms, texts, buttons, panels, click calls."""


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


# The bottom right's row of a vehicle's own buttons (the tow truck's ATTACH and TOW MODE, the
# logger's HOOK and PULL, the tractor's couple button), between the right column and the dashboard,
# place 0 at the right. Each vehicle's canvas lays out its own row; only one shows at a time.
ACTION_ROW = dict(first=(-20, 256), step=(-210, 0), height=64)


def action_rect(place, width=190):
    """The rect of the place numbered `place` (from 0, at the right) in the vehicle's action row."""
    r = ACTION_ROW
    return rect((1, 0), (1, 0), (r["first"][0] + place * r["step"][0], r["first"][1]), (width, r["height"]), (1, 0))


def text(name, value, r, size=24, color=(1, 1, 1, 1), align="MiddleCenter", **extra):
    return dict(name=name, components=[r, {"type": "Text", "text": value, "fontSize": size,
                                           "color": list(color), "alignment": align}], **extra)


ICONS = "scenes/textures/icons/"


def icon(name, picture, r, color=(1, 1, 1, 1), **extra):
    """An image showing one of the HUD's icons (scripts/scenes/make_icons.py draws them)."""
    return dict(name=name, components=[r, {"type": "Image", "sprite": ICONS + picture + ".png",
                                           "color": list(color), "preserveAspect": True,
                                           "raycastTarget": False}], **extra)


def button(name, label, r, calls=(), color=(0.15, 0.45, 0.2, 0.9), picture=None, size=20, **extra):
    """A button with its label, and an icon at its left when `picture` names one."""
    children = [text("Label", label, rect((0, 0), (1, 1)), size=size)]
    if picture:
        children = [icon("Icon", picture, rect((0, 0.5), (0, 0.5), (8, 0), (40, 40), (0, 0.5))),
                    text("Label", label, rect((0, 0), (1, 1), (24, 0), (-52, 0)), size=size)]
    return dict(name=name, components=[r, {"type": "Image", "color": list(color)},
                                       {"type": "Button", "onClick": list(calls)}],
                children=children, **extra)


def panel(name, children=(), r=None, color=(0, 0, 0, 0.35), **extra):
    r = r or rect((0, 0), (1, 1))
    return dict(name=name, components=[r, {"type": "Image", "color": list(color), "raycastTarget": False}],
                children=list(children), **extra)


def with_key(b, key, shown=None, action=None):
    """Lets a key press the button `b` (when a pointer could), with the key shown in its corner.
    With an action (one of src/settings/KeyActions.cpp, default key `key`) the key is the one the
    player bound to it on the settings page, and the corner shows that one."""
    shortcut = {"type": "KeyShortcut", "key": key, "badge": "./Key"}
    if action:
        shortcut["action"] = action
    b["components"].append(shortcut)
    b.setdefault("children", []).append(panel("Key", [
        text("Label", shown or key.upper(), rect((0, 0), (1, 1)), size=16, color=(1, 1, 1, 0.9))],
        rect((1, 1), (1, 1), (-3, -3), (50 if shown else 24, 22), (1, 1)), color=(0, 0, 0, 0.45)))
    return b


def call(target, method, component=None, argument=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if argument is not None:
        c["argument"] = argument
    return c
