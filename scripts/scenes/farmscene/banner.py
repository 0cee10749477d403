"""The menu's cross-promotion banner: a canvas that starts off and is switched on once a picture
has arrived. The server's address is configuration (config/app.json "crossPromo"); without one
nothing is downloaded and the banner never shows."""

from .ui import rect, button

BANNER = "/BannerCanvas/Banner"


def banner_canvas():
    picture = {"name": "Banner", "components": [
        rect((0.1, 0.1), (0.9, 0.9)),
        {"type": "Image", "color": [1, 1, 1, 1], "preserveAspect": True},
        {"type": "Button", "onClick": [{"target": BANNER, "method": "BtnBanner", "component": "CrossPromoBanner"}]},
        {"type": "CrossPromoBanner", "showOnStart": True, "onceShow": True, "delay": 1, "removeThisApp": True,
         "uiBannerImg": "."}]}
    # A banner the player did not ask for can be closed without going to the store.
    close = button("CloseBanner", "X", rect((0.9, 0.9), (0.9, 0.9), (-8, -8), (56, 56), (1, 1)),
                   [{"target": BANNER, "method": "Close", "component": "CrossPromoBanner"}], color=(0, 0, 0, 0.7),
                   size=28)
    shade = {"name": "Shade", "components": [rect((0, 0), (1, 1)), {"type": "Image", "color": [0, 0, 0, 0.6]}]}
    return {"name": "BannerCanvas", "components": [
        {"type": "Canvas", "enabled": False, "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "sortingOrder": 10}],
        "children": [shade, picture, close]}
