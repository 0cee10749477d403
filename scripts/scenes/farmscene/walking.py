"""Getting out of the vehicle to walk: the walker (tagged "Player" like the vehicles), the switch
between driving and walking, the get-out button of the driving HUD and the walking screen (a
floating joystick on the left half, a look area on the right, the get-in button)."""

from .shapes import model
from .traffic import walk_animator
from .ui import rect, text, button, icon, call, with_key

PERSON = "/PlayerPerson"
GUI = "/GameCanvas/WalkingGUI"


def person():
    """The walker: a capsule with eyes, a body that swings its legs and arms as it walks, and a place
    behind its back for the view from there."""
    return {"name": "PlayerPerson", "tag": "Player", "layer": "Player", "position": [0, -40, 0], "active": False,
            "components": [
                {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8,
                 "stepOffset": 0.4},
                {"type": "PlayerWalker", "head": {"ref": "./Head", "component": "Transform"}, "walkParameter": "walk"},
                {"type": "Animator", "controller": walk_animator("Player")}],
            "children": [{"name": "Head", "position": [0, 1.65, 0]},
                         {"name": "BehindView", "position": [0, 2.5, -3.6], "rotation": [15, 0, 0]},
                         model("person_player", name="Model", layer="Player")]}


def switch():
    return {"name": "Walking", "components": [{
        "type": "WalkingSwitch", "person": PERSON, "walkingHud": GUI, "getInButton": GUI + "/GetInButton",
        "getInHint": {"ref": GUI + "/GetInButton/Hint", "component": "Text"},
        "behindView": {"ref": PERSON + "/BehindView", "component": "Transform"},
        "drivingHud": ["/GameCanvas/CommonGUI", "/GameCanvas/CommonCarGUI", "/DashboardCanvas"]}]}


def get_out_button():
    return with_key(button("GetOutButton", "Get out", rect((0, 0.5), (0, 0.5), (20, -145), (180, 60), (0, 0.5)),
                           [call("/Walking", "GetOut", "WalkingSwitch"),
                            call("/GameManager", "EnableElementsForPlayerGUI", "GameManager", argument=True)],
                           color=(0.2, 0.35, 0.55, 0.9)), "e", action="get_out")


def _area(name, r, extra_components, children=()):
    return {"name": name, "components": [r, {"type": "Image", "color": [0, 0, 0, 0.01]}] + extra_components,
            "children": list(children)}


def walking_gui():
    back = icon("Back", "stick_base", rect((0, 0), (0, 0), (200, 200), (180, 180)))
    knob = icon("Stick", "stick_knob", rect((0, 0), (0, 0), (200, 200), (90, 90)))
    knob["components"].append({"type": "Joystick", "movementRange": 70})
    move = _area("MoveArea", rect((0, 0), (0.5, 0.8)), [{"type": "JoystickDraw"}], [back, knob])
    look = _area("LookArea", rect((0.5, 0), (1, 0.8)),
                 [{"type": "LookArea", "walker": {"ref": PERSON, "component": "PlayerWalker"}}])
    get_in = with_key(button("GetInButton", "Get in", rect((0.5, 0), (0.5, 0), (0, 40), (220, 64), (0.5, 0)),
                             [call("/GameManager", "EnableElementsForPlayerGUI", "GameManager", argument=False),
                              call("/Walking", "GetIn", "WalkingSwitch")], color=(0.2, 0.35, 0.55, 0.9),
                             active=False), "e", action="get_out")
    # Over the button while it shows: the key and the vehicle it gets into.
    get_in["children"].append(text("Hint", "Press E to get in", rect((0.5, 1), (0.5, 1), (0, 8), (700, 34), (0.5, 0)),
                                   size=22, color=(1, 1, 0.85, 1)))
    view = with_key(button("ViewButton", "View", rect((1, 1), (1, 1), (-20, -146), (230, 58), (1, 1)),
                           [call("/Walking", "ChangeView", "WalkingSwitch")], color=(0.15, 0.45, 0.2, 0.9),
                           picture="camera", size=22), "c", action="camera")
    # At the bottom, under the Get in button: the task's text and offers take the top.
    hint = text("Hint", "WASD or the stick on the left walk; drag on the right to look",
                rect((0.5, 0), (0.5, 0), (0, 6), (900, 30), (0.5, 0)), size=18, color=(1, 1, 1, 0.85))
    return {"name": "WalkingGUI", "active": False, "components": [
        rect((0, 0), (1, 1)),
        {"type": "FirstPersonControllerGUI", "joystick": {"ref": "./MoveArea/Stick", "component": "Image"},
         "lookImage": {"ref": "./LookArea", "component": "Image"}}],
        "children": [move, look, get_in, view, hint]}


def add_walking(scene):
    scene.add(person(), switch())
    scene.link("/GameManager", "GameManager", playerPerson={"ref": PERSON, "component": "Transform"})
    scene.attach("/GameCanvas/CommonGUI", get_out_button())
    scene.attach("/GameCanvas", walking_gui())
