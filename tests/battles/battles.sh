#!/usr/bin/env bash
# Seeded battles are the regression anchor: every map in both modes, a few seeds and
# settings, each series compared with the recorded report (timing fields and the seed,
# which the case names already, left out).
#   battles.sh check|record path/to/tanks-sim MAP
set -euo pipefail
action="$1" sim="$2" map="$3"
here="$(cd "$(dirname "$0")" && pwd)"
cases=(
    "survival-s1|--mode survival --tanks 12 --seed 1 --matches 2"
    "survival-s2|--mode survival --tanks 12 --seed 2 --matches 2 --difficulty hard --weapon shotgun"
    "twosides-s1|--mode twosides --red 6 --blue 6 --seed 1 --matches 2"
    "twosides-s2|--mode twosides --red 4 --blue 5 --team red --seed 2 --matches 2 --difficulty easy --hit-ally on"
    "survival-s3|--mode survival --tanks 8 --seed 3 --matches 1 --items off --exp off --player idle"
)
status=0
for entry in "${cases[@]}"; do
    name="${entry%%|*}" args="${entry#*|}"
    file="$here/golden/map$map-$name.json"
    # The machine's own figures (speed, wall time, frame costs) are left out.
    # shellcheck disable=SC2086
    report=$("$sim" battle --map "$map" $args --json |
        grep -v '^  "speed"\|^  "wallSeconds"\|^  "seed"' | sed '/^  "frameCost": {$/,/^  },\{0,1\}$/d')
    if [[ "$action" == record ]]; then
        printf '%s\n' "$report" >"$file"
    elif ! difference=$(diff <(printf '%s\n' "$report") "$file" 2>&1); then
        echo "battles: map $map $name ($args) differs from $file:" >&2
        head -40 <<<"$difference" >&2
        status=1
    fi
done
exit $status
