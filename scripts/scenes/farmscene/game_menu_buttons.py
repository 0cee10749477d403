"""The game scene's ways to the menu's shop windows: the upgrade button (the pause window holds
the way back to the menu) and the vehicle garage that the garage service point opens."""

from .hud import put_in_slot
from .ui import rect, text, button, panel, call
from .showroom import GARAGE_FACTORS, GARAGE_NAMES, GARAGE_SPEEDS

GARAGE = "/GameCanvas/GarageMenu/"
GOLD = (1, 0.85, 0.25, 1)
COIN = "scenes/textures/menu/coin.png"


def garage_window():
    """The vehicle garage over the game: browse the four vehicles, buy one, or drive an owned one."""
    stats = [text(name, "", rect((0, 1), (1, 1), (30, -40 - 40 * i), (-60, 36), (0.5, 1)), size=24,
                  align="MiddleLeft") for i, name in enumerate(("Engine", "Breaks", "Tires"))]
    buy = button("Buy", "", rect((0.5, 0), (0.5, 0), (0, 30), (300, 80), (0.5, 0)),
                 [call(GARAGE[:-1], "ClickButtonBuy", "GarageMenu")])
    buy["children"] = [
        text("Cost", "", rect((0, 0), (1, 1), (20, 0), (-40, 0)), size=32),
        panel("CoinHolder", [{"name": "Coin", "components": [
            rect((0, 0.5), (0, 0.5), (20, 0), (40, 40), (0, 0.5)),
            {"type": "Image", "sprite": COIN, "raycastTarget": False}]}], color=(0, 0, 0, 0))]
    window = panel("GarageMenu", [
        text("Title", "Garage", rect((0, 1), (1, 1), (0, -10), (0, 60), (0.5, 1)), size=40, color=GOLD),
        text("Money", "0", rect((1, 1), (1, 1), (-20, -20), (200, 40), (1, 1)), size=28, color=GOLD,
             align="MiddleRight"),
        text("Name", "", rect((0, 1), (1, 1), (0, -80), (0, 44), (0.5, 1)), size=32),
        panel("Stats", stats, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (420, 150)), color=(0, 0, 0, 0.4)),
        buy,
        button("Left", "<", rect((0, 0.5), (0, 0.5), (20, 20), (80, 110), (0, 0.5)),
               [call(GARAGE[:-1], "ClickButtonArrow", "GarageMenu", 0)], color=(0, 0, 0, 0.5)),
        button("Right", ">", rect((1, 0.5), (1, 0.5), (-20, 20), (80, 110), (1, 0.5)),
               [call(GARAGE[:-1], "ClickButtonArrow", "GarageMenu", 1)], color=(0, 0, 0, 0.5)),
        button("Earn", "+50 gold (advert)", rect((0, 0), (0, 0), (20, 20), (190, 50), (0, 0)),
               [call(GARAGE[:-1], "EarnButton", "GarageMenu")], color=(0.7, 0.5, 0.05, 0.9)),
        button("Cheat", "+10000 (debug)", rect((1, 0), (1, 0), (-20, 20), (190, 50), (1, 0)),
               [call(GARAGE[:-1], "ClickButtonCheat", "GarageMenu")], color=(0.5, 0.1, 0.5, 0.9)),
        button("Close", "Close", rect((0, 1), (0, 1), (20, -20), (140, 50), (0, 1)),
               [call(GARAGE[:-1], "SetActive", argument=False), call("/DashboardCanvas", "SetActive", argument=True)],
               color=(0.3, 0.3, 0.32, 0.9)),
    ], rect((0.5, 0.5), (0.5, 0.5), (0, 0), (760, 460)), active=False, color=(0.08, 0.1, 0.14, 0.94))
    # A window: clicks beside its buttons stop on it instead of reaching the game below.
    window["components"][1]["raycastTarget"] = True
    window["components"].append({
        "type": "GarageMenu", "Earn": GARAGE + "Earn", "MoneyText": GARAGE + "Money",
        "CostText": GARAGE + "Buy/Cost", "EngineText": GARAGE + "Stats/Engine", "BreaksText": GARAGE + "Stats/Breaks",
        "TiresText": GARAGE + "Stats/Tires", "LeftButton": GARAGE + "Left", "RightButton": GARAGE + "Right",
        "cheatButton": GARAGE + "Cheat", "CoinSpriteImage": GARAGE + "Buy/CoinHolder/Coin",
        "dashboardCanvas": "/DashboardCanvas", "SpeedList": GARAGE_SPEEDS, "KList": GARAGE_FACTORS,
        "NameText": GARAGE + "Name", "NameList": GARAGE_NAMES})
    return window


def add_menu_buttons(scene):
    scene.replace_child("/GameCanvas", garage_window())
    # In the HUD's right column, under the windows: a window open over it covers it.
    put_in_slot(scene, "RightColumn", button("UpgradeButton", "Upgrades", rect((1, 1), (1, 1)),
                                             [call("/GameManager", "UpgradeFlag", "GameManager")],
                                             color=(0.2, 0.3, 0.55, 0.9)))
