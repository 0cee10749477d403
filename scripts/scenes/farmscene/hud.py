"""The game scene's canvases: common HUD, per-vehicle panels, offered buttons, windows."""

from .builder import find
from .ui import rect, text, button, panel, call, icon, with_key
from .windows import windows as level_windows
from .zones import shop_menu


# ---- the HUD's slots ----------------------------------------------------------------------------
# Where a feature puts the buttons and panels it brings, without editing this file or adding a
# field to the game controller: put_in_slot(scene, slot, widget) in the feature's own module, and
# in its code `Session::Current()->HudWidget<Button>(slot, name)` (src/session/HudSlot.h). A slot
# with places lays its widgets out one after another in module order; the others leave the
# widget where its own rect puts it.
#   RightColumn  the driving HUD's column at the top right, hidden once the level ends;
#   CarPanel     beside the fuel and wear rows, shown while a vehicle is driven;
#   Canvas       the game canvas itself: windows and panels over the game;
#   Dashboard    the canvas drawn over that one (the couple button, the route's progress).
SLOTS = {
    # Five places, the last ending above the vehicle's action row (ui.ACTION_ROW).
    "RightColumn": dict(path="/GameCanvas/CommonGUI", first=(-20, -84), step=(0, -62), size=(230, 58),
                        anchor=(1, 1), pivot=(1, 1), places=5,
                        # This file's three buttons; the garage's module and the map's come next.
                        taken=3),
    "CarPanel": dict(path="/GameCanvas/CommonCarGUI"),
    "Canvas": dict(path="/GameCanvas"),
    "Dashboard": dict(path="/DashboardCanvas"),
}


def slot_rect(slot, place):
    """The rect of the place numbered `place` (from 0) in a slot with places."""
    s = SLOTS[slot]
    x, y = s["first"][0] + place * s["step"][0], s["first"][1] + place * s["step"][1]
    return rect(s["anchor"], s["anchor"], (x, y), s["size"], s["pivot"])


def put_in_slot(scene, slot, widget):
    """Hangs `widget` in the HUD slot of that name; in a slot with places, at the next free one."""
    if slot not in SLOTS:
        raise SystemExit("put_in_slot: the HUD has no slot %r (it has %s)" % (slot, ", ".join(SLOTS)))
    s = SLOTS[slot]
    if "first" in s:
        taken = scene.__dict__.setdefault("hud_places", {})
        place = taken.get(slot, s["taken"])
        if place >= s["places"]:
            raise SystemExit("put_in_slot: the HUD slot %s has %d places, all taken; %s finds none"
                             % (slot, s["places"], widget.get("name")))
        taken[slot] = place + 1
        widget["components"] = [slot_rect(slot, place)] + [
            c for c in widget.get("components", []) if c.get("type") != "RectTransform"]
    scene.attach(s["path"], widget)


def _offer_slots(roots):
    for name, s in SLOTS.items():
        found = find(roots, s["path"])
        if found is None:
            raise SystemExit("hud.py: the slot %s names %r, which the HUD does not have" % (name, s["path"]))
        found["components"].append({"type": "HudSlot", "slot": name})


