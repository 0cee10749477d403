"""User-interface pieces: rect transforms, texts, buttons, panels, click calls."""


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def text(name, value, r, size=24, color=(1, 1, 1, 1), align="MiddleCenter", **extra):
    return dict(name=name, components=[r, {"type": "Text", "text": value, "fontSize": size,
                                           "color": list(color), "alignment": align}], **extra)


def button(name, label, r, calls=(), color=(0.15, 0.45, 0.2, 0.9), **extra):
    return dict(name=name, components=[r, {"type": "Image", "color": list(color)},
                                       {"type": "Button", "onClick": list(calls)}],
                children=[text("Label", label, rect((0, 0), (1, 1)), size=20)], **extra)


def panel(name, children=(), r=None, color=(0, 0, 0, 0.35), **extra):
    r = r or rect((0, 0), (1, 1))
    return dict(name=name, components=[r, {"type": "Image", "color": list(color), "raycastTarget": False}],
                children=list(children), **extra)


def call(target, method, component=None, argument=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if argument is not None:
        c["argument"] = argument
    return c
