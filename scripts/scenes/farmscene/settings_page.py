"""The settings page, one generator for both places it stands: the menu and the pause window.

The rows of settings are laid out here, each named after its setting (SettingsPage::kSettingNames)
with arrows that step it; the key rows are made by the page at run time from KeyRowTemplate, one
for every action of the key table (src/settings/KeyActions.cpp), so a new action needs no change
here."""

from .ui import rect, text, button, panel, call

GOLD = (1, 0.85, 0.25, 1)
ROW_HEIGHT = 44
KEY_ROW_HEIGHT = 30

# (setting, label) in the order the page lists them, under their headings.
GROUPS = [
    ("Display", [("WindowSize", "Window size"), ("FullScreen", "Full screen"), ("VSync", "Vertical sync"),
                 ("RenderScale", "Render scale"), ("Shadows", "Shadows")]),
    ("Sound", [("MasterVolume", "Master volume"), ("MusicVolume", "Music"), ("EffectsVolume", "Effects")]),
    ("Controls", [("Steering", "Steering"), ("InvertLook", "Invert look")]),
]


def _top_left(x, y, w, h):
    return rect((0, 1), (0, 1), (x, y), (w, h), (0, 1))


def _setting_row(path, name, label, y):
    def step(method):
        return [call(path, method, "SettingsPage", argument=name)]
    return panel(name, [
        text("Label", label, _top_left(0, 0, 230, ROW_HEIGHT - 6), size=22, align="MiddleLeft"),
        button("Previous", "<", _top_left(240, -2, 44, ROW_HEIGHT - 10), step("Previous"), size=24,
               color=(0.2, 0.3, 0.5, 0.95)),
        text("Value", "", _top_left(290, 0, 200, ROW_HEIGHT - 6), size=22, color=GOLD),
        button("Next", ">", _top_left(496, -2, 44, ROW_HEIGHT - 10), step("Next"), size=24,
               color=(0.2, 0.3, 0.5, 0.95)),
    ], _top_left(0, y, 540, ROW_HEIGHT), color=(0, 0, 0, 0))


def _setting_rows(path):
    rows, y = [], 0
    for heading, settings in GROUPS:
        rows.append(text(heading + "Heading", heading, _top_left(0, y, 540, 30), size=20,
                         color=(0.7, 0.9, 0.7, 1), align="MiddleLeft"))
        y -= 32
        for name, label in settings:
            rows.append(_setting_row(path, name, label, y))
            y -= ROW_HEIGHT
        y -= 8
    return panel("Rows", rows, _top_left(70, -110, 540, -y), color=(0, 0, 0, 0))


def _key_row_template():
    return panel("KeyRowTemplate", [
        text("Label", "", _top_left(0, 0, 290, KEY_ROW_HEIGHT - 2), size=19, align="MiddleLeft"),
        button("Key", "", _top_left(300, -1, 170, KEY_ROW_HEIGHT - 4), size=19, color=(0.25, 0.25, 0.3, 0.95)),
    ], _top_left(0, 0, 470, KEY_ROW_HEIGHT), color=(0, 0, 0, 0), active=False)


def settings_page(path, back_calls, keyboard=False):
    """The page at `path` (its own absolute path); Back runs `back_calls` after hiding it. With
    `keyboard` the page brings its own arrow-key highlight (the game scene has none of the menu's)."""
    hide = call(path, "SetActive", argument=False)
    children = [
        text("Title", "Settings", rect((0, 1), (1, 1), (0, -30), (0, 70), (0.5, 1)), size=48, color=GOLD),
        button("Back", "Back", rect((0, 1), (0, 1), (30, -30), (160, 60), (0, 1)), [hide] + list(back_calls),
               color=(0.3, 0.3, 0.32, 0.9)),
        _setting_rows(path),
        text("KeysHeading", "Keys (click one, then press the new key)", _top_left(680, -110, 520, 30), size=20,
             color=(0.7, 0.9, 0.7, 1), align="MiddleLeft"),
        panel("Keys", [_key_row_template()], _top_left(680, -142, 470, 480), color=(0, 0, 0, 0)),
        button("ResetKeys", "Reset keys", rect((1, 0), (1, 0), (-80, 24), (200, 50), (1, 0)),
               [call(path, "ResetKeys", "SettingsPage")], color=(0.55, 0.35, 0.1, 0.92), size=20),
        text("Status", "", rect((0, 0), (0, 0), (70, 24), (880, 44), (0, 0)), size=22, color=(1, 0.9, 0.6, 1),
             align="MiddleLeft"),
    ]
    if keyboard:
        children.append({"name": "SelectionHighlight", "active": False, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0, 0), (100, 100)),
            {"type": "Image", "color": [1, 0.9, 0.3, 0.35], "raycastTarget": False}]})
    page = panel("SettingsPage", children, active=False, color=(0.04, 0.06, 0.05, 0.97))
    for c in page["components"]:
        if c.get("type") == "Image":
            c["raycastTarget"] = True  # nothing under the page takes a click
    page["components"].append({"type": "SettingsPage", "rows": "./Rows", "keyList": "./Keys",
                               "keyRowTemplate": "./Keys/KeyRowTemplate", "status": {"ref": "./Status",
                                                                                      "component": "Text"},
                               "keyRowHeight": KEY_ROW_HEIGHT})
    if keyboard:
        page["components"].append({"type": "MenuKeyboard",
                                   "highlight": {"ref": "./SelectionHighlight", "component": "RectTransform"}})
    return page


def add_pause_settings(scene):
    """The pause window's Settings button and the page, on a canvas of its own over the HUD's;
    Escape on the page goes back to the window."""
    path = "/SettingsCanvas/SettingsPage"
    scene.attach("/GameCanvas/PauseWindow",
                 button("SettingsButton", "Settings", rect((0.5, 0.5), (0.5, 0.5), (0, 85), (260, 56)),
                        [call(path, "SetActive", argument=True)], color=(0.2, 0.3, 0.5, 0.95)))
    scene.add({"name": "SettingsCanvas", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "sortingOrder": 6}], "children": [settings_page(path, [], keyboard=True)]})
    scene.link("/GameCanvas/CommonGameGUI/Pause", "PauseKey", innerPage=path)
    # The help lines name the keys as bound, and follow a rebinding.
    for hint, line in KEY_HINTS.items():
        scene.fit(hint, {"type": "KeyHint", "format": line})


WALK_KEYS = "{accelerate steer_left reverse steer_right}"
KEY_HINTS = {
    "/DashboardCanvas/DriveHint":
        "Arrows / " + WALK_KEYS + " drive, {brake} brakes, Esc pauses; the letter on a button presses it",
    "/GameCanvas/WalkingGUI/Hint": WALK_KEYS + " or the stick on the left walk; drag on the right to look",
}


def menu_settings_button():
    """The main page's way to the settings, under Play."""
    page = "/MenuCanvas/SettingsPage"
    return button("Settings", "Settings", rect((0.5, 0.5), (0.5, 0.5), (0, -205), (240, 52)),
                  [call("/MenuCanvas/MainPage", "SetActive", argument=False), call(page, "SetActive", argument=True)],
                  color=(0.2, 0.3, 0.5, 0.95), size=24)


def menu_settings_page():
    return settings_page("/MenuCanvas/SettingsPage", [call("/MenuCanvas/MainPage", "SetActive", argument=True)])
