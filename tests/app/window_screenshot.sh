#!/bin/sh
# Renders a scene in the game window under a virtual X server and checks the screenshot is a picture.
# usage: window_screenshot.sh FARM PNG_CHECK SCENE OUT.png DATA_DIR
set -eu
farm=$1 check=$2 scene=$3 out=$4 data=$5
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (Debian packages xvfb and xauth): the window can't be tested" >&2
    exit 1
fi
rm -f "$out"
rm -rf "$data"
mkdir -p "$(dirname "$out")" "$data"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$farm" --scene "$scene" --screenshot "$out" --seconds 2 --data-dir "$data"
"$check" "$out" 1280 720 64
