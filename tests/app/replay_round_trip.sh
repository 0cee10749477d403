#!/bin/sh
# Records headless runs (a Missions level, the free ride from a save), replays them and fails when a
# replay ends in another state than the run it recorded, or writes to the player's data folder.
# usage: replay_round_trip.sh FARM_SIM WORK_DIR
set -eu
sim=$1 work=$2
rm -rf "$work"
mkdir -p "$work/missions" "$work/free"

round_trip() {  # NAME DATA_DIR ARGS...
    name=$1 data=$2
    shift 2
    "$sim" "$@" --data-dir "$data" --record "$work/$name.replay" --dump-state --log-level warning >"$work/$name.recorded.json"
    before=$(cat "$data"/* | cksum)
    "$sim" --replay "$work/$name.replay" --dump-state --log-level warning >"$work/$name.replayed.json"
    if ! cmp -s "$work/$name.recorded.json" "$work/$name.replayed.json"; then
        echo "the $name replay ended in another state than its run:" >&2
        diff "$work/$name.recorded.json" "$work/$name.replayed.json" >&2 || true
        exit 1
    fi
    if [ "$(cat "$data"/* | cksum)" != "$before" ]; then
        echo "the $name replay wrote to the player's data folder" >&2
        exit 1
    fi
}

# A player's clicks from the menu into level 1, and keys held there; then the autopilot on level 2.
round_trip menu "$work/missions" --scene menu --seconds 8 --press /MenuCanvas/MainPage/Play@0.5 \
    --press /MenuCanvas/SteeringPage/SteerButtons@1 --press /MenuCanvas/ModePage/Missions@1.5 \
    --press /MenuCanvas/LevelsPage/Grid/Level1@2 --hold W@3-6 --hold A@4-5
round_trip missions "$work/missions" --level 2 --autopilot --seconds 40
# The free ride starts from the save an earlier ride left.
"$sim" --regime free --autopilot --seconds 20 --data-dir "$work/free" --log-level warning >/dev/null
round_trip free "$work/free" --regime free --autopilot --seconds 60
