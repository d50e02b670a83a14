#!/usr/bin/env bash
# Plays seeded 6 v 6 two-sides matches on every map and prints, per map, how many the red
# and the blue side won, how many were draws (not decided in time), and each side's share
# of the decided matches. A fair map gives each side 42 to 58 %.
#   scripts/map-balance.sh [build-dir] [seeds] [extra battle options...]
#   (defaults: build, 100; for example `scripts/map-balance.sh build 100 --team red`;
#   MATCHES=3 plays series of three, MAPS="4 7" only those maps, JOBS=4 four at a time)
set -euo pipefail
build="${1:-build}"
seeds="${2:-100}"
shift $(($# < 2 ? $# : 2))
sim="$build/bin/tanks-sim"
if [[ ! -x "$sim" ]]; then
    echo "map-balance: $sim not found; build first (scripts/build.sh)" >&2
    exit 2
fi
jobs="${JOBS:-$(nproc)}"
matches="${MATCHES:-1}"
maps="${MAPS:-0 1 2 3 4 5 6 7}"
printf '%-4s %5s %5s %6s %7s %7s\n' map red blue draws "red %" "blue %"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export sim out matches
for map in $maps; do
    # One report per seed, each in a file of its own so parallel runs do not mix.
    seq 1 "$seeds" | xargs -P "$jobs" -I{} sh -c 'seed="$1"; shift
        "$sim" battle --map "$0" --mode twosides --red 6 --blue 6 --matches "$matches" --seed "$seed" \
            "$@" --json >"$out/$0-$seed.json"' "$map" {} "$@"
    python3 -c '
import json, sys
winners = []
for name in sys.argv[2:]:
    with open(name) as f:
        winners += [m["winner"] if m["ended"] else None for m in json.load(f)["matches"]]
red, blue = winners.count("Red"), winners.count("Blue")
draws = len(winners) - red - blue
decided = max(red + blue, 1)
print(f"{sys.argv[1]:<4} {red:5d} {blue:5d} {draws:6d} {100 * red / decided:6.1f}% {100 * blue / decided:6.1f}%")
' "$map" "$out/$map"-*.json
done
