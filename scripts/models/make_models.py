#!/usr/bin/env python3
"""Writes every model of the game to models/<name>.glb from the modules of farmmodels/.

The models are data built by this script; edit a module and run it again (the test
models_match_their_generator fails when the committed files differ from what it writes):
    scripts/models/make_models.py            # writes models/
    scripts/models/make_models.py --check DIR  # writes into DIR instead (for the test)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from farmmodels import buildings, props, traffic, vehicles  # noqa: E402
from farmmodels.glb import write_glb  # noqa: E402


def all_models():
    models = {}
    for module in (vehicles, buildings, props, traffic):
        models.update(module.MODELS)
    return models


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "models")
    if len(argv) > 2 and argv[1] == "--check":
        out = argv[2]
    os.makedirs(out, exist_ok=True)
    for name, build in sorted(all_models().items()):
        write_glb(build(), os.path.join(out, name + ".glb"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
