#!/usr/bin/env bash
# check_layers.sh fails on a small tree with one upward include and one SDL include in the
# logic, names both, and passes once they are gone.
#   refuses_upward.sh path/to/check_layers.sh
set -euo pipefail
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/space" "$tree/core" "$tree/ui"
echo '#include "platform/Vector2.h"' >"$tree/space/Ok.cpp"
echo '#include "core/World.h"' >"$tree/space/Up.cpp"
echo '#include <SDL.h>' >"$tree/ui/Window.cpp"
echo '#include "space/Ok.h"' >"$tree/core/Down.cpp"
if output=$(bash "$check" "$tree"); then
    echo "refuses_upward: the check passed a tree with an upward include" >&2
    exit 1
fi
for expected in "space/Up.cpp:1: space includes \"core/World.h\"" "ui: game logic includes SDL"; do
    if ! grep -qF "$expected" <<<"$output"; then
        echo "refuses_upward: the check did not report: $expected" >&2
        echo "$output" >&2
        exit 1
    fi
done
rm "$tree/space/Up.cpp" "$tree/ui/Window.cpp"
bash "$check" "$tree" >/dev/null
echo "refuses_upward: ok"
