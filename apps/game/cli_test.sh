#!/usr/bin/env bash
# tanks's command line: help, clear failures for bad values, and a screenshot run with
# the dummy video and audio drivers.
set -uo pipefail
tanks=$1
config=$2
rm -rf "$config"
mkdir -p "$config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TANKS_CONFIG_DIR="$config"
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$("$tanks" --help) || fail "--help exits non-zero"
for option in --battle --map --mode --seed --scheme --screenshot --frames --bench-frames; do
  grep -q -- "$option" <<<"$help" || fail "--help does not name $option"
done

# Each bad value gives a non-zero exit and a message naming the option.
check_bad() {
  local option=$1; shift
  out=$("$tanks" "$@" 2>&1) && fail "accepted: $*"
  grep -q -- "$option" <<<"$out" || fail "message for '$*' does not name $option: $out"
}
check_bad --map --map 8
check_bad --map --map -1
check_bad --mode --mode duel
check_bad --scheme --scheme joystick
check_bad --frames --screenshot "$config/x.png" --frames 0
check_bad --frames --frames 3
check_bad --bench-frames --bench-frames -5
check_bad --seed --seed banana

# A screenshot run writes a PNG of the window and exits 0.
"$tanks" --scheme touch --screenshot "$config/shot.png" --frames 2 || fail "screenshot run failed"
head -c 8 "$config/shot.png" | od -An -c | grep -q "P   N   G" || fail "no PNG written"
[ -e "$config/preferences.txt" ] || fail "the window settings were not stored"
grep -q "windowWidth" "$config/preferences.txt" || fail "no windowWidth stored"

# A benchmark run prints its frame times.
out=$("$tanks" --bench-frames 20) || fail "bench run failed"
grep -q "frames 20" <<<"$out" || fail "bench run printed: $out"
echo "cli checks passed"
