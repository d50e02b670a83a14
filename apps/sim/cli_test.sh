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