def hud():
    common = panel("CommonGUI", [
        with_key(button("NextCarButton", "Next vehicle", slot_rect("RightColumn", 0), picture="arrow", size=22), "n",
                 action="next_vehicle"),
        with_key(button("LightButton", "Lights", slot_rect("RightColumn", 1),
                        [call("/GameManager", "ChangeLight", "GameManager")], picture="lamp", size=22), "l",
                 action="lights"),
        button("EarnButton", "Earn 50 gold", slot_rect("RightColumn", 2),
               [call("/GameManager", "EarnButton", "GameManager")], color=(0.7, 0.5, 0.05, 0.9), picture="earn",
               size=22),
        # Which lights are on: the lamp greyed, dipped or full.
        panel("LightIcons", [
            icon("LightOff", "lamp", rect((0, 0), (0, 0), (0, 0), (44, 44), (0, 0)), color=(0.35, 0.35, 0.35, 0.9)),
            icon("LightNear", "lamp", rect((0, 0), (0, 0), (0, 0), (44, 44), (0, 0)), color=(1, 0.9, 0.5, 1),
                 active=False),
            icon("LightFar", "lamp", rect((0, 0), (0, 0), (0, 0), (44, 44), (0, 0)), active=False)],
              r=rect((1, 1), (1, 1), (-260, -153), (44, 44), (1, 1)), color=(0, 0, 0, 0)),
    ], color=(0, 0, 0, 0))
    car_gui = panel("CommonCarGUI", status_rows() + [speedometer()], color=(0, 0, 0, 0))

    def individual(name, label, container=False):
        kids = [text("Title", label, rect((0, 1), (1, 1), (0, 0), (0, 30), (0.5, 1)), size=18)]
        if container:
            kids.append({"name": "ContainerPercentage", "components": [rect((0, 0), (1, 0), (0, 6), (0, 38), (0.5, 0))],
                         "children": [text("Value", "0%", rect((0, 0), (1, 1)), size=22)]})
        return panel(name, kids, rect((0, 0), (0, 0), (20, 20), (240, 110), (0, 0)), active=False)

    panels = [individual("HarvesterGUI", "Harvester", True), individual("FertilizerGUI", "Fertilizer", True),
              individual("SeederGUI", "Seeder", True), individual("PlowGUI", "Plough"),
              individual("SprinklerGUI", "Sprinkler"), individual("JCBGUI", "Front loader"),
              individual("PricepGUI", "Trailer"), individual("MilkTruckGUI", "Milk truck", True)]

    def offered(name, label, y):
        return button(name, label, rect((0.5, 0), (0.5, 0), (0, y), (220, 60), (0.5, 0)), active=False)

    interaction = [
        offered("InteractionButton", "Refill", 140),
        text("InteractionSubText", "100 gold", rect((0.5, 0), (0.5, 0), (0, 110), (220, 30), (0.5, 0)), size=16,
             active=False),
        offered("RepairButton", "Repair", 210),
        text("RepairSubText", "100 gold", rect((0.5, 0), (0.5, 0), (0, 180), (220, 30), (0.5, 0)), size=16,
             active=False),
        offered("SellButton", "Sell", 280), offered("GarageButton", "Garage", 350),
        offered("ShopButton", "Shop", 420),
        # Shown on foot only, at the top right, where the driving HUD's column is while driving.
        button("PlayerMapButton", "Map", rect((1, 1), (1, 1), (-20, -84), (230, 58), (1, 1)), active=False),
    ]
    feedback = [
        dict(name="MessageLabel", active=False, components=[
            rect((0.1, 0.6), (0.9, 0.7)), {"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleCenter"},
            {"type": "PopupInfo", "label": ".", "show_time": 2, "flash_time": 1}]),
        # Tall enough for a task's two lines each wrapped once; the giver's portrait (world_props.py)
        # stands at its left.
        panel("TaskPanel", [text("Text", "", rect((0, 0), (1, 1), (42, 0), (-92, -8)), size=18)],
              rect((0.28, 1), (0.72, 1), (0, -20), (0, 96), (0.5, 1)), active=False, color=HUD_BACK),
        button("RescueOpenButton", "Rescue", rect((0, 0.5), (0, 0.5), (20, 0), (180, 60), (0, 0.5)),
               [call("/GameCanvas/RescueWindow", "SetActive", argument=True)], color=(0.6, 0.15, 0.1, 0.9),
               picture="hook", size=22),
        rescue_logic(panel("RescueWindow", [
            text("Title", "Call a rescue for 200 gold?", rect((0, 0.6), (1, 0.9)), size=30),
            text("Reason", "", rect((0, 0.4), (1, 0.55)), size=22, color=(1, 0.75, 0.4, 1), active=False),
            # Side by side with a gap between, in the window's 512 reference pixels.
            button("CallButton", "Call rescue", rect((0.27, 0.2), (0.27, 0.2), (0, 0), (200, 70)),
                   [call("/GameCanvas/RescueWindow", "PayForRescue", "RescueLogic"),
                    call("/GameManager", "RescueButton", "GameManager"),
                    call("/GameCanvas/RescueWindow", "SetActive", argument=False)]),
            button("CloseButton", "Close", rect((0.73, 0.2), (0.73, 0.2), (0, 0), (200, 70)),
                   [call("/GameCanvas/RescueWindow", "SetActive", argument=False)], color=(0.3, 0.3, 0.3, 0.9))],
            rect((0.3, 0.3), (0.7, 0.7)), active=False, color=(0.1, 0.1, 0.1, 0.92))),
    ]
    windows = [
        panel("GarageMenu", [text("Title", "Garage", rect((0, 0.8), (1, 1)), size=40)], active=False,
              color=(0.1, 0.1, 0.15, 0.9)),
        shop_menu(),
        panel("FieldEndedAction", [text("Message", "", rect((0, 0), (1, 1)), size=30)],
              rect((0.25, 0.4), (0.75, 0.6)), active=False, color=(0, 0, 0, 0.7)),
        panel("LostLogMessage", [text("Message", "You lost a log", rect((0, 0), (1, 1)), size=30)],
              rect((0.3, 0.7), (0.7, 0.8)), active=False),
    ]
    dashboard = {"name": "DashboardCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "sortingOrder": 1}],
        "children": [
            text("DriveHint", "Arrows / WASD drive, space brakes, Esc pauses; the letter on a button presses it", rect((0.5, 0), (0.5, 0), (0, 6), (640, 30), (0.5, 0)),
                 size=18, color=(1, 1, 1, 0.8)),
            route_progress(),
        ]}
    canvas = {"name": "GameCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]}],
        "children": [common, car_gui] + panels + interaction + windows + feedback + level_windows()}
    _offer_slots([canvas, dashboard])
    return [canvas, dashboard]


