#!/usr/bin/env bash
# Plays seeded headless battles on every shipped map and prints, per map and mode, how many
# matches ended within 10 minutes of game time, how many bots got stuck and the speed.
#   scripts/battle-figures.sh [build-dir] [seeds]     (defaults: build, 20)
set -euo pipefail
build="${1:-build}"
seeds="${2:-20}"
sim="$build/bin/tanks-sim"
if [[ ! -x "$sim" ]]; then
    echo "battle-figures: $sim not found; build first (scripts/build.sh)" >&2
    exit 2
fi
summarise() {
    python3 -c '
import json, sys
label, runs = sys.argv[1], [json.loads(line) for line in sys.stdin if line.strip()]
matches = [m for r in runs for m in r["matches"]]
ended = sum(1 for m in matches if m["ended"] and m["time"] < 600)
stuck = sum(len(r["stuck"]) for r in runs)
speeds = sorted(r["speed"] for r in runs)
longest = max(m["time"] for m in matches)
print(f"{label:28s} ended {ended}/{len(matches)} ({100.0 * ended / len(matches):5.1f}%)"
      f"  longest {longest:6.1f} s  stuck {stuck}  speed median {speeds[len(speeds) // 2]:7.0f}x")
' "$1"
}
for map in 0 1 2 3 4 5 6 7; do
    for mode in survival twosides; do
        if [[ $mode == survival ]]; then
            args=(--mode survival --tanks 12)
        else
            args=(--mode twosides --red 6 --blue 6)
        fi
        for seed in $(seq 1 "$seeds"); do
            "$sim" battle --map "$map" "${args[@]}" --seed "$seed" --max-time 600 --json |
                python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)))'
        done | summarise "map $map $mode"
    done
done
