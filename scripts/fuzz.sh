#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ (or FUZZ_BUILD_DIR) and runs each one for
# the given number of seconds (default 60), all at once, on a copy of its seed corpus in
# tests/fuzz/corpus. Prints each target's executions and coverage; exits non-zero when a
# target finds a fault, leaving the input that caused it in the target's log folder.
#
#   scripts/fuzz.sh [seconds]          every target
#   FUZZ_TARGETS="map_file" scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
TARGETS=${FUZZ_TARGETS:-"map_file scene_file preferences"}
CXX_CLANG=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$CXX_CLANG" ]; then
  echo "fuzz.sh: clang++ is not installed" >&2
  exit 2
fi

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX_CLANG" \
  -DTANKS_BUILD_FUZZ=ON >/dev/null
targets=()
for t in $TARGETS; do targets+=("fuzz_$t"); done
cmake --build "$BUILD" --parallel "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
out="$BUILD/runs"
pids=()
for t in $TARGETS; do
  rm -rf "$out/$t" && mkdir -p "$out/$t/corpus" "$out/$t/faults"
  cp tests/fuzz/corpus/"$t"/* "$out/$t/corpus/"
  "$BUILD/bin/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/$t/faults/" "$out/$t/corpus" \
    >"$out/$t/log" 2>&1 &
  pids+=($!)
done

status=0
i=0
for t in $TARGETS; do
  if wait "${pids[$i]}"; then result="no fault"; else result="FAULT (see $out/$t)"; status=1; fi
  i=$((i + 1))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t/log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$out/$t/log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  printf '%-12s %6ss  executions %-10s coverage %s edges, %s features  %s\n' \
    "$t" "$SECONDS_EACH" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result"
  if [ "$result" != "no fault" ]; then tail -40 "$out/$t/log" >&2; fi
done
exit $status