# The backing of the panels over the world: dark enough that a sign behind one (a bright "0%")
# does not read through it as if drawn over the HUD.
HUD_BACK = (0, 0, 0, 0.7)
# The status block at the top left: gold (in the level frame, see windows.py), then fuel and wear.
STATUS = rect((0, 1), (0, 1), (12, -12), (340, 176), (0, 1))


def route_progress():
    """Either side of the countdown, under the task text: the rings passed and the metres to go."""
    def box(name, pivot_x, x, width):
        return panel(name, [text("Text", "", rect((0, 0), (1, 1)), size=30)],
                     rect((0.5, 1), (0.5, 1), (x, -124), (width, 56), (pivot_x, 1)), active=False,
                     color=HUD_BACK)
    return {"name": "RouteProgress", "components": [
        rect((0, 0), (1, 1)),
        {"type": "RouteProgress", "counterText": "./Rings/Text", "counterBox": "./Rings",
         "distanceText": "./Distance/Text", "distanceBox": "./Distance"}],
        "children": [box("Rings", 1, -96, 170), box("Distance", 0, 96, 220)]}


def gauge_row(name, picture, text_name, y):
    """An icon, a bar that fills as the value does, and the value in words (the game manager writes
    that text by its path, so it stays a child of CommonCarGUI)."""
    row = panel(name, [
        icon("Icon", picture, rect((0, 0.5), (0, 0.5), (0, 0), (40, 40), (0, 0.5))),
        panel("Back", r=rect((0, 0.5), (0, 0.5), (50, 0), (170, 26), (0, 0.5)), color=(0, 0, 0, 0.55)),
        {"name": "Fill", "components": [
            rect((0, 0.5), (0, 0.5), (52, 0), (166, 22), (0, 0.5)),
            {"component": "Image", "sprite": "scenes/textures/icons/bar.png", "type": "Filled", "fillMethod": "Horizontal",
             "color": [0.3, 0.8, 0.3, 1], "raycastTarget": False}]},
    ], rect((0, 1), (0, 1), (30, y), (222, 44), (0, 1)), color=(0, 0, 0, 0))
    value = text(text_name, "100%", rect((0, 1), (0, 1), (258, y - 2), (86, 40), (0, 1)), size=24, align="MiddleLeft")
    return [row, value]


def status_rows():
    return ([panel("StatusBack", r=STATUS, color=HUD_BACK)] + gauge_row("Fuel", "fuel", "FuelText", -78)
            + gauge_row("Wear", "wrench", "BreakingText", -128))


def speedometer():
    """Bottom right: the vehicle's name over a dial that fills with the speed."""
    dial = {"component": "Image", "sprite": "scenes/textures/icons/dial.png", "type": "Filled", "fillMethod": "Radial360",
            "fillOrigin": 0, "fillClockwise": True, "color": [1, 0.6, 0.15, 1], "raycastTarget": False}
    return {"name": "Dashboard", "components": [
        rect((1, 0), (1, 0), (-20, 20), (190, 230), (1, 0)),
        {"type": "Image", "color": [0, 0, 0, 0.4], "raycastTarget": False},
        {"type": "Dashboard", "fuelGauge": "/GameCanvas/CommonCarGUI/Fuel/Fill",
         "wearGauge": "/GameCanvas/CommonCarGUI/Wear/Fill", "speedDial": "./Dial", "speedText": "./Speed",
         "gearText": "./Gear", "vehicleName": "./Name"}],
        "children": [
            text("Name", "Tractor", rect((0, 1), (1, 1), (0, -6), (0, 36), (0.5, 1)), size=24),
            icon("DialBack", "dial", rect((0.5, 0), (0.5, 0), (0, 12), (170, 170), (0.5, 0)), color=(1, 1, 1, 0.18)),
            dict(name="Dial", components=[rect((0.5, 0), (0.5, 0), (0, 12), (170, 170), (0.5, 0)), dial]),
            text("Speed", "0", rect((0.5, 0), (0.5, 0), (0, 92), (150, 56), (0.5, 0.5)), size=46),
            # The reverse gear, over the speed: backing up shows an "R" and the speed it backs at.
            text("Gear", "", rect((0.5, 0), (0.5, 0), (0, 134), (60, 36), (0.5, 0.5)), size=30,
                 color=(1, 0.55, 0.2, 1)),
            text("Unit", "km/h", rect((0.5, 0), (0.5, 0), (0, 56), (150, 28), (0.5, 0.5)), size=20,
                 color=(1, 1, 1, 0.8)),
        ]}


def rescue_logic(window):
    window["components"].append({"type": "RescueLogic", "callButton": "./CallButton", "reasonText": "./Reason"})
    return window
