"""The menu scene's pages: title, steering choice, game modes, the Missions level grid, the Free
new-game-or-continue window, the two garages, the upgrades and the loading screen."""

from .ui import rect, text, button, panel, call
from .links import link_row
from .settings_page import menu_settings_button, menu_settings_page
from .showroom import (GARAGE_FACTORS, GARAGE_NAMES, GARAGE_SPEEDS, TRAILER_NAMES, car_model_paths,
                       trailer_model_paths)

CANVAS = "/MenuCanvas"
LEVELS = 30
LEVEL_COLUMNS = 10
TEX = "scenes/textures/menu/"
GOLD = (1, 0.85, 0.25, 1)
GREEN = (0.16, 0.5, 0.2, 0.95)
DARK = (0.05, 0.07, 0.06, 0.8)
MENU = "/Menu"  # the object holding the menu controller


def page(name):
    return CANVAS + "/" + name


def show(name, shown=True):
    return call(page(name), "SetActive", argument=shown)


def menu_call(method, argument=None):
    return call(MENU, method, "MenuController", argument)


def back(from_page, to_page, extra=()):
    """Every page's way back; Escape presses it too."""
    return button("Back", "Back", rect((0, 1), (0, 1), (30, -30), (160, 60), (0, 1)),
                  list(extra) + [show(from_page, False), show(to_page)], color=(0.3, 0.3, 0.32, 0.9))


def title(label, size=54):
    return text("Title", label, rect((0, 1), (1, 1), (0, -30), (0, 80), (0.5, 1)), size=size, color=GOLD)


def big_button(name, label, pos, calls, size=(360, 86), color=GREEN, **extra):
    b = button(name, label, rect((0.5, 0.5), (0.5, 0.5), pos, size), calls, color=color, **extra)
    b["components"][1]["sprite"] = TEX + "panel.png"
    b["children"][0]["components"][1]["fontSize"] = 32
    return b


def gold_line(path_name="Money"):
    """The player's gold in the top-right corner with a coin."""
    return panel("Gold", [
        {"name": "Coin", "components": [rect((0, 0.5), (0, 0.5), (10, 0), (40, 40), (0, 0.5)),
                                        {"type": "Image", "sprite": TEX + "coin.png", "raycastTarget": False}]},
        text(path_name, "0", rect((0, 0), (1, 1), (30, 0), (-40, 0)), size=30, color=GOLD, align="MiddleLeft"),
    ], rect((1, 1), (1, 1), (-30, -30), (220, 56), (1, 1)), color=DARK)


def main_page():
    play = big_button("Play", "Play", (0, -110), [show("MainPage", False)], size=(380, 100),
                      color=(0.2, 0.62, 0.22, 1))
    play["components"].append({"type": "ChooseNextMenu", "chooseSteering": page("SteeringPage"),
                               "chooseGameMode": page("ModePage")})
    return panel("MainPage", [
        panel("TitleBand", [
            text("Title", "FARM", rect((0, 0.3), (1, 1)), size=120, color=GOLD),
            text("Subtitle", "Fields, cattle, tractors and the open road", rect((0, 0), (1, 0.32)), size=30)],
            rect((0, 0.6), (1, 0.95)), color=(0.05, 0.1, 0.05, 0.55)),
        play,
        menu_settings_button(),
        text("Hint", "Mouse, touch or arrows + Enter", rect((0, 0), (1, 0.1)), size=20, color=(1, 1, 1, 0.7)),
        link_row(),
    ], color=(0, 0, 0, 0))


def steering_page():
    choices = [("Buttons", 3, -400), ("Steering wheel", 1, 0), ("Tilt", 2, 400)]
    buttons = [big_button("Steer" + label.replace(" ", ""), label, (x, 0),
                          [menu_call("SetSteering", kind), show("SteeringPage", False), show("ModePage")],
                          size=(340, 120))
               for label, kind, x in choices]
    p = panel("SteeringPage", [title("How do you want to steer?")] + buttons +
              [text("Note", "You can change it later in the game.", rect((0, 0.2), (1, 0.3)), size=22)],
              active=False, color=DARK)
    p["components"].append({"type": "ChooseSteering"})
    return p


