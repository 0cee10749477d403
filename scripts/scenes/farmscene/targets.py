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
    # leans back so that it reads as pointing ahead and a little down from a chase camera.
    orange = [1.0, 0.5, 0.05, 1]

    def part(name, position, size, rotation=(0, 0, 0)):
        return {"name": name, "position": position, "rotation": list(rotation), "components": [
            {"type": "MeshFilter", "mesh": {"primitive": "box", "size": size}},
            {"type": "MeshRenderer", "materials": [{"shader": "Unlit/Color", "color": orange}]}]}
    return {"name": "TargetArrow", "active": False, "children": [
        {"name": "Model", "rotation": [-50, 0, 0], "children": [
            part("Shaft", [0, 0, -0.4], [0.35, 0.3, 1.8]),
            part("Head", [0, 0, 0.75], [1.1, 0.3, 1.1], (0, 45, 0))]}]}
