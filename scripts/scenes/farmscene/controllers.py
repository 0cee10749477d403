"""Scene-wide controllers: the game manager, sound and adverts."""

from .ui import rect, text, button, panel
from .vehicles import VEHICLES


def game_manager():
    def gui(path):
        return {"ref": "/GameCanvas/" + path, "component": "Transform"}

    def obj(path):
        return "/GameCanvas/" + path

    return {"name": "GameManager", "components": [{
        "type": "GameManager",
        "pull": "/Pool",
        "cars": ["/" + v[0] for v in VEHICLES],
        "resPoints": [{"ref": "/World/ResPoints/ResPoint%d" % i, "component": "Transform"} for i in range(3)],
        "playerMark": "/PlayerMark",
        "chooseNextCarButton": obj("CommonGUI/NextCarButton"),
        "individualHarvesterGUI": gui("HarvesterGUI"), "individualFertilizerGUI": gui("FertilizerGUI"),
        "individualSeederGUI": gui("SeederGUI"), "individualPlowGUI": gui("PlowGUI"),
        "individualSprinklerGUI": gui("SprinklerGUI"), "individualJCBGUI": gui("JCBGUI"),
        "individualPricepGUI": gui("PricepGUI"), "individualMilkTruckGUI": gui("MilkTruckGUI"),
        "commonGameGUI": obj("CommonGameGUI"), "commonGUI": obj("CommonGUI"), "commonCarGUI": obj("CommonCarGUI"),
        "moneyText": obj("CommonGameGUI/Money"), "fuelText": obj("CommonCarGUI/FuelText"),
        "breakingText": obj("CommonCarGUI/BreakingText"),
        "interactionButtonGO": obj("InteractionButton"), "interactionSubTextGO": obj("InteractionSubText"),
        "interactionRepairButtonGO": obj("RepairButton"), "interactionRepairSubTextGO": obj("RepairSubText"),
        "sellButton": obj("SellButton"), "garageButton": obj("GarageButton"), "shopButton": obj("ShopButton"),
        "playerMapButton": obj("PlayerMapButton"), "Earn": obj("CommonGUI/EarnButton"),
        "garageMenu": obj("GarageMenu"), "shopMenu": obj("ShopMenu"), "dashboardCanvas": "/DashboardCanvas",
        "fieldEndedAction": gui("FieldEndedAction"), "popupInfo": obj("MessageLabel"), "textManager": "/TaskText",
        "taskController": "/TaskController", "lose_screen": obj("LoseScreen"),
        "lostLogMessage": obj("LostLogMessage"),
        "winMenu": obj("WinMenu"), "taskCompletionMenu": obj("TaskCompletionMenu"),
        "lightOff": obj("CommonGUI/LightIcons/LightOff"), "lightNear": obj("CommonGUI/LightIcons/LightNear"),
        "lightFar": obj("CommonGUI/LightIcons/LightFar"),
    }]}


SOUNDS = ["win", "fail", "ring", "hydraulic", "farm", "industrial_zones", "forest"]


def sound_manager():
    def source(name, **values):
        return {"name": name, "components": [dict({"type": "AudioSource", "playOnAwake": False}, **values)]}
    return {"name": "SoundManager", "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "AudioManager", "source": ".", "backgroundSound": "./Ambience", "sawSource": "./Saw",
         "logFallSource": "./LogFall", "clips": ["scenes/sounds/%s.wav" % n for n in SOUNDS]}],
        "children": [source("Ambience", clip="scenes/sounds/farm.wav", loop=True, playOnAwake=True, volume=0.5, music=True),
                     source("Saw", clip="scenes/sounds/industrial_zones.wav"),
                     source("LogFall", clip="scenes/sounds/fail.wav")]}


def ads_manager():
    return {"name": "AdsManager", "components": [{"type": "TolvaAdsManager"}], "children": [
        {"name": "AdCanvas", "active": False, "components": [
            {"type": "Canvas", "sortingOrder": 100, "scaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1280, 720]}],
         "children": [
             panel("Backdrop", color=(0, 0, 0, 0.85)),
             text("FakeMessageText", "", rect((0, 0.5), (1, 0.7)), size=48),
             button("CloseButton", "Close", rect((0.5, 0.3), (0.5, 0.3), (0, 0), (200, 70)))]}]}
