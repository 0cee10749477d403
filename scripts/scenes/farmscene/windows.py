"""The game scene's windows: win, task completion, lose, pause, the countdown panel, and the
frame that holds the pause button and the gold."""

from .ui import rect, text, button, panel, call, icon, with_key
from .levels import timed_levels

GM = "/GameManager"


def gm(method):
    return call(GM, method, "GameManager")


def show(path, shown):
    return call("/GameCanvas/" + path, "SetActive", argument=shown)


def row_button(name, label, x, calls, color=(0.15, 0.45, 0.2, 0.95)):
    return button(name, label, rect((x, 0.12), (x, 0.12), (0, 0), (190, 70), (0.5, 0)), calls, color=color)


BOX = ((0.22, 0.18), (0.78, 0.86))  # where a window's box stands on the screen


def inside_box(element):
    """Moves an element's anchors from the box's own space to the screen's."""
    (x0, y0), (x1, y1) = BOX
    for c in element["components"]:
        if c.get("type") == "RectTransform":
            for key in ("anchorMin", "anchorMax"):
                ax, ay = c[key]
                c[key] = [round(x0 + ax * (x1 - x0), 4), round(y0 + ay * (y1 - y0), 4)]
    return element


def window(name, title, children, color):
    # The window covers the whole screen with a shade that takes every click, so nothing behind
    # it (the pause or rescue button) can be pressed while it is open.
    shade = panel(name, [panel("Box", r=rect(*BOX), color=color)] +
                  [inside_box(e) for e in [text("Title", title, rect((0, 0.72), (1, 0.92)), size=48)] + children],
                  active=False, color=(0, 0, 0, 0.45))
    for c in shade["components"]:
        if c.get("type") == "Image":
            c["raycastTarget"] = True
    return shade


def win_screen(name, title, buttons, next_level=None):
    w = window(name, title, [
        text("Praise", "Well done!", rect((0, 0.62), (1, 0.72)), size=28, color=(0.8, 1, 0.8, 1)),
        panel("WinPanel", [
            panel("Bonus", [text("Label", "Reward", rect((0, 0.55), (1, 1)), size=24),
                            text("Amount", "0", rect((0, 0), (1, 0.6)), size=40, color=(1, 0.85, 0.2, 1))],
                  rect((0.3, 0), (0.7, 1)), color=(0.2, 0.15, 0, 0.6))],
              rect((0.1, 0.34), (0.9, 0.58)), color=(0, 0, 0, 0))] + buttons,
        color=(0.05, 0.2, 0.08, 0.92))
    w["components"] += [
        {"type": "Animator", "updateMode": "UnscaledTime", "controller": {
            "states": [{"name": "Idle"}, {"name": "WinScreen", "length": 1}], "defaultState": "Idle"}},
        dict({"type": "WinScreen", "money": "./WinPanel/Bonus/Amount", "anim": "."},
             **({"nextLevelButton": next_level} if next_level else {}))]
    return w


def countdown():
    levels, seconds = timed_levels()
    return dict(name="CountdownPanel", components=[
        rect((0.5, 1), (0.5, 1), (0, -124), (180, 56), (0.5, 1)),
        {"type": "Image", "color": [0, 0, 0, 0.55], "raycastTarget": False},
        {"type": "Timer", "timerText": "./Time", "timerObj": ".", "levels": levels, "time": seconds}],
        children=[text("Time", "00:00", rect((0, 0), (1, 1)), size=36, color=(1, 0.9, 0.3, 1))])


def game_frame():
    """The pause button and the gold: hidden together when a level is won."""
    pause = button("Pause", "II", rect((1, 1), (1, 1), (-240, -20), (60, 56), (1, 1)),
                   [gm("Pause"), show("PauseWindow/Saved", False), show("PauseWindow", True)],
                   color=(0.1, 0.1, 0.1, 0.8))
    # Escape works the same window; it sits on the button so that it is quiet when the button is.
    pause["components"].append({"type": "PauseKey", "window": "/GameCanvas/PauseWindow"})
    # The coin is the gold's child, so that it goes when the gold is hidden at a win.
    money = text("Money", "0", rect((0, 1), (0, 1), (84, -18), (240, 52), (0, 1)), size=36, color=(1, 0.85, 0.2, 1),
                 align="MiddleLeft")
    money["children"] = [icon("Coin", "coin", rect((0, 0.5), (0, 0.5), (-58, -1), (48, 48), (0, 0.5)))]
    return panel("CommonGameGUI", [
        money,
        pause,
    ], color=(0, 0, 0, 0))


def windows():
    return [
        game_frame(),
        countdown(),
        win_screen("WinMenu", "Level complete!", [
            with_key(row_button("NextLevelButton", "Next level", 0.8, [gm("NextLevel")]), "return", "Enter"),
            row_button("RestartButton", "Play again", 0.5, [gm("Restart")], color=(0.2, 0.3, 0.5, 0.95)),
            row_button("MenuButton", "Menu", 0.2, [gm("Menu")], color=(0.3, 0.3, 0.3, 0.95))],
            next_level="./NextLevelButton"),
        win_screen("TaskCompletionMenu", "Task complete!", [
            with_key(row_button("ContinueButton", "Continue", 0.5, [gm("Play"), show("TaskCompletionMenu", False)]),
                     "return", "Enter")]),
        window("LoseScreen", "You lost", [
            # Why: set by what ended the level.
            text("Reason", "The level is lost.", rect((0, 0.62), (1, 0.74)), size=30, color=(1, 0.85, 0.4, 1)),
            text("Hint", "Nothing was paid and nothing was saved.", rect((0, 0.5), (1, 0.6)), size=22),
            with_key(row_button("RestartButton", "Try again", 0.2, [gm("Restart")]), "return", "Enter"),
            # The menu opens on the upgrades; the game runs again first, as the scene change expects.
            row_button("UpgradesButton", "Upgrades", 0.5, [gm("Play"), gm("UpgradeFlag")],
                       color=(0.55, 0.4, 0.05, 0.95)),
            row_button("MenuButton", "Menu", 0.8, [gm("Menu")], color=(0.3, 0.3, 0.3, 0.95))],
            color=(0.35, 0.04, 0.04, 0.92)),
        # The free ride's farm is otherwise saved only when a task is done: the player saves it here.
        window("PauseWindow", "Paused", [
            button("SaveButton", "Save the farm", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (260, 64)),
                   [gm("Save"), show("PauseWindow/Saved", True)], color=(0.55, 0.4, 0.05, 0.95)),
            text("Saved", "Saved", rect((0, 0.33), (1, 0.41)), size=22, color=(0.8, 1, 0.8, 1), active=False),
            row_button("ResumeButton", "Resume", 0.2,
                       [show("PauseWindow/Saved", False), show("PauseWindow", False), gm("Play")]),
            row_button("RestartButton", "Restart", 0.5, [gm("Restart")], color=(0.2, 0.3, 0.5, 0.95)),
            row_button("MenuButton", "Menu", 0.8, [gm("Menu")], color=(0.3, 0.3, 0.3, 0.95))],
            color=(0.08, 0.08, 0.12, 0.92)),
    ]