def mode_page():
    return panel("ModePage", [
        title("Choose how to play"),
        big_button("Missions", "Missions", (-220, 90),
                   [menu_call("SetGameRegimeMissions"), menu_call("OnSceneChonsen", "game"),
                    show("ModePage", False), show("LevelsPage")], size=(400, 140)),
        big_button("Free", "Free ride", (220, 90),
                   [menu_call("SetGameRegimeFree"), menu_call("OnSceneChonsen", "game"),
                    menu_call("ShowNewGameOrLoad")], size=(400, 140), color=(0.55, 0.4, 0.1, 0.95)),
        text("MissionsNote", "30 levels, one after another", rect((0.5, 0.5), (0.5, 0.5), (-220, -5), (400, 30)),
             size=20),
        text("FreeNote", "Your own farm, saved between runs", rect((0.5, 0.5), (0.5, 0.5), (220, -5), (400, 30)),
             size=20),
        # The garage's GO starts the free ride with the vehicle shown.
        big_button("Garage", "Garage", (-300, -140),
                   [menu_call("SetGameRegimeFree"), menu_call("OnSceneChonsen", "game"), show("ModePage", False),
                    show("GaragePage")],
                   size=(260, 80), color=(0.2, 0.3, 0.55, 0.95)),
        big_button("Trailers", "Trailers", (0, -140),
                   [menu_call("OnSceneChonsen", "game"), call("/GarageCamera", "SetActive", argument=True),
                    show("ModePage", False), show("TrailerPage")],
                   size=(260, 80), color=(0.2, 0.3, 0.55, 0.95)),
        # The upgrades work on the garage's current vehicle; the upgrade page leads to the garage.
        big_button("Upgrades", "Upgrades", (300, -140),
                   [menu_call("SetGameRegimeFree"), show("ModePage", False), show("UpgradePage")],
                   size=(260, 80), color=(0.2, 0.3, 0.55, 0.95)),
        back("ModePage", "MainPage"),
        new_game_or_load(),
    ], active=False, color=(0, 0, 0, 0.25))


def new_game_or_load():
    """A window over the game modes; the dimmed screen around it takes the clicks that miss it.
    Without a farm saved the one choice starts it, keeping what the missions earned; with one,
    Continue, or New game after a second window says what starting over takes."""
    path = "ModePage/NewGameOrLoad"

    def at(x, y, w, h):
        return rect((0.5, 0.5), (0.5, 0.5), (x, y), (w, h))

    start = [menu_call("SetGameRegimeFree"), menu_call("OnSceneChonsen", "game"), menu_call("StartGame")]
    window = panel("NewGameOrLoad", [
        panel("Box", r=at(0, 0, 560, 420), color=(0.06, 0.1, 0.07, 0.97)),
        text("Title", "Free ride", at(0, 147, 560, 84), size=44, color=GOLD),
        button("StartFarm", "Start your farm", at(0, 0, 340, 80), start),
        text("StartNote", "Your gold, vehicles and upgrades come with you.", at(0, -90, 560, 50),
             size=18),
        button("LoadGame", "Continue", at(0, 50, 340, 80), [menu_call("StartGame")]),
        button("NewGame", "New game", at(0, -50, 340, 80), [show(path + "/ConfirmNewGame")],
               color=(0.55, 0.4, 0.1, 0.95)),
        button("Back", "Back", at(-200, 165, 120, 50), [show(path, False)], color=(0.3, 0.3, 0.32, 0.9)),
        confirm_new_game(path + "/ConfirmNewGame", at, start),
    ], active=False, color=(0, 0, 0, 0.55))
    window["components"][1]["raycastTarget"] = True
    return window


def confirm_new_game(path, at, start):
    """What a new game takes, said before it is taken; Back (and Escape) keeps the farm."""
    lost = ("The fields, the dairy, the bales and where the vehicles stand start over,\n"
            "the vehicles lose their upgrades and your gold goes back to 400.\n"
            "Your mission levels stay open.")
    confirm = panel("ConfirmNewGame", [
        panel("Box", r=at(0, 0, 640, 380), color=(0.12, 0.07, 0.05, 0.98)),
        text("Title", "Start a new farm?", at(0, 130, 640, 70), size=38, color=GOLD),
        text("Lost", lost, at(0, 35, 600, 110), size=19, color=(1, 0.85, 0.75, 1)),
        button("StartOver", "Start over", at(140, -110, 260, 80), [menu_call("StartNewFarm")] + start,
               color=(0.6, 0.2, 0.1, 0.95)),
        button("Back", "Keep my farm", at(-140, -110, 260, 80), [show(path, False)],
               color=(0.3, 0.3, 0.32, 0.9)),
    ], active=False, color=(0, 0, 0, 0.6))
    confirm["components"][1]["raycastTarget"] = True
    return confirm


