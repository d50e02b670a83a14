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
