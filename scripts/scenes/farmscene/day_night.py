"""The day-night cycle: its controller with the three painted skies, and the sun it turns (a
child, so the shadows go round once a day). The pictures come from
scripts/scenes/make_sky_textures.py."""

from .ui import panel, rect

SKIES = "scenes/textures/sky/"
# One day of the free ride in game seconds: sixteen minutes, four for each quarter.
CYCLE = 960
# Where the cycle stands as a share of it: a quarter each, from dawn at 0.
NOON, MORNING, EVENING, NIGHT = 0.375, 0.3, 0.6, 0.85
# Mission levels that play at another moment than noon (the rest play at noon).
LEVEL_TIMES = {}


def sky(picture, exposure, ground):
    return {"shader": "Skybox/Panoramic", "textures": {"_MainTex": SKIES + picture + ".png"},
            "colors": {"_Tint": [0.5, 0.5, 0.5], "_GroundColor": ground}, "floats": {"_Exposure": exposure}}


def sun():
    return {"name": "Sun", "rotation": [50, -30, 0], "components": [
        {"component": "Light", "type": "Directional", "intensity": 1.25, "color": [1, 0.96, 0.88],
         "shadows": "Soft"}]}


def day_night(start_share=1.0 / 3.0):
    return {"name": "DayNight", "components": [
        {"type": "DayNightController", "dayCycleLength": CYCLE, "startShare": start_share,
         "fullLight": [0.62, 0.68, 0.78], "fullDark": [0.13, 0.12, 0.2],
         "dayFog": [0.78, 0.85, 0.92], "dawnDuskFog": [0.62, 0.5, 0.42], "nightFog": [0.04, 0.05, 0.16],
         "dawnDuskSkybox": sky("dawn_dusk", 1.4, [0.32, 0.26, 0.24]),
         "daySkybox": sky("day", 1.0, [0.45, 0.5, 0.4]),
         "nightSkybox": sky("night", 4.0, [0.02, 0.02, 0.03]),
         "missionCycleShare": NOON,
         "levelTimes": [{"level": level, "cycleShare": share} for level, share in sorted(LEVEL_TIMES.items())]}],
        "children": [sun()]}


def world_clock():
    """Top right, over the buttons: the hour of the world's day."""
    return panel("WorldClock", [{"name": "Text", "components": [
        rect((0, 0), (1, 1)), {"type": "Text", "text": "", "fontSize": 28, "alignment": "MiddleCenter",
                               "color": [1, 1, 1, 1]},
        {"type": "WorldClockText"}]}], rect((1, 1), (1, 1), (-20, -20), (110, 52), (1, 1)), color=(0, 0, 0, 0.55))
