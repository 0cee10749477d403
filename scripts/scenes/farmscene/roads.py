"""The roads as drivers read them: one object per road under /Roads, its points in order as
children standing on the ground. The autopilot plans long trips along them."""

from .ground import ROADS, height


def roads():
    return {"name": "Roads", "children": [
        {"name": "Road%d" % i, "children": [
            {"name": "P%d" % j, "position": [x, round(height(x, z), 3), z]} for j, (x, z) in enumerate(road)]}
        for i, road in enumerate(ROADS)]}
