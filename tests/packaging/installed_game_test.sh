#!/usr/bin/env bash
# Installs the build tree into a scratch prefix, checks the files a player's menu and manual need,
# and plays the installed farm-sim from another folder with no asset setting.
# Usage: installed_game_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

missing=0
expect() {
  for f in "$@"; do
    [[ -s "$prefix/$f" ]] || { echo "not installed: $f"; missing=1; }
  done
}
expect bin/farm-sim bin/farm-save share/games/farm/config/app.json share/games/farm/scenes/game.json \
  share/games/farm/scenes/layers.json share/games/farm/models/tractor.glb share/applications/farm.desktop \
  share/man/man1/farm-sim.1.gz share/man/man1/farm-save.1.gz share/doc/farm/copyright share/doc/farm/changelog.gz
for size in 16 24 32 48 64 128 256; do expect "share/icons/hicolor/${size}x${size}/apps/farm.png"; done
if [[ -e "$build/bin/farm" ]]; then expect games/farm share/man/man6/farm.6.gz; fi
((missing == 0)) || exit 1

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/farm.desktop"
fi

# A manual page tells the program's own options.
zcat "$prefix/share/man/man1/farm-sim.1.gz" | grep -q -- '\\-\\-regime' || { echo "farm-sim.1 lacks --regime"; exit 1; }

# The game's libraries stay in the build tree when it links them shared; nothing else points the
# installed program at the build tree's data.
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
cd "$data"
env -u FARM_ASSETS LD_LIBRARY_PATH="$build/lib" SDL_AUDIODRIVER=dummy \
  "$prefix/bin/farm-sim" --regime free --seconds 1 --data-dir "$data/save" --log-level warning
