#!/bin/sh
# Damages a recorded replay in the ways a player's file can be damaged and fails unless each is
# refused with a one-line error naming what is wrong, and exit status 2.
# usage: replay_refusals.sh FARM_SIM SCENES_DIR WORK_DIR
set -eu
sim=$1 scenes=$2 work=$3
rm -rf "$work"
mkdir -p "$work/data"
cp "$scenes/showroom.json" "$work/gone.json"
"$sim" --scene "$work/gone.json" --frames 30 --hold W@0.1-0.3 --data-dir "$work/data" --record "$work/good.replay" \
    --log-level warning
rm "$work/gone.json"
size=$(wc -c <"$work/good.replay")

damaged() {  # NAME: a copy of the good replay to damage
    cp "$work/good.replay" "$work/$1.replay"
    echo "$work/$1.replay"
}
poke() {  # FILE OFFSET TEXT: overwrites bytes in place
    printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}
poke "$(damaged magic)" 0 "X"
poke "$(damaged version)" 12 "9"  # the version text starts after the magic, format and its length
head -c $((size / 2)) "$work/good.replay" >"$work/truncated.replay"
head -c 5 "$work/good.replay" >"$work/stub.replay"
cp "$work/good.replay" "$work/missing-scene.replay"
printf 'trailing' >>"$(damaged trailing)"

failed=0
# case | what the one-line error must say
while IFS='|' read -r name says; do
    status=0
    "$sim" --replay "$work/$name.replay" --log-level warning 2>"$work/$name.err" >/dev/null || status=$?
    lines=$(wc -l <"$work/$name.err")
    if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -q "$says" "$work/$name.err"; then
        echo "$name: wanted exit 2 and one line saying '$says', got exit $status and:" >&2
        cat "$work/$name.err" >&2
        failed=1
    fi
done <<'CASES'
magic|not a replay file (bad magic) at byte 0
version|recorded by version 9.1.0 of the game, this is
truncated|truncated in .* at byte
stub|truncated in the file's magic at byte 5
missing-scene|is for scene '.*gone.json', which can't be loaded: there is no such scene
trailing|8 bytes after the last frame at byte
CASES
exit $failed