def level_button(n):
    column, row = (n - 1) % LEVEL_COLUMNS, (n - 1) // LEVEL_COLUMNS
    x, y = (column - (LEVEL_COLUMNS - 1) / 2) * 104, 120 - row * 110
    return {"name": "Level%d" % n, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (x, y), (92, 92)),
        {"type": "Image", "sprite": TEX + "level_tile.png"},
        {"type": "Button", "interactable": False, "onClick": [menu_call("StartMission", n)],
         "colors": {"disabledColor": [0.42, 0.44, 0.48, 1]}}],
        "children": [
            # The number first, the lock second: the menu unlocks a button by these places. Dark,
            # to read over the open tile's pale star.
            {"name": "Number", "components": [rect((0, 0), (1, 1)), {"type": "Text", "enabled": False,
                                                                      "text": str(n), "fontSize": 40,
                                                                      "color": [0.3, 0.16, 0.02, 1],
                                                                      "alignment": "MiddleCenter"}]},
            {"name": "Lock", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (46, 46)),
                                            {"type": "Image", "sprite": TEX + "lock.png",
                                             "color": [0.9, 0.9, 0.95, 0.9], "raycastTarget": False}]}]}


def level_paths():
    return [page("LevelsPage/Grid/Level%d" % n) for n in range(1, LEVELS + 1)]


def levels_page():
    grid = {"name": "Grid", "components": [rect((0, 0), (1, 1))],
            "children": [level_button(n) for n in range(1, LEVELS + 1)]}
    return panel("LevelsPage", [
        title("Missions"),
        text("Hint", "Win a level to open the next one", rect((0, 0.08), (1, 0.16)), size=22),
        grid, back("LevelsPage", "ModePage"),
    ], active=False, color=DARK)


def stat_lines(y0=-10):
    return [text(name, "", rect((0, 0.5), (0, 0.5), (40, y0 - 40 * i), (360, 36), (0, 0.5)), size=24,
                 align="MiddleLeft") for i, name in enumerate(("Engine", "Breaks", "Tires"))]


def buy_button(name, calls=()):
    """The buy button at the bottom right, labelled with the price beside a coin (or "GO" once owned)."""
    buy = button(name, "", rect((1, 0), (1, 0), (-30, 30), (300, 90), (1, 0)), list(calls))
    buy["children"] = [
        text("Cost", "", rect((0, 0), (1, 1), (20, 0), (-40, 0)), size=34),
        {"name": "Coin", "components": [rect((0, 0.5), (0, 0.5), (20, 0), (44, 44), (0, 0.5)),
                                        {"type": "Image", "sprite": TEX + "coin.png", "raycastTarget": False}]}]
    return buy


def shown_name():
    return text("Name", "", rect((0, 1), (1, 1), (0, -110), (0, 44), (0.5, 1)), size=34)


def garage_page():
    stats = panel("Stats", stat_lines(50), rect((0, 0), (0, 0), (30, 30), (400, 170), (0, 0)), color=DARK)
    buy = buy_button("Buy", [call(page("GaragePage"), "ClickButtonBuy", "GarageMenu")])
    p = panel("GaragePage", [
        title("Garage"), gold_line(), stats, buy, shown_name(),
        button("Left", "<", rect((0, 0.5), (0, 0.5), (30, 0), (90, 120), (0, 0.5)),
               [call(page("GaragePage"), "ClickButtonArrow", "GarageMenu", 0)], color=(0, 0, 0, 0.5)),
        button("Right", ">", rect((1, 0.5), (1, 0.5), (-30, 0), (90, 120), (1, 0.5)),
               [call(page("GaragePage"), "ClickButtonArrow", "GarageMenu", 1)], color=(0, 0, 0, 0.5)),
        button("Earn", "+50 gold (advert)", rect((1, 1), (1, 1), (-30, -100), (220, 50), (1, 1)),
               [call(page("GaragePage"), "EarnButton", "GarageMenu")], color=(0.7, 0.5, 0.05, 0.9)),
        button("Cheat", "+10000 (debug)", rect((1, 1), (1, 1), (-30, -160), (220, 50), (1, 1)),
               [call(page("GaragePage"), "ClickButtonCheat", "GarageMenu")], color=(0.5, 0.1, 0.5, 0.9)),
        back("GaragePage", "ModePage", [call("/GarageCamera", "SetActive", argument=False)]),
    ], active=False, color=(0, 0, 0, 0))
    gp = "GaragePage/"
    p["components"].append({
        "type": "GarageMenu", "Earn": page(gp + "Earn"), "MoneyText": page(gp + "Gold/Money"),
        "CostText": page(gp + "Buy/Cost"), "EngineText": page(gp + "Stats/Engine"),
        "BreaksText": page(gp + "Stats/Breaks"), "TiresText": page(gp + "Stats/Tires"),
        "LeftButton": page(gp + "Left"), "RightButton": page(gp + "Right"), "cheatButton": page(gp + "Cheat"),
        "CoinSpriteImage": page(gp + "Buy/Coin"), "CameraObject": "/GarageCamera",
        "CarList": car_model_paths(), "SpeedList": GARAGE_SPEEDS, "KList": GARAGE_FACTORS,
        "NameText": page(gp + "Name"), "NameList": GARAGE_NAMES})
    return p


