#!/usr/bin/env bash
# Plays the seeded battles the bot figures are measured on and prints the figures of each
# difficulty: every map x seeds 1 to 10 x {survival 12, two sides 6 v 6}, one match each,
# each battle's event log kept in OUT (default: a temporary folder). Not part of CI.
#   bot-figures-runs.sh [path/to/tanks-sim] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${1:-build/bin/tanks-sim}"
out="${2:-$(mktemp -d)}"
jobs="${JOBS:-4}"
mkdir -p "$out"
runs=()
for difficulty in easy normal hard; do
    for map in 0 1 2 3 4 5 6 7; do
        for seed in 1 2 3 4 5 6 7 8 9 10; do
            runs+=("$difficulty survival $map $seed --mode survival --tanks 12")
            runs+=("$difficulty twosides $map $seed --mode twosides --red 6 --blue 6")
        done
    done
done
play() {
    read -r difficulty name map seed rest <<<"$1"
    # shellcheck disable=SC2086
    "$2" battle --map "$map" --seed "$seed" --difficulty "$difficulty" $rest \
        --events "$3/$difficulty-$name-map$map-seed$seed.jsonl" >/dev/null
}
export -f play
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {} "$sim" "$out"
for difficulty in easy normal hard; do
    echo "== $difficulty: 8 maps x 10 seeds x {survival 12, 6 v 6} (logs in $out)"
    python3 scripts/bot-figures.py "$out/$difficulty"-*.jsonl
done
