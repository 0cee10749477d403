"""The menu's 3D set: the farm yard behind the title, the garage's turntable with one model per
vehicle and trailer, and the cameras the garage and the upgrade menu switch between."""

from .shapes import mesh, model
from .vehicles import VEHICLES

# Where the garage's turntable stands, away from the yard so the two views never overlap.
TURNTABLE_AT = [200, 0, 0]

# The trailers and instruments in the order of the player's trailer records: (object, model file).
TRAILERS = [
    ("TrailerContainer", "container_trailer"),
    ("TrailerMixer", "feed_mixer"),
    ("TrailerFeed", "feed_trailer"),
    ("TrailerBaler", "baler"),
    ("TrailerHay", "hay_bale"),
]


# The garage's stat lines of each vehicle, in the order of the vehicle records: base speed and the
# factor its upgrade levels count with.
GARAGE_SPEEDS = [40, 30, 35, 50]
GARAGE_FACTORS = [1.5, 1.2, 1.3, 1.6]
GARAGE_NAMES = ["Tractor", "Harvester", "Front loader", "Milk truck"]
TRAILER_NAMES = ["Grain trailer", "Feed mixer", "Feed trailer", "Baler", "Hay bales"]


# A vehicle model's origin is its physics root: its wheels rest 0.2 m under it, so the tyres'
# bottoms are that plus the wheel's radius down. A towed model's tyres reach 0.05 m under its origin.
WHEEL_REST = 0.2
TOWED_TYRE_BOTTOM = 0.05


def showroom_model(name, model_file, lift=0.0):
    """How a showroom model is built: the game's own model file, without physics, raised `lift`
    so it stands on its tyres on the floor. The one place that says so, for the yard and the
    turntable alike."""
    return {"name": name, "active": False, "children": [model(model_file, (0, round(lift, 3), 0), name="Model")]}


def vehicle_models():
    return [showroom_model(v[0], v[4], WHEEL_REST + v[6]) for v in VEHICLES]


def trailer_models():
    return [showroom_model(name, file, 0.0 if file == "hay_bale" else TOWED_TYRE_BOTTOM) for name, file in TRAILERS]


def car_model_paths():
    return ["/Showroom/Turntable/" + v[0] for v in VEHICLES]


def trailer_model_paths():
    return ["/Showroom/Turntable/" + t[0] for t in TRAILERS]


def camera(name, position, rotation, active, depth=0, background=(0.55, 0.72, 0.92)):
    return {"name": name, "position": position, "rotation": rotation, "active": active, "components": [
        {"type": "Camera", "fieldOfView": 45, "farClipPlane": 600, "depth": depth, "clearFlags": "SolidColor",
         "backgroundColor": list(background)}]}


def yard():
    """The farm yard the title stands over: the vehicles parked before the barn."""
    parked = []
    for i, parked_model in enumerate(vehicle_models()):
        parked_model.update(active=True, position=[-10.5 + 7 * i, 0, 2], rotation=[0, 150 + 20 * i, 0])
        parked.append(parked_model)
    return {"name": "Yard", "children": [
        {"name": "Ground", "position": [0, -0.1, 20], "components": mesh("box", [0.3, 0.55, 0.22], size=[160, 0.2, 120])},
        model("barn", (-6, 0, 26), 180, name="Barn"),
        model("silo", (9, 0, 28), name="Silo"),
        model("farmhouse", (26, 0, 30), 200, name="Farmhouse"),
        {"name": "Field", "position": [-30, 0.02, 30], "components": mesh("plane", [0.8, 0.68, 0.25], width=30, depth=40)},
        model("tree", (-22, 0, 12), name="Tree1"), model("pine", (24, 0, 10), name="Tree2"),
        model("tree", (34, 0, 18), name="Tree3"), model("pine", (-16, 0, 40), name="Tree4"),
        model("fence", (-14, 0, 8), 90, name="Fence"),
    ] + parked}


def showroom():
    models = vehicle_models() + trailer_models()
    tx, ty, tz = TURNTABLE_AT
    return {"name": "Showroom", "position": TURNTABLE_AT, "children": [
        {"name": "Floor", "position": [0, -0.15, 0], "components": mesh("cylinder", [0.25, 0.27, 0.3], radius=7, height=0.3, segments=48)},
        {"name": "Rim", "position": [0, -0.2, 0], "components": mesh("cylinder", [0.9, 0.75, 0.2], radius=7.3, height=0.3, segments=48)},
        {"name": "Hall", "position": [0, -0.4, 0], "components": mesh("box", [0.16, 0.17, 0.2], size=[120, 0.2, 120])},
        {"name": "Backdrop", "position": [0, 6, 14], "components": mesh("box", [0.18, 0.2, 0.26], size=[60, 16, 0.5])},
        {"name": "Spot", "position": [0, 10, -4], "rotation": [65, 0, 0], "components": [
            {"component": "Light", "type": "Spot", "intensity": 3, "range": 30, "spotAngle": 70, "color": [1, 0.95, 0.85]}]},
        {"name": "Turntable", "components": [{"type": "ShowroomTurntable", "degreesPerSecond": 25}], "children": models},
    ]}


def cameras():
    tx, ty, tz = TURNTABLE_AT
    tractor_at, harvester_at = [-10.5, 0, 2], [-3.5, 0, 2]
    return [
        camera("MainCamera", [0, 8, -22], [14, 0, 0], True),
        # Films the turntable; drawn over the main view while on.
        camera("GarageCamera", [tx, 4.6, tz - 15], [13, 0, 0], False, depth=1, background=(0.12, 0.13, 0.16)),
        # The upgrade menu's views of a mission's vehicle, parked in the yard.
        camera("HarvesterCamera", [tractor_at[0] + 4, 3, tractor_at[2] - 7], [15, -30, 0], False, depth=1),
        camera("LoggingCamera", [harvester_at[0] + 5, 4, harvester_at[2] - 9], [15, -30, 0], False, depth=1),
    ]
