"""The drivable vehicles: body, cab, wheels, headlights and controller."""

from .shapes import mesh


def wheel(name, x, z, radius, steer):
    return {"name": name, "position": [x, 0, z],
            "components": [{"type": "WheelCollider", "radius": radius, "suspensionDistance": 0.3}],
            # The controller poses "Model" like the wheel; the tyre inside lies on its side.
            "children": [{"name": "Model", "children": [
                {"name": "Tyre", "rotation": [0, 0, 90],
                 "components": mesh("cylinder", [0.1, 0.1, 0.1], radius=radius, height=0.35, segments=16)}]}]}


def headlights(z, y):
    lamps = [{"name": "Lamp" + side, "position": [x, y, z],
              "components": [{"component": "Light", "type": "Spot", "intensity": 3, "range": 30,
                              "spotAngle": 60, "color": [1, 0.95, 0.8]}]}
             for side, x in (("Left", -0.6), ("Right", 0.6))]
    return {"name": "HeadLights", "components": [{"type": "HeadLights",
                                                  "lights": ["./LampLeft", "./LampRight"]}],
            "children": lamps}


VEHICLES = [
    # name, CarType, position, body size, colour, wheel radius, mass, torque, cab colour
    ("PlayerTracktor", "Traktor", [0, 1.0, 0], [2.0, 1.0, 3.6], [0.1, 0.55, 0.15], 0.6, 1800, 2200, [0.9, 0.9, 0.9]),
    ("PlayerHarvester", "Harvester", [10, 1.2, 0], [3.0, 1.6, 6.0], [0.85, 0.7, 0.1], 0.8, 4000, 4500, [0.2, 0.2, 0.2]),
    ("PlayerJCB", "JCB", [20, 1.0, 0], [2.2, 1.2, 4.0], [0.95, 0.65, 0.05], 0.6, 2200, 2500, [0.15, 0.15, 0.15]),
    ("PlayerMilkTruck", "MilkTruck", [30, 1.0, 0], [2.4, 1.4, 6.5], [0.9, 0.9, 0.95], 0.55, 3000, 3500, [0.2, 0.35, 0.8]),
]


def vehicle(name, car_type, position, size, color, radius, mass, torque, cab):
    sx, sy, sz = size
    wx, wz = sx / 2, sz / 2 - radius
    wheels = [wheel("WheelFL", -wx, wz, radius, True), wheel("WheelFR", wx, wz, radius, True),
              wheel("WheelRL", -wx, -wz, radius, False), wheel("WheelRR", wx, -wz, radius, False)]
    return {
        "name": name, "tag": "Player", "layer": "Player", "position": position, "active": False,
        "components": [
            {"type": "Rigidbody", "mass": mass, "centerOfMass": [0, -0.2, 0], "angularDrag": 0.5},
            {"type": "BoxCollider", "center": [0, radius + sy / 2 - 0.2, 0], "size": size},
            {"type": "VehicleController", "maxMotorTorque": torque, "maxBrakeTorque": torque * 2,
             "wheels": [{"collider": "./" + w["name"], "model": "./" + w["name"] + "/Model",
                         "steer": w["name"] in ("WheelFL", "WheelFR")} for w in wheels]},
            {"type": "CameraSettings", "distance": 10 + sz / 2, "height": 4 + sy},
            {"component": "CarView", "type": car_type, "view": "."},
        ],
        "children": [
            {"name": "Body", "position": [0, radius + sy / 2 - 0.2, 0], "components": mesh("box", color, size=size)},
            {"name": "Cab", "position": [0, radius + sy + 0.5, -sz / 6],
             "components": mesh("box", cab, size=[sx * 0.8, 1.2, sz * 0.35])},
            headlights(sz / 2 + 0.05, radius + sy / 2),
        ] + wheels,
    }
