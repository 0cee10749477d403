"""The game scene's way to the upgrade menu (the pause window holds the way back to the menu)."""

from .ui import rect, button, call


def add_menu_buttons(objects):
    canvas = next(o for o in objects if o["name"] == "GameCanvas")
    canvas["children"].append(
        button("UpgradeButton", "Upgrades", rect((1, 1), (1, 1), (-20, -300), (230, 60), (1, 1)),
               [call("/GameManager", "UpgradeFlag", "GameManager")], color=(0.2, 0.3, 0.55, 0.9)))
