#!/usr/bin/env bash
# tanks-edit's command line: help, clear failures for bad values and a missing display,
# and a map that cannot be loaded named in one line.
set -uo pipefail
edit=$1
work=$2
shipped=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$edit" --help | grep -q -- "--new" || fail "--help does not list --new"
out=$("$edit" --map 9 2>&1) && fail "--map 9 was accepted"
echo "$out" | grep -q -- "--map" || fail "--map 9: the message does not name the option: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$edit" --map 3 2>&1) &&
  fail "exit code 0 without a display"
echo "$out" | grep -q "tanks-edit: no display found" || fail "no display: $out"

mkdir -p "$work/data/Map" "$work/data/Scene"
cp "$shipped/Scene/2.xml" "$work/data/Scene/2.xml"
echo "<Map><Nodes>" >"$work/data/Map/2.xml"
out=$(SDL_VIDEODRIVER=dummy TANKS_DATA="$work/data" "$edit" --map 2 2>&1) &&
  fail "a broken map opened"
echo "$out" | grep -q "^tanks-edit: .*Map/2.xml" || fail "broken map: $out"
echo "tanks-edit command line checks passed"
