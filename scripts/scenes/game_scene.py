#!/usr/bin/env python3
"""Writes scenes/game.json or scenes/menu.json from the modules of farmscene/.

The scene is data; the modules keep its repeated parts (vehicles, panels, buttons) consistent.
Edit there and run: scripts/scenes/game_scene.py > scenes/game.json
                    scripts/scenes/game_scene.py menu > scenes/menu.json
                    scripts/scenes/game_scene.py templates/FieldCell > scenes/templates/FieldCell.json
                    scripts/scenes/game_scene.py levels > scripts/scenes/farmscene/LEVELS.md
       scripts/scenes/game_scene.py list    (the scenes and templates it writes; the tests read it)
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from farmscene.game import scene  # noqa: E402
from farmscene.menu import menu_scene  # noqa: E402
from farmscene.templates import TEMPLATES  # noqa: E402
from farmscene.levels import levels_table  # noqa: E402

if __name__ == "__main__":
    which = sys.argv[1] if len(sys.argv) > 1 else "game"
    if which == "list":
        sys.stdout.write("\n".join(["game", "menu"] + ["templates/" + t for t in TEMPLATES]) + "\n")
        sys.exit(0)
    if which == "levels":
        sys.stdout.write(levels_table())
        sys.exit(0)
    if which.startswith("templates/"):
        data = TEMPLATES[which[len("templates/"):]]()
    else:
        data = menu_scene() if which == "menu" else scene()
    json.dump(data, sys.stdout, indent=1)
    sys.stdout.write("\n")
