"""The mission controller with its target zone, the zone's marker and the arrow over the vehicle."""

from .levels import tasks

GLOW = [1.0, 0.82, 0.15]


def glow(primitive, alpha, **shape):
    return [{"type": "MeshFilter", "mesh": dict(primitive=primitive, **shape)},
            {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": GLOW + [alpha]}]}]


def target_marker():
    # Sized for a zone of radius 1; the controller scales it to the task's radius.
    return {"name": "TargetMarker", "active": False, "children": [
        {"name": "Column", "position": [0, 20, 0], "components": glow("cylinder", 0.22, radius=1, height=40,
                                                                       segments=32) + [{"type": "FadeNearCamera"}]},
        {"name": "Ring", "position": [0, 0.12, 0], "components": glow("cylinder", 0.55, radius=1, height=0.2,
                                                                       segments=32)}]}


def task_controller():
    return {"name": "TaskController", "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 1},
        {"type": "TaskController", "tasks": tasks(), "win_screen": "/GameCanvas/WinMenu",
         "textManagerCareerRegime": "/TaskText", "textManager": "/TaskText", "gameGUI": "/DashboardCanvas",
         "arrow": {"ref": "/TargetArrow", "component": "Transform"}, "targetMarker": "./TargetMarker"}],
        "children": [target_marker()]}


def target_arrow():
    # The controller points the arrow's forward at the target with a 60 degree pitch; the model
    # stands it up, nose raised 55 degrees, so that its face, not its edge, turns to the chase
    # camera behind and above the vehicle. A dark backing a little larger outlines it against the
    # sky and roofs; the back is orange too, for a target behind the vehicle.
    orange, dark = [1.0, 0.5, 0.05, 1], [0.15, 0.07, 0.0, 1]

    def part(name, position, size, rotation=(0, 0, 0), color=orange):
        return {"name": name, "position": position, "rotation": list(rotation), "components": [
            {"type": "MeshFilter", "mesh": {"primitive": "box", "size": size}},
            {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": color}]}]}
    return {"name": "TargetArrow", "active": False, "children": [
        {"name": "Model", "rotation": [-115, 0, 0], "children": [
            part("Shaft", [0, 0, -0.5], [0.55, 0.2, 1.6]),
            part("Head", [0, 0, 0.55], [1.3, 0.2, 1.3], (0, 45, 0)),
            part("ShaftOutline", [0, -0.12, -0.5], [0.8, 0.1, 1.85], color=dark),
            part("HeadOutline", [0, -0.12, 0.55], [1.55, 0.1, 1.55], (0, 45, 0), color=dark),
            part("ShaftBack", [0, -0.24, -0.5], [0.55, 0.1, 1.6]),
            part("HeadBack", [0, -0.24, 0.55], [1.3, 0.1, 1.3], (0, 45, 0))]}]}
