"""The tutorial windows: the common one on the first levels and the first free ride, the towing and
the logging ones on their first levels. Each page may point the arrow at one of the HUD's real
elements; the positions below are those elements' own anchors and places (hud.py, windows.py,
towing.py, forest.py) in the canvases' 1280 x 720 reference units."""

from .ui import rect, text, icon

CANVAS = "/TutorialCanvas"
ARROW = CANVAS + "/Arrow"

# The window stands at the left above the rescue button, clear of every button a level offers.
WINDOW = rect((0, 0.5), (0, 0.5), (20, 40), (430, 124), (0, 0))


def point(anchor, x, y, rot):
    """The arrow's tip at (x, y) from `anchor`, pointing `rot` degrees (0: right, 90: up)."""
    return {"x": x, "y": y, "rot": rot, "anchor": list(anchor)}


TOP_LEFT, TOP, TOP_RIGHT, LEFT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (0.5, 1), (1, 1), (0, 0.5), (0, 0), (1, 0)

# The HUD's elements, each with the place the arrow points at it from.
TASK_PANEL = point(TOP, 0, -124, 90)            # under the task's text, pointing up
STATUS = point(TOP_LEFT, 362, -100, 180)        # right of the fuel and wear gauges, pointing left
GOLD = point(TOP_LEFT, 210, -44, 180)           # right of the gold
RESCUE = point(LEFT, 210, 0, 180)               # right of the rescue button
PAUSE = point(TOP_RIGHT, -270, -84, 90)         # under the pause button
NEXT_VEHICLE = point(TOP_RIGHT, -258, -120, 0)  # left of the next vehicle button
EARN = point(TOP_RIGHT, -258, -260, 0)          # left of the earn button
COUNTDOWN = point(TOP, 100, -152, 180)          # right of the countdown
SPEED = point(BOTTOM_RIGHT, -218, 135, 0)       # left of the speedometer
# The tow-mode and pull buttons sit under the right column's buttons and over the speedometer:
# pointed at from the gap at their lower left.
TOW_MODE = point(BOTTOM_RIGHT, -205, 270, 45)
ATTACH = point(BOTTOM_RIGHT, -325, 348, -90)    # over the attach button
GEAR = point(BOTTOM_LEFT, 226, 193, 180)        # right of the gear button
KNOCKS = point(TOP, 270, -152, 180)             # right of the knocks left
HOOK = point(BOTTOM_RIGHT, -325, 348, -90)      # over the hook button
PULL = point(BOTTOM_RIGHT, -205, 270, 45)


def page(message, arrow=None):
    p = {"message": message, "backgroundImage": True, "enableArrow": arrow is not None}
    if arrow:
        p["arrowPos"] = arrow
    return p


TAP = "  (tap here)"

LEVEL_1 = [
    page("Welcome to the farm! Arrows or WASD drive, space brakes." + TAP),
    page("What to do is written up here: follow the arrow and the glowing rings.", TASK_PANEL),
    page("Fuel and wear. An empty tank or a worn-out vehicle stops you.", STATUS),
    page("Your gold: levels and tasks pay it, the shop and the garage spend it.", GOLD),
    page("Stuck, out of fuel or broken down? Call a rescue here.", RESCUE),
    page("Pause here, or press Esc.", PAUSE),
]
LEVEL_2 = [
    page("A timed level: the clock up here counts down to the end.", COUNTDOWN),
    page("Your speed is on the dial. Reach the dairy in time!", SPEED),
]
FREE_RIDE = [
    page("The free ride: your own farm, kept in your save." + TAP),
    page("Task givers on the map offer work: drive up to one to take its task."),
    page("Switch to another of your vehicles here (or press N).", NEXT_VEHICLE),
    page("Short of gold? Watch an advert here for 50 gold.", EARN),
    page("The pause window saves the farm.", PAUSE),
]
TOWING = [
    page("Towing: back the fork under the broken car." + TAP),
    page("With the fork under it, switch TOW MODE on (or press T).", TOW_MODE),
    page("Then ATTACH lifts the car onto the fork (or press F).", ATTACH),
    page("Forward or reverse: the gear button (or press G).", GEAR),
    page("Three hard knocks and the car is wrecked: the knocks left are counted here.", KNOCKS),
]
LOGGING = [
    page("Logging: the logs ride on the bed. Drive gently, a log that falls loses the level." + TAP),
    page("To winch: press HOOK, then tap a tree or a log (or press H).", HOOK),
    page("Hold PULL to wind the cable in.", PULL),
]

# Which window each mission level shows (the towing and logging ones on their first levels).
LEVEL_WINDOWS = {1: "Level1Tutorial", 2: "Level2Tutorial", 7: "TowTutorial", 9: "LoggingTutorial"}


def window(name, pages, kind="Common", once=None):
    t = {"type": "TutorialMessages", "tutMessages": pages, "arrowRectTr": {"ref": ARROW, "component": "RectTransform"},
         "kind": kind}
    if once:
        t["oncePreference"] = once
    return {"name": name, "active": False, "components": [
        dict(WINDOW), {"type": "Image", "color": [0.08, 0.12, 0.2, 0.9]}, {"type": "Button"}, t],
        "children": [text("Text", "", rect((0, 0), (1, 1), (0, 0), (-24, -16)), size=21),
                     text("Step", "Tap to go on", rect((1, 0), (1, 0), (-10, 4), (200, 22), (1, 0)), size=14,
                          color=(1, 1, 1, 0.6), align="LowerRight")]}


def tutorials():
    windows = [window("Level1Tutorial", LEVEL_1), window("Level2Tutorial", LEVEL_2),
               window("FreeRideTutorial", FREE_RIDE, once="FreeRideTutorialShown"),
               window("TowTutorial", TOWING, kind="Tow"), window("LoggingTutorial", LOGGING, kind="Timber")]
    # The arrow's pivot is its tip, so a page's place is where it points.
    arrow = icon("Arrow", "arrow", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (72, 72), (1, 0.5)),
                 color=(1, 0.85, 0.2, 1), active=False)
    canvas = {"name": "TutorialCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": 2}],
        "children": windows + [arrow]}
    last = max(LEVEL_WINDOWS) + 1
    chooser = {"name": "TutorialLevels", "components": [{
        "type": "SetObjActiveOnLevel",
        "setActiveObj": [CANVAS + "/" + LEVEL_WINDOWS[n] if n in LEVEL_WINDOWS else None for n in range(last)],
        "setInactiveObj": [{"objects": []} for _ in range(last)],
        "freeRideActiveObj": CANVAS + "/FreeRideTutorial"}]}
    return [canvas, chooser]
