"""The farm's static world: buildings, the field, rescue points, the fall catcher."""

from .shapes import box, mesh


def world():
    buildings = [
        box("Barn", [40, 3, 40], [14, 6, 10], [0.65, 0.12, 0.1]),
        box("Dairy", [60, 2.5, 25], [10, 5, 8], [0.95, 0.95, 0.95]),
        box("Garage", [-20, 2, 30], [10, 4, 8], [0.45, 0.45, 0.5]),
        box("FuelStation", [-20, 1.5, -15], [6, 3, 4], [0.95, 0.8, 0.1]),
        box("HomeStore", [20, 2, 45], [8, 4, 6], [0.3, 0.5, 0.8]),
        {"name": "Silo", "position": [52, 5, 45],
         "components": mesh("cylinder", [0.75, 0.75, 0.8], radius=3, height=10) +
                       [{"type": "CapsuleCollider", "radius": 3, "height": 10}]},
    ]
    field = {"name": "WheatField", "position": [-40, 0.05, -60],
             "components": mesh("plane", [0.75, 0.65, 0.25], width=40, depth=30)}
    rescue = {"name": "ResPoints", "children": [
        {"name": "ResPoint0", "position": [-15, 2, 25]},
        {"name": "ResPoint1", "position": [-15, 2, -10]},
        {"name": "ResPoint2", "position": [30, 2, 30]}]}
    # Anything that falls off the world sets off a rescue of the player's vehicle.
    fall_catcher = {"name": "FallCatcher", "position": [0, -30, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [2000, 4, 2000]}, {"type": "ResetCar"}]}
    return buildings + [field, rescue, fall_catcher]
