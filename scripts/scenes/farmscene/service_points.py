"""Service points: trigger zones around the places of the world where the player's vehicle is
served (see CarInteraction). Each has a "Highlight" ring that a level serving it lights up."""

from .ground import height
from .world import PLACES

# name: (place in world.PLACES, kind, zone size (w, h, d))
POINTS = {
    "FuelStationZone": ("FuelStation", "Refilling", (16, 5, 16)),
    "RepairShopZone": ("RepairShop", "Repairing", (20, 6, 18)),
}


def highlight(w, d):
    radius = max(w, d) / 2
    return {"name": "Highlight", "active": False, "position": [0, 0.15, 0], "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "cylinder", "radius": radius, "height": 0.2, "segments": 40}},
        {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": [0.3, 0.9, 1.0, 0.45]}]}]}


def service_points():
    points = []
    for name, (place, kind, (w, h, d)) in POINTS.items():
        _, x, z, _, _ = PLACES[place]
        points.append({"name": name, "position": [x, round(height(x, z), 3), z], "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, h / 2, 0], "size": [w, h, d]},
            {"type": "CarInteraction", "carStat": kind}], "children": [highlight(w, d)]})
    return {"name": "ServicePoints", "children": points}
