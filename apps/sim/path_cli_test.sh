#!/usr/bin/env bash
# The path and item searches of tanks-sim on a shipped map: both succeed and print JSON
# with the path's nodes and cost; a goal off the map gives cost -999 and no nodes.
# Usage: path_cli_test.sh path/to/tanks-sim
set -u
sim=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failures=0

fail() {
    echo "FAIL: $1:"
    sed 's/^/    /' "$out"
    failures=$((failures + 1))
}

# expect_json <what> <pattern the output must match> <pattern it must not match> <args...>
expect_json() {
    local what=$1 want=$2 unwanted=$3
    shift 3
    "$sim" "$@" >"$out" 2>&1 </dev/null
    local code=$?
    if [ "$code" -ne 0 ]; then
        fail "$what: tanks-sim $* exited $code"
    elif ! grep -qE -- "$want" "$out"; then
        fail "$what: tanks-sim $* printed no match for $want"
    elif [ -n "$unwanted" ] && grep -qE -- "$unwanted" "$out"; then
        fail "$what: tanks-sim $* printed $unwanted"
    fi
}

found='^\{"cost":[0-9.]+,"expanded":[1-9][0-9]*,"micros":[0-9]+,"nodes":\[\{"id":[0-9]+,"x":[0-9]+,"y":[0-9]+\}'
expect_json "a path across the open field" "$found" '-999' path --map 0 --from 2,2 --to -8,-5 --json
expect_json "the nearest health" "$found" '-999' item --map 0 --from 2,2 --type health --json
expect_json "the nearest rocket launcher" "$found" '-999' item --map 0 --from 2,2 --type rocket --json
expect_json "a goal off the map" '"cost":-999(\.0)?,.*"nodes":\[\]' '' \
    path --map 0 --from 2,2 --to 9999,9999 --json

# No path comes with its reason; an item one step away still counts as not found.
for entry in \
    "blocked cell|path --map 2 --from -8,-5 --to 9,6" \
    "off the map's grid (x -26 to 26, y -18 to 18)|path --map 2 --from 0,0 --to 99,6" \
    "start's own node|path --map 2 --from 0,0 --to 0.1,0" \
    "neighbouring node 532@(12,13)|item --map 0 --from -6.5,0.5 --type health" \
    "health item lies on the start's own node|item --map 0 --from -7.5,0.5 --type health"; do
    reason=${entry%%|*} args=${entry#*|}
    # shellcheck disable=SC2086
    "$sim" $args >"$out" 2>&1 </dev/null
    if ! grep -qF -- "no path (cost -999): " "$out" || ! grep -qF -- "$reason" "$out"; then
        fail "tanks-sim $args gives no reason \"$reason\""
    fi
    # shellcheck disable=SC2086
    "$sim" $args --json >"$out" 2>&1 </dev/null
    if ! grep -qF -- '"reason":"' "$out"; then
        fail "tanks-sim $args --json has no reason"
    fi
done

# The map checks' JSON names the fields the tools read.
for field in '"walkable": [1-9]' '"walls": [1-9]' '"blue": 6' '"red": 6' '"health": [2-9]' \
    '"weapons": [3-9]' '"ok": true' '"problems": \[\]'; do
    expect_json "the map report's $field" "$field" '' maps --json
done

if [ "$failures" -ne 0 ]; then
    echo "$failures path/item check(s) failed"
    exit 1
fi
echo "path and item searches ok"