def trailer_page():
    stats = panel("Stats", stat_lines(50), rect((0, 0), (0, 0), (30, 30), (400, 170), (0, 0)), color=DARK)
    p = panel("TrailerPage", [
        title("Trailers"),
        panel("TopMenu", [gold_line(),
                          button("EarnButton", "+50 gold (advert)", rect((1, 1), (1, 1), (-30, -100), (220, 50), (1, 1)),
                                 color=(0.7, 0.5, 0.05, 0.9))], color=(0, 0, 0, 0)),
        stats, shown_name(),
        # The menu binds the buy button itself, and hides it once the shown trailer is owned.
        buy_button("buy"),
        panel("Owned", [text("Label", "In your yard", rect((0, 0), (1, 1)), size=30)],
              rect((1, 0), (1, 0), (-30, 30), (300, 90), (1, 0)), color=DARK),
        button("Left", "<", rect((0, 0.5), (0, 0.5), (30, 0), (90, 120), (0, 0.5)), color=(0, 0, 0, 0.5)),
        button("Right", ">", rect((1, 0.5), (1, 0.5), (-30, 0), (90, 120), (1, 0.5)), color=(0, 0, 0, 0.5)),
        button("cheat", "+10000 (debug)", rect((1, 1), (1, 1), (-30, -160), (220, 50), (1, 1)),
               color=(0.5, 0.1, 0.5, 0.9)),
        back("TrailerPage", "ModePage", [call("/GarageCamera", "SetActive", argument=False)]),
    ], active=False, color=(0, 0, 0, 0))
    tp = "TrailerPage/"
    p["components"].append({
        "type": "GarageTrailerMenu", "MoneyText": page(tp + "TopMenu/Gold/Money"), "CostText": page(tp + "buy/Cost"),
        "EngineText": page(tp + "Stats/Engine"), "BreaksText": page(tp + "Stats/Breaks"),
        "TiresText": page(tp + "Stats/Tires"), "CoinSpriteImage": page(tp + "buy/Coin"),
        "NameText": page(tp + "Name"), "NameList": TRAILER_NAMES, "OwnedMark": page(tp + "Owned"),
        "CarList": trailer_model_paths(), "SpeedList": [0, 0, 0, 0, 0], "KList": [1, 1.5, 1.2, 1.4, 1.1]})
    return p


def upgrade_row(name, label, x, method):
    """One upgrade as a card under the showroom model: its name, level and price, and the button."""
    return panel(name + "Row", [
        text("Name", label, rect((0, 0.7), (1, 1)), size=30),
        text("Level", "LEVEL 1", rect((0, 0.42), (0.5, 0.7)), size=24),
        text("Price", "1000", rect((0.5, 0.42), (1, 0.7), (20, 0), (-40, 0)), size=28, color=GOLD,
             align="MiddleLeft"),
        {"name": "Coin", "components": [rect((0.5, 0.56), (0.5, 0.56), (0, 0), (32, 32), (0, 0.5)),
                                        {"type": "Image", "sprite": TEX + "coin.png", "raycastTarget": False}]},
        button("Button", "Upgrade", rect((0.5, 0), (0.5, 0), (0, 12), (300, 52), (0.5, 0)),
               [call(page("UpgradePage"), method, "UpgradeController")]),
    ], rect((0.5, 0), (0.5, 0), (x, 124), (340, 158), (0.5, 0)), color=DARK)


