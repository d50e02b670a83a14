#!/usr/bin/env bash
# The libraries form layers that point down only: a file may include its own library's
# headers and those of the libraries below it, never one above. Game logic never
# includes SDL or Dear ImGui. Prints every include that breaks the rule.
#   check_layers.sh path/to/src
set -euo pipefail
src="$1"

# Each folder's library, bottom to top; folders of one library share a rank.
declare -A rank=(
    [platform]=0 [vocabulary]=1 [space]=2 [entity]=3 [fuzzy]=3
    [agent]=4 [brain]=4 [arms]=4 [core]=5 [ui]=6 [scene]=7 [frontend]=8
)
# Libraries of the same rank that may not use each other.
declare -A library=(
    [platform]=platform [vocabulary]=vocabulary [space]=space [entity]=entity [fuzzy]=fuzzy
    [agent]=tank [brain]=tank [arms]=tank [core]=core [ui]=ui [scene]=scene [frontend]=frontend
)

status=0
for folder in "${!rank[@]}"; do
    [[ -d "$src/$folder" ]] || continue
    while IFS= read -r hit; do
        file="${hit%%:*}"
        rest="${hit#*:}"
        line="${rest%%:*}"
        included="${rest#*:}"
        target="${included%%/*}"
        [[ -n "${rank[$target]+set}" ]] || continue
        if ((rank[$target] > rank[$folder])) ||
            { ((rank[$target] == rank[$folder])) &&
                [[ "${library[$target]}" != "${library[$folder]}" ]]; }; then
            echo "$file:$line: ${library[$folder]} includes \"$included\" of ${library[$target]}, which is not below it"
            status=1
        fi
    done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' "$src/$folder" |
        sed -E 's/#include "([^"]+)"/\1/')
    if [[ "$folder" != frontend ]]; then
        if grep -rnE '^#include [<"](SDL|imgui)' "$src/$folder"; then
            echo "$src/$folder: game logic includes SDL or Dear ImGui (only the front end may)"
            status=1
        fi
    fi
done
if ((status == 0)); then
    echo "check_layers: every include points down"
fi
exit $status
