#!/usr/bin/env bash
# tanks-sim battle: a seeded series runs to its end, repeats exactly (but for the speed and
# timing fields), and bad combinations of options fail with a message.
#   battle_test.sh path/to/tanks-sim
set -euo pipefail
sim="$1"
run() {
    "$sim" battle --map 0 --mode twosides --red 3 --blue 3 --matches 2 --seed 4 --json |
        grep -v '"speed"\|"wallSeconds"\|"medianMicroseconds"'
}
first=$(run)
second=$(run)
if [[ "$first" != "$second" ]]; then
    echo "battle_test: two runs with --seed 4 differ" >&2
    diff <(echo "$first") <(echo "$second") >&2 || true
    exit 1
fi
for key in '"matches"' '"series"' '"stuck"' '"killFeed"' '"ended": true' '"frameCost"' \
    '"tenOrMore"' '"fourToNine"' '"threeOrFewer"'; do
    if ! grep -q "$key" <<<"$first"; then
        echo "battle_test: the JSON has no $key" >&2
        exit 1
    fi
done
# The text report says who won and why, in words, and explains its columns.
survival=$("$sim" battle --map 0 --mode survival --tanks 6 --matches 2 --seed 1)
teams=$("$sim" battle --map 0 --mode twosides --red 2 --blue 3 --team red --matches 2 --seed 2)
for entry in \
    "survival|was the last tank standing after" "survival|the kill that ended it" \
    "survival|kills as ranked:" "survival|max-health" "survival|hits are damage events" \
    "survival|-- match 2 --" "survival|with the " "teams|side won after" \
    "teams|the player's side, Red," "teams|Blue won 2 and Red 0 of the 2 matches" \
    "survival|Frame cost (median by tanks alive): 10 or more no frames, 4 to 9 "; do
    report=${entry%%|*} text=${entry#*|}
    if ! grep -qF -- "$text" <<<"${!report}"; then
        echo "battle_test: the $report report does not say \"$text\":" >&2
        echo "${!report}" >&2
        exit 1
    fi
done
if grep -qE "shown|\[Red\]|\[Blue\]|unknown weapon" <<<"$survival"; then
    echo "battle_test: the survival report shows menu words, team tags or unknown weapons:" >&2
    grep -E "shown|\[Red\]|\[Blue\]|unknown weapon" <<<"$survival" >&2
    exit 1
fi
if "$sim" battle --red 3 >/dev/null 2>&1; then
    echo "battle_test: --red without --mode twosides was accepted" >&2
    exit 1
fi
if "$sim" battle --tanks 13 >/dev/null 2>&1; then
    echo "battle_test: --tanks 13 was accepted" >&2
    exit 1
fi
echo "battle_test: ok"
