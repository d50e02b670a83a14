#!/usr/bin/env bash
# A program started in a broken environment says what is wrong in one clear line and
# exits non-zero, or runs on with a warning; it never crashes and never loses a file.
#   hostile_env_test.sh sim|game|edit PROGRAM WORKDIR DATA
# sim: tanks-sim battle; game: tanks with the dummy video and audio drivers; edit: tanks-edit
# opening map 0 (only the cases in which it must refuse to open: a window would wait).
set -uo pipefail
kind=$1
program=$2
work=$3
data=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/config" "$work/empty" "$work/shots"
chmod 755 "$work"
chmod 777 "$work/shots"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TANKS_CONFIG_DIR="$work/config"
name=$(basename "$program")
# A copy of the program with no data folder beside it, that an unprivileged user may run.
cp "$program" "$work/$name"
program="$work/$name"

# Runs the program on map 0 with one battle, as the user given (root: the current one).
play() {
  local user=$1; shift
  local run=("$program")
  case $kind in
    sim) run+=(battle --map 0 --seed 1 --max-time 5) ;;
    edit) run=(timeout 30 "${run[@]}" --map 0) ;;
    *) run+=(--battle --map 0 --seed 1 --screenshot "$work/shots/shot.png" --frames 2) ;;
  esac
  if [ "$user" != root ]; then run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}"); fi
  env "$@" "${run[@]}" 2>"$work/err" >"$work/out"
}
# The run failed cleanly (exit 1 or 2, not a crash) with exactly this message.
expect_message() {
  local code=$1 message=$2 what=$3
  [ "$code" -eq 1 ] || [ "$code" -eq 2 ] || fail "$what: exit code $code ($(cat "$work/err"))"
  [ "$(cat "$work/err")" = "$name: $message" ] || fail "$what: said '$(cat "$work/err")'"
}

# TANKS_DATA naming no folder is an error, not passed over for the data beside the program.
play root TANKS_DATA="$work/missing"; code=$?
expect_message $code "Scene/0: TANKS_DATA names \"$work/missing\", which is not a folder" \
  "TANKS_DATA names a missing folder"

# A data folder without the scene or the map.
play root TANKS_DATA="$work/empty"; code=$?
expect_message $code "Scene/0: no such scene in the data folder \"$work/empty\"" "empty data folder"

# A map file the player may not read, and one cut short.
mkdir -p "$work/data"
cp -r "$data"/Map "$data"/Scene "$work/data/"
chmod -R a+rX "$work/data"
if [ "$(id -u)" = 0 ] && ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
  echo "note: cannot run as nobody; the unreadable-file cases are left out"
else
  user=$([ "$(id -u)" = 0 ] && echo nobody || echo root)
  chmod 000 "$work/data/Map/0.xml"
  play "$user" TANKS_DATA="$work/data"; code=$?
  expect_message $code "$work/data/Map/0.xml: the map file cannot be read" "unreadable map file"
  chmod 644 "$work/data/Map/0.xml"
fi
head -c 5000 "$data/Map/0.xml" >"$work/data/Map/0.xml"
before=$(md5sum <"$work/data/Map/0.xml")
play root TANKS_DATA="$work/data"; code=$?
[ "$code" -eq 1 ] || fail "map cut short: exit code $code"
grep -q "^$name: $work/data/Map/0.xml: bad XML at line" "$work/err" ||
  fail "map cut short: said '$(cat "$work/err")'"
[ "$(md5sum <"$work/data/Map/0.xml")" = "$before" ] || fail "the broken map file was changed"

if [ "$kind" = game ]; then
  # No audio device: the game plays silent after one warning.
  play root TANKS_DATA="$data" SDL_AUDIODRIVER=no-such-driver; code=$?
  [ "$code" -eq 0 ] || fail "no audio device: exit code $code ($(cat "$work/err"))"
  [ "$(grep -c "no sound" "$work/err")" -eq 1 ] || fail "no audio device: said '$(cat "$work/err")'"

  # A settings folder the player may not write: the game runs, the failed save is said
  # once, and the stored file stays as it was.
  printf '# tanks preferences 1\nint "mapId" 2\n' >"$work/config/preferences.txt"
  chmod 555 "$work/config"
  chmod 444 "$work/config/preferences.txt"
  before=$(md5sum <"$work/config/preferences.txt")
  if [ "$(id -u)" = 0 ] && ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    echo "note: cannot run as nobody; the read-only settings case is left out"
  else
    user=$([ "$(id -u)" = 0 ] && echo nobody || echo root)
    play "$user" TANKS_DATA="$data"; code=$?
    [ "$code" -eq 0 ] || fail "read-only settings: exit code $code ($(cat "$work/err"))"
    [ -s "$work/shots/shot.png" ] || fail "read-only settings: no screenshot"
    [ "$(grep -c "preferences not saved" "$work/err")" -eq 1 ] ||
      fail "read-only settings: the failed save was not said once: '$(cat "$work/err")'"
    grep -q "$work/config/preferences.txt" "$work/err" || fail "read-only settings: no file named"
    [ "$(md5sum <"$work/config/preferences.txt")" = "$before" ] || fail "the settings file changed"
  fi
  chmod 755 "$work/config"
fi
echo "hostile environment checks passed"
