"""The service points that are not the filling station and the repair shop (service_points.py),
each in front of its building or beside a sign, with a ground marker showing where to drive in and
the "Highlight" ring that a level serving it lights up; the shop's menu window; the event counter."""

import math

from .dairy import FEEDER_AREA, FEEDER_AREA_SIZE
from .forest import FOREST
from .ground import height
from .service_points import highlight
from .shapes import road_sign, solid_model
from .ui import rect, text, button, panel
from .windows import window
from .world import PLACES

# name: (kind, anchor, zone size (w, h, d), marker colour). The anchor is a place of world.PLACES
# (the zone lies in front of the building) or (x, z, rotation, models) for a spot of open ground; a
# model is (file, x, z) in the zone's frame, a road sign's with its lettering.
ZONES = {
    "GarageZone": ("Garage", "Garage", (12, 5, 10), (0.6, 0.6, 0.7)),
    "ShopZone": ("Shop", "Shop", (12, 5, 10), (0.2, 0.8, 0.3)),
    "HomeStoreZone": ("Home", "HomeStore", (14, 5, 12), (0.2, 0.8, 0.3)),
    "TrainZone": ("Train", "TrainStation", (18, 5, 10), (0.6, 0.6, 0.7)),
    "BakeryZone": ("Bakery", "Bakery", (10, 5, 8), (0.6, 0.6, 0.7)),
    "GranaryZone": ("Grainary", "Granary", (12, 5, 10), (0.6, 0.6, 0.7)),
    # Beside the milking station: its front is the cows' pen.
    "MilkStationZone": ("MilkStaion", (86, 47, 0, [("road_sign", 7, -3, "Milking")]), (12, 5, 8), (0.9, 0.9, 1.0)),
    "DairyFactoryZone": ("DairyFactory", "Dairy", (14, 5, 10), (0.9, 0.9, 1.0)),
    "UnloadingAreaZone": ("UnloadingArea", (82, 16, 0, [("feed_sack", -3, 3), ("road_sign", 5, 5, "Unloading")]),
                          (10, 5, 8), (0.9, 0.7, 0.2)),
    # Before the feeders at the barn; the feed mixer empties while it stands in it.
    "FeederAreaZone": ("FeederArea", FEEDER_AREA, FEEDER_AREA_SIZE, (0.9, 0.7, 0.2)),
    "MixerAreaZone": ("AreaForMixer", (28, -40, 0, [("road_sign", 6, 5, "Mixer")]), (12, 5, 10), (0.9, 0.7, 0.2)),
    "FieldForSaleZone": ("CantBuyField", (-120, -40, 180, [("road_sign", 6, 0, "For sale"), ("fence", -3, 4)]),
                         (12, 5, 8), (0.6, 0.6, 0.7)),
    # Around the logging forest (forest.py): entering it plays the forest's music.
    "ForestZone": ("Forest", FOREST + (0, [("road_sign", 14, -8, "Forest")]), (28, 6, 26), (0.2, 0.6, 0.2)),
}


def front(place, zone_depth):
    """The middle of the ground in front of a building, and the building's turn."""
    _, x, z, rotation, (_, _, d) = PLACES[place]
    r = math.radians(rotation)
    reach = d / 2 + zone_depth / 2 + 1
    return x + math.sin(r) * reach, z + math.cos(r) * reach, rotation


def marker(w, d, color):
    """A flat pad the size of the trigger, seen from the road."""
    return {"name": "Marker", "position": [0, 0.08, 0], "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "box", "size": [w, 0.06, d]}},
        {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": list(color) + [0.35]}]}]}


def zone(name, kind, anchor, size, color):
    w, h, d = size
    props = []
    if isinstance(anchor, str):
        x, z, rotation = front(anchor, d)
    else:
        x, z, rotation, props = anchor
    y = height(x, z)
    children = [marker(w, d, color), highlight(w, d)]
    for i, (file, dx, dz, *label) in enumerate(props):
        at = [dx, round(height(x + dx, z + dz) - y, 3), dz]
        if file == "road_sign":
            children.append(road_sign(at, 0, "%s%d" % (file, i), *label))
        else:
            children.append(solid_model(file, at, 0, name="%s%d" % (file, i)))
    o = {"name": name, "position": [round(x, 2), round(y, 3), round(z, 2)], "components": [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, h / 2, 0], "size": [w, h, d]},
        {"type": "CarInteraction", "carStat": kind}], "children": children}
    if rotation:
        o["rotation"] = [0, rotation, 0]
    if kind == "FeederArea":
        o["tag"] = "feederArea"  # what the feed mixer feels
    return o


def zones():
    points = [zone(name, *spec) for name, spec in ZONES.items()]
    return [{"name": "Zones", "children": points},
            {"name": "EventCounter", "components": [{"type": "EventCounter"}]}]


def shop_menu():
    """The shop: a feed sack for 50 gold, the player's gold, buy, earn (a rewarded advert) and close.
    The Shop component binds its buttons itself."""
    def row_button(name, label, x, color):
        return button(name, label, rect((x, 0.1), (x, 0.1), (0, 0), (200, 70), (0.5, 0)), color=color)

    w = window("ShopMenu", "Shop", [
        panel("Product", [
            text("Name", "Feed sack", rect((0, 0.55), (1, 1)), size=30),
            text("PriceLabel", "Price", rect((0, 0.05), (0.5, 0.5)), size=24, color=(0.85, 0.85, 0.85, 1)),
            text("Price", "50", rect((0.5, 0.05), (1, 0.5)), size=32, color=(1, 0.85, 0.2, 1)),
        ], rect((0.1, 0.42), (0.55, 0.68)), color=(0, 0, 0, 0.3)),
        panel("Wallet", [
            text("GoldLabel", "Gold", rect((0, 0.55), (1, 1)), size=24, color=(0.85, 0.85, 0.85, 1)),
            text("Gold", "0", rect((0, 0.05), (1, 0.55)), size=32, color=(1, 0.85, 0.2, 1)),
        ], rect((0.6, 0.42), (0.9, 0.68)), color=(0, 0, 0, 0.3)),
        row_button("BuyButton", "Buy feed", 0.2, (0.15, 0.45, 0.2, 0.95)),
        row_button("EarnButton", "Earn 50", 0.5, (0.55, 0.4, 0.1, 0.95)),
        row_button("CloseButton", "Close", 0.8, (0.3, 0.3, 0.3, 0.95)),
    ], color=(0.08, 0.18, 0.1, 0.94))
    w["components"].append({"type": "Shop", "feedButton": "./BuyButton", "homeButton": "./CloseButton",
                            "earnButton": "./EarnButton", "moneyText": "./Wallet/Gold",
                            "feedPriceText": "./Product/Price"})
    return w
