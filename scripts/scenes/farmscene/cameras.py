"""The driving views: the camera manager on the main camera, the mounts on every vehicle and the
HUD's camera button.

The mounts follow the models (scripts/models/farmmodels/vehicles.py): the cockpit view sits at
the driver's eyes in each cab, the others round the body. Rotations are degrees, x down, y right.
"""

from .ui import rect, button, call, with_key

# name: (collider size [x, y, z], the driver's eyes in the cab, how far down the view back from the
# cab looks, the wheel views' height). The harvester looks over its grain tank and keeps its wheel
# views above the header.
VEHICLE_VIEWS = {
    "PlayerTracktor": ([2.0, 1.0, 3.6], [0, 2.15, -0.75], 18, 0.8),
    "PlayerHarvester": ([3.0, 1.6, 6.0], [0, 3.5, 1.75], 4, 2.2),
    "PlayerJCB": ([2.2, 1.2, 4.0], [0, 2.3, 0.1], 18, 0.8),
    "PlayerMilkTruck": ([2.4, 1.4, 6.5], [0, 1.95, 2.3], 8, 0.8),
    "PlayerTowTruck": ([2.3, 1.4, 5.6], [0, 1.95, 1.85], 14, 0.8),
    "PlayerLoggingVehicle": ([2.3, 1.0, 6.0], [0, 2.1, 2.15], 14, 0.8),
}

# The arrays of mounts name them in this order; the manager takes the one on the driven vehicle.
MOUNT_ARRAYS = {"FourthCamTransform": "FrontCamera", "CabinaCamTransform": "CabinCamera",
                "UpCamTransform": "UpCamera", "WheelCamTransform": "RearWheelCamera"}


def _mount(name, position, rotation, marker=None):
    o = {"name": name, "position": [round(v, 3) for v in position], "rotation": rotation}
    if marker:
        o["components"] = [{"type": marker}]
    return o


def mounts(size, eyes, back_pitch, wheel_y):
    sx, sy, sz = size
    ex, ey, ez = eyes
    return {"name": "CameraMounts", "children": [
        _mount("CockpitCamera", eyes, [6, 0, 0], "CarCockpitCamera"),
        _mount("WheelCamera", [-(sx / 2 + 0.45), wheel_y, sz / 4], [5, 4, 0], "CarWheelCamera"),
        _mount("FrontCamera", [0, sy + 2.0, sz / 2 + 6], [14, 180, 0]),
        # Over the driver's shoulder, down at the hitch: for backing onto a trailer.
        _mount("CabinCamera", [ex, ey + 0.25, ez - 0.2], [back_pitch, 180, 0]),
        _mount("UpCamera", [0, 18, -4], [72, 0, 0]),
        _mount("RearWheelCamera", [sx / 2 + 0.45, wheel_y, -sz / 4], [5, -4, 0]),
    ]}


def camera_button():
    return with_key(button("CameraButton", "Camera", rect((0, 0.5), (0, 0.5), (20, -75), (180, 60), (0, 0.5)),
                           [call("/MainCamera", "ChangeCamera", "CarCamManager")], picture="camera", size=22),
                    "c", action="camera")


def cameras(scene):
    for name, view in VEHICLE_VIEWS.items():
        scene.attach("/" + name, mounts(*view))
    arrays = {field: ["/%s/CameraMounts/%s" % (v, mount) for v in VEHICLE_VIEWS]
              for field, mount in MOUNT_ARRAYS.items()}
    scene.fit("/MainCamera", {"type": "OrbitCamera", "distance": 12, "pitch": 22, "enabled": False},
              {"type": "CarCamManager", "useOrbitCamera": True, **arrays})
    # Below the rescue button: the right column's lower places meet the tow truck's buttons.
    scene.attach("/GameCanvas/CommonGUI", camera_button())
