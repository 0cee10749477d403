"""The main menu's row of outward links: more games and rate us (the store), the two share
buttons and the privacy policy. Where they lead is configuration (config/app.json, "links")."""

from .ui import rect, button, panel, call

ROW = "/MenuCanvas/MainPage/Links"
GREY = (0.12, 0.16, 0.14, 0.85)


def link_button(name, label, x, calls=()):
    return button(name, label, rect((0.5, 0), (0.5, 0), (x, 0), (190, 48), (0.5, 0)), list(calls), color=GREY,
                  size=18)


def link_row():
    store = ROW + "/"
    more = link_button("MoreGames", "More games", -400, [call(store + "MoreGames", "FreeGamesBtn", "URLButton")])
    rate = link_button("RateUs", "Rate us", -200, [call(store + "RateUs", "RateUs", "URLButton")])
    for b in (more, rate):
        b["components"].append({"type": "URLButton"})
    row = panel("Links", [more, rate, link_button("Share", "Share", 0), link_button("ShareVk", "Share on VK", 200),
                          link_button("Privacy", "Privacy", 400)],
                rect((0, 0), (1, 0), (0, 70), (0, 48), (0.5, 0)), color=(0, 0, 0, 0))
    row["components"].append({"type": "TolvaSocialButtons", "title": "Farm: fields, cattle & the open road",
                              "description": "A farm of your own to drive, harvest and run.",
                              "facebookButton": "./Share", "vkButton": "./ShareVk", "privacyButton": "./Privacy"})
    return row
