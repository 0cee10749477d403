#!/bin/sh
# Plays the same headless run twice, each in a fresh data folder, and fails when the dumped states
# differ: the same seed and input must give the same game, down to the last digit.
# usage: same_run_twice.sh FARM_SIM WORK_DIR ARGS...
set -eu
sim=$1 work=$2
shift 2
rm -rf "$work"
for run in 1 2; do
    mkdir -p "$work/data$run"
    "$sim" "$@" --data-dir "$work/data$run" --dump-state >"$work/state$run.json"
done
if ! cmp -s "$work/state1.json" "$work/state2.json"; then
    echo "two runs of the same input ended in different states:" >&2
    diff "$work/state1.json" "$work/state2.json" >&2 || true
    exit 1
fi
