#!/usr/bin/env bash
# The front of tanks-sim: help and version succeed; an unknown command or a bad value
# fails with a non-zero exit and a message that names the bad argument.
# Usage: cli_test.sh path/to/tanks-sim
set -u
sim=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failures=0

# expect <exit: zero|nonzero> <text the output must hold> <arguments...>
expect() {
    local want=$1 text=$2
    shift 2
    "$sim" "$@" >"$out" 2>&1 </dev/null
    local code=$?
    local ok=1
    if [ "$want" = zero ] && [ "$code" -ne 0 ]; then ok=0; fi
    if [ "$want" = nonzero ] && [ "$code" -eq 0 ]; then ok=0; fi
    if ! grep -qF -- "$text" "$out"; then ok=0; fi
    if [ "$ok" -eq 0 ]; then
        echo "FAIL: tanks-sim $* (exit $code, wanted $want exit and \"$text\"):"
        sed 's/^/    /' "$out"
        failures=$((failures + 1))
    fi
}

expect zero "Subcommands:" --help
expect zero "demo" --help
expect zero "tanks-sim " --version
expect zero "Match settings" demo
expect zero "--seed" demo --help
expect nonzero "bogus" bogus
expect nonzero "bogus" bogus --json
expect nonzero "command" # no command at all
expect nonzero "--bogus" --bogus
expect nonzero "--bogus" demo --bogus
expect nonzero "extra" demo extra
expect nonzero "--seed" demo --seed abc
expect nonzero "--seed" demo --seed -1
expect nonzero "--seed" demo --seed
expect nonzero "--map" battle --map 99
expect nonzero "--mode" battle --mode sideways
expect nonzero "--from" path --map 2 --from 1 --to 2,2
expect nonzero "--weapon" rate --weapon laser --dist 3
expect nonzero "--dist" rate --weapon rocket --dist -3

# Bad values are refused with the real bounds or the accepted words.
expect nonzero "two finite numbers" path --map 2 --from nan,0 --to 1,1
expect nonzero "two finite numbers" path --map 2 --from 0,0 --to 1,inf
expect nonzero "two finite numbers" item --map 2 --from -inf,0 --type health
expect nonzero "from 0 to 7, got '-1'" render --map -1 --out map.png
expect nonzero "from 0 to 7, got '8'" render --map 8 --out map.png
expect nonzero "above 0 and at most 86400, got '-5'" battle --max-time -5
expect nonzero "from 0.001 to 0.1, got '1'" battle --dt 1
expect nonzero "whole number from 2 to 12, got '2.5'" battle --tanks 2.5
expect nonzero "expected easy, normal or hard, got 'extreme'" battle --difficulty extreme
expect nonzero "expected health, shotgun, rocket or railgun, got '5'" \
    item --map 0 --from 2,2 --type 5
expect nonzero "got ''" rate --weapon rocket --dist 3 --carry ""
expect nonzero "empty name" render --map 1 --out ""
expect nonzero "must end in .png" render --map 1 --out "$out.jpg"
expect nonzero "does not exist" render --map 1 --out "$out.missing/map.png"
if [ -e "$out.missing" ]; then
    echo "FAIL: render made the missing folder of its --out"
    failures=$((failures + 1))
fi
expect zero "health, shotgun, rocket or railgun" item --help
if "$sim" item --help | grep -q -- "->"; then
    echo "FAIL: item --help shows the kinds' internal values"
    failures=$((failures + 1))
fi
# Enumerated words are taken in any case, all alike.
expect zero "DistToTarget" rate --weapon Rocket --dist 3 --carry Shotgun,ROCKET
expect zero "cost" item --map 0 --from 2,2 --type Health
expect zero "time to kill" duel --difficulty Hard --weapon RailGun --distance 4
# A duel the shooter cannot win says why instead of running to its time-out.
expect nonzero "never sees the target" duel --weapon railgun --distance 8
expect nonzero "rocket's shots fly 5 units" duel --weapon rocket --distance 6.5
# Every option that has a default shows it in the help.
expect zero "(default survival)" battle --help
expect zero "(default 600)" battle --help
expect zero "(default 16)" render --help
expect zero "first-run settings" battle --help

# The version line ends with a newline.
"$sim" --version >"$out" 2>&1
if [ "$(tail -c 1 "$out" | od -An -c | tr -d ' ')" != '\n' ]; then
    echo "FAIL: tanks-sim --version does not end with a newline"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures tanks-sim front checks failed"
    exit 1
fi
echo "tanks-sim front checks passed"