def upgrade_page():
    up = "UpgradePage/"
    p = panel("UpgradePage", [
        title("Upgrades"), gold_line(),
        upgrade_row("Engine", "Engine", -360, "UpgradeEngine"),
        upgrade_row("Breaks", "Brakes", 0, "UpgradeBreaks"),
        upgrade_row("Steer", "Steering", 360, "UpgradeSteering"),
        text("Note", "More torque, stronger brakes, quicker steering: felt at once on the road.",
             rect((0, 0.8), (1, 0.86)), size=20),
        button("Earn", "+50 gold (advert)", rect((1, 1), (1, 1), (-30, -100), (220, 50), (1, 1)),
               [call(page("UpgradePage"), "EarnButton", "UpgradeController")], color=(0.7, 0.5, 0.05, 0.9)),
        button("MissionButton", "Missions", rect((0.5, 0), (0.5, 0), (-170, 30), (300, 80), (0.5, 0)),
               [show("UpgradePage", False), show("LevelsPage")], active=False),
        button("StartButton", "Start", rect((0.5, 0), (0.5, 0), (170, 30), (300, 80), (0.5, 0)),
               [menu_call("StartGame")], active=False),
        button("GarageButton", "Garage", rect((0.5, 0), (0.5, 0), (0, 30), (300, 80), (0.5, 0)),
               [menu_call("OnSceneChonsen", "game"), show("UpgradePage", False), show("GaragePage")],
               color=(0.2, 0.3, 0.55, 0.95)),
        back("UpgradePage", "ModePage", [call("/GarageCamera", "SetActive", argument=False),
                                         call("/HarvesterCamera", "SetActive", argument=False),
                                         call("/LoggingCamera", "SetActive", argument=False),
                                         call("/MainCamera", "SetActive", argument=True)]),
    ], active=False, color=(0, 0, 0, 0.3))
    p["components"].append({
        "type": "UpgradeController", "Earn": page(up + "Earn"), "moneyText": page(up + "Gold/Money"),
        "engineText": page(up + "EngineRow/Price"), "breaksText": page(up + "BreaksRow/Price"),
        "steerText": page(up + "SteerRow/Price"), "engineLevelText": page(up + "EngineRow/Level"),
        "breaksLevelText": page(up + "BreaksRow/Level"), "steerLevelText": page(up + "SteerRow/Level"),
        "engineButton": page(up + "EngineRow/Button"), "breaksButton": page(up + "BreaksRow/Button"),
        "towButton": page(up + "SteerRow/Button"), "missionButton": page(up + "MissionButton"),
        "startButton": page(up + "StartButton"), "garageButton": page(up + "GarageButton"),
        "garageCamera": "/GarageCamera", "mainCamera": "/MainCamera", "harvesterCamera": "/HarvesterCamera",
        "loggingCamera": "/LoggingCamera", "CarList": car_model_paths()})
    return p


def loading_screen():
    return panel("LoadingScreen", [
        text("Title", "FARM", rect((0, 0.6), (1, 0.8)), size=80, color=GOLD),
        text("Loading", "Loading...", rect((0, 0.4), (1, 0.52)), size=40),
        text("Tip", "Tip: low on fuel? Drive to the yellow fuel station.", rect((0, 0.1), (1, 0.2)), size=22,
             color=(1, 1, 1, 0.75)),
    ], active=False, color=(0.05, 0.12, 0.07, 1))


def selection_highlight():
    return {"name": "SelectionHighlight", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (100, 100)),
        {"type": "Image", "color": [1, 0.9, 0.3, 0.35], "raycastTarget": False}]}


def menu_canvas():
    return {"name": "MenuCanvas", "layer": "UI", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5}],
        "children": [main_page(), steering_page(), mode_page(), levels_page(), garage_page(), trailer_page(),
                     upgrade_page(), menu_settings_page(), loading_screen(), selection_highlight()]}


def menu_controller():
    return {"name": "Menu", "components": [
        {"type": "MenuController", "lvl_opened": TEX + "level_open.png", "lvl_blocked": TEX + "level_locked.png",
         "lvl_buttons": level_paths(), "levelsContainer": page("LevelsPage/Grid"),
         "newGameOrLoad": page("ModePage/NewGameOrLoad"), "loadingScreen": page("LoadingScreen"),
         "levelName": "game"},
        {"type": "MenuPages", "mainPage": page("MainPage"), "upgradePage": page("UpgradePage")},
        {"type": "MenuKeyboard", "highlight": {"ref": page("SelectionHighlight"), "component": "RectTransform"}}]}
