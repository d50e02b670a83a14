#!/usr/bin/env bash
# Every tanks-sim command line that the README shows and that `tanks-sim demo` suggests
# works as printed: it exits 0 and finds what it looks for (no "no path"). The lines are read
# from the README and from the demo's output, so a new suggestion is covered without
# touching this script. A line's [optional parts] are run both left out and given, and
# its alternatives (a|b, or "X | Y") one by one. The commands run in a scratch folder, on
# a copy of the data folder, with their own settings folder.
#   suggestions_test.sh path/to/tanks-sim README.md data-folder
set -u
sim=$(realpath "$1")
readme=$2
data=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$(realpath "$data")" "$scratch/data"
mkdir -p "$scratch/run" "$scratch/config"
export TANKS_DATA="$scratch/data" TANKS_CONFIG_DIR="$scratch/config"

# The command part of a listed line: from "tanks-sim" up to the first run of two spaces
# (what follows is the description column).
commands_in() {
    sed -nE 's/^ +(build\/bin\/)?tanks-sim( +|$)/tanks-sim\2/p' | sed -E 's/ {2,}.*$//'
}

# Every variant of one line: optional parts left out and given, each alternative apart.
variants() {
    local line=$1
    local without with
    without=$(sed -E 's/ *\[[^]]*\]//g' <<<"$line")
    with=$(sed -E 's/\[([^]]*)\]/\1/g' <<<"$line")
    for variant in "$without" "$with"; do
        # "A | B": the words before the last one of A, then B instead of it
        if [[ "$variant" == *" | "* ]]; then
            local head=${variant%% | *} tail=${variant#* | }
            echo "$head"
            echo "${head% *} $tail"
            continue
        fi
        local alternative
        alternative=$(grep -oE '[^ ]*\|[^ ]*' <<<"$variant" | head -1)
        if [ -z "$alternative" ]; then
            echo "$variant"
            continue
        fi
        local IFS='|'
        for choice in $alternative; do
            echo "${variant/"$alternative"/$choice}"
        done
    done
}

lines=$({
    commands_in <"$readme"
    "$sim" demo | sed -n '/^Try next:/,$p;/^These settings played/{n;p}' | commands_in
} | sort -u)
if [ "$(wc -l <<<"$lines")" -lt 10 ]; then
    echo "FAIL: found only these command lines in the README and the demo:"
    echo "$lines"
    exit 1
fi

failures=0
while IFS= read -r command; do
    [ -n "$command" ] || continue
    # shellcheck disable=SC2086
    output=$(cd "$scratch/run" && "$sim" ${command#tanks-sim} 2>&1 </dev/null)
    code=$?
    if [ "$code" -ne 0 ] || grep -q "no path" <<<"$output"; then
        echo "FAIL: $command (exit $code):"
        head -20 <<<"$output" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
done < <(while IFS= read -r line; do variants "$line"; done <<<"$lines" | sort -u)

if [ "$failures" -ne 0 ]; then
    echo "$failures suggested command line(s) failed"
    exit 1
fi
echo "every suggested command line works"
