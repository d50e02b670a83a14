#!/usr/bin/env bash
# tanks with no display and no chosen video driver: one clear line, a non-zero exit.
set -uo pipefail
tanks=$1
config=$2
mkdir -p "$config"
expected="tanks: no display found (set DISPLAY, or SDL_VIDEODRIVER=dummy for tests); for headless battles use tanks-sim"
fail() { echo "FAIL: $*" >&2; exit 1; }

for args in "" "--battle --map 3" "--screenshot $config/never.png --frames 2"; do
  # shellcheck disable=SC2086
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TANKS_CONFIG_DIR="$config" \
        SDL_AUDIODRIVER=dummy "$tanks" $args 2>&1)
  code=$?
  [ "$code" -ne 0 ] || fail "exit code 0 without a display (args: $args)"
  [ "$out" = "$expected" ] || fail "expected the one line, got: $out (args: $args)"
done
[ ! -e "$config/never.png" ] || fail "a screenshot was written without a display"
# An empty DISPLAY names nothing.
out=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY= TANKS_CONFIG_DIR="$config" "$tanks" 2>&1)
[ $? -ne 0 ] && [ "$out" = "$expected" ] || fail "empty DISPLAY: $out"
echo "no-display checks passed"
