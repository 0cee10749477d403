"""The drivable vehicles: physics, wheels, headlights and controller; their look is a model.

The model's root node (named in VEHICLES) sits under "Model"; its wheel nodes WheelFL, WheelFR,
WheelRL and WheelRR are what the controller poses like the wheel colliders of the same names.
"""

from .shapes import model


TRAVEL = 0.3  # metres of suspension travel
REST_COMPRESSION = 0.2  # of which the weight takes up this much


def wheel(name, x, z, radius, mass):
    # The springs carry the vehicle's weight two thirds of the way down their travel, so a laden
    # vehicle never sits on its bump stops; the dampers settle a bounce in about one swing.
    spring = round(mass * 9.81 / 4 / REST_COMPRESSION)
    damper = round(0.6 * 2 * (spring * mass / 4) ** 0.5)
    # Raised by the travel left free, so the body rides as high over the ground as on hard springs.
    return {"name": name, "position": [x, round(TRAVEL - REST_COMPRESSION, 3), z],
            "components": [{"type": "WheelCollider", "radius": radius, "suspensionDistance": TRAVEL,
                            "suspensionSpring": {"spring": spring, "damper": damper, "targetPosition": 0.0}}]}


def headlights(z, y):
    # Dipped a little, so the beams light the road ahead and not only the haze.
    lamps = [{"name": "Lamp" + side, "position": [x, y, z], "rotation": [8, 0, 0],
              "components": [{"component": "Light", "type": "Spot", "intensity": 3, "range": 30,
                              "spotAngle": 60, "color": [1, 0.95, 0.8]}]}
             for side, x in (("Left", -0.6), ("Right", 0.6))]
    return {"name": "HeadLights", "components": [{"type": "HeadLights",
                                                  "lights": ["./LampLeft", "./LampRight"]}],
            "children": lamps}


VEHICLES = [
    # name, CarType, position, body size, model file, model root node, wheel radius, mass, torque
    ("PlayerTracktor", "Traktor", [0, 1.0, 0], [2.0, 1.0, 3.6], "tractor", "Tractor", 0.6, 1800, 2200),
    ("PlayerHarvester", "Harvester", [10, 1.2, 0], [3.0, 1.6, 6.0], "harvester", "Harvester", 0.8, 4000, 4500),
    ("PlayerJCB", "JCB", [25, 1.0, 0], [2.2, 1.2, 4.0], "front_loader", "FrontLoader", 0.6, 2200, 2500),
    ("PlayerMilkTruck", "MilkTruck", [30, 1.0, 0], [2.4, 1.4, 6.5], "milk_truck", "MilkTruck", 0.55, 3000, 3500),
]

# How each drives, by its name: top speed in km/h and engine power in kW. The torque above is the
# pull from rest (a tractor pulls hard and slowly); the power decides how soon the top speed comes.
HANDLING = {
    "PlayerTracktor": (40, 20),
    "PlayerHarvester": (25, 25),
    "PlayerJCB": (35, 20),
    "PlayerMilkTruck": (60, 50),
    "PlayerTowTruck": (60, 50),
    "PlayerLoggingVehicle": (35, 30),
}


# Each vehicle's engine (scenes/sounds/engine_*.wav, from scripts/scenes/make_sounds.py) and the
# playback speeds of its idle and its top: a harvester labours low, a truck revs up high.
ENGINE_SOUNDS = {
    "PlayerTracktor": ("engine_tractor", 0.8, 2.0),
    "PlayerHarvester": ("engine_harvester", 0.8, 1.7),
    "PlayerJCB": ("engine_loader", 0.8, 2.0),
    "PlayerMilkTruck": ("engine_truck", 0.7, 2.2),
    "PlayerTowTruck": ("engine_truck", 0.75, 2.2),
    "PlayerLoggingVehicle": ("engine_tractor", 0.7, 1.9),
}


def engine_sound(name):
    clip, idle, top = ENGINE_SOUNDS[name]
    def loop(child, wav):
        return {"name": child, "components": [{"type": "AudioSource", "clip": "scenes/sounds/%s.wav" % wav,
                                               "loop": True, "playOnAwake": False, "volume": 0}]}
    component = {"type": "EngineSound", "engineSource": "./EngineSound", "tyreSource": "./TyreSound",
                 "idlePitch": idle, "topPitch": top}
    return component, [loop("EngineSound", clip), loop("TyreSound", "tyre_skid")]


def named(truck, display_name):
    """A vehicle that counts as another kind: its own name on the dashboard, and no panel of that kind."""
    view = next(c for c in truck["components"] if c.get("component") == "CarView")
    view.update(displayName=display_name, kindPanel=False)
    return truck


# How high over the ground the body's box begins, where the box's own size leaves more: a tractor
# meets a knee-high trough with its body, not with a tyre that finds no ground on it and tips the
# tractor over onto it.
BODY_CLEARANCE = {"PlayerTracktor": 0.45}


def body_box(name, size, radius):
    """The body's collider: the size given, standing on the wheels, reaching down to the clearance."""
    sx, sy, sz = size
    bottom = 2 * radius - 0.2  # over the ground, the wheels at rest
    extra = max(0.0, bottom - BODY_CLEARANCE.get(name, bottom))
    return {"type": "BoxCollider", "center": [0, round(radius + sy / 2 - 0.2 - extra / 2, 3), 0],
            "size": [sx, round(sy + extra, 3), sz]}


def vehicle(name, car_type, position, size, model_file, model_root, radius, mass, torque):
    sx, sy, sz = size
    wx, wz = sx / 2, sz / 2 - radius
    wheels = [wheel(n, x, z, radius, mass) for n, x, z in
              (("WheelFL", -wx, wz), ("WheelFR", wx, wz), ("WheelRL", -wx, -wz), ("WheelRR", wx, -wz))]
    sound, sound_sources = engine_sound(name)
    return {
        "name": name, "tag": "Player", "layer": "Player", "position": position, "active": False,
        "components": [
            {"type": "Rigidbody", "mass": mass, "centerOfMass": [0, -0.2, 0], "angularDrag": 0.5},
            body_box(name, size, radius),
            {"type": "VehicleController", "maxMotorTorque": torque, "maxBrakeTorque": torque * 2,
             "maxSpeed": HANDLING[name][0], "enginePower": HANDLING[name][1],
             "wheels": [{"collider": "./" + w["name"], "model": "./Model/%s/%s" % (model_root, w["name"]),
                         "steer": w["name"] in ("WheelFL", "WheelFR")} for w in wheels]},
            {"type": "CameraSettings", "distance": 10 + sz / 2, "height": 4 + sy},
            {"component": "CarView", "type": car_type, "view": "."},
            sound,
        ],
        "children": [
            model(model_file, name="Model"),
            headlights(sz / 2 + 0.05, radius + sy / 2),
        ] + wheels + sound_sources,
    }
