#!/usr/bin/env bash
# Plays a long soak of headless battles under AddressSanitizer and UndefinedBehaviorSanitizer
# (leaks included) and expects no report: MATCHES matches (default 1000) spread over every
# map, both modes and the three difficulties, as seeded series of tanks-sim, JOBS at once
# (default half the processors). Builds tanks-sim so instrumented in build-soak/ (or
# SOAK_BUILD_DIR). Prints the matches played and the sanitizer reports; exits non-zero on any
# report, any failed run or fewer matches than asked for (BUILD_JOBS limits the compilers). Each series' output stays in
# build-soak/soak/.
#
#   scripts/soak.sh [MATCHES] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
MATCHES=${1:-1000}
JOBS=${2:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}
BUILD=${SOAK_BUILD_DIR:-build-soak}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTANKS_SANITIZE=address,undefined -DTANKS_BUILD_TESTS=OFF -DTANKS_BUILD_BENCH=OFF \
  -DTANKS_BUILD_FRONTEND=OFF >/dev/null
cmake --build "$BUILD" --parallel "${BUILD_JOBS:-$(nproc)}" --target tanks-sim
sim="$BUILD/bin/tanks-sim"
out="$BUILD/soak"
rm -rf "$out" && mkdir -p "$out"

# One series per map, mode and difficulty: 48, sharing the matches out.
series=()
for map in 0 1 2 3 4 5 6 7; do
  for mode in survival twosides; do
    for difficulty in easy normal hard; do series+=("$map $mode $difficulty"); done
  done
done
count=${#series[@]}
jobs_file="$out/jobs"
: >"$jobs_file"
for i in "${!series[@]}"; do
  matches=$((MATCHES / count + (i < MATCHES % count ? 1 : 0)))
  [ "$matches" -gt 0 ] && echo "$i ${series[$i]} $matches" >>"$jobs_file"
done

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SIM="$sim" OUT="$out"
start=$(date +%s)
# Each line: index map mode difficulty matches. The seed is the index, so a run repeats.
xargs -P "$JOBS" -L 1 bash -c '
  name="$OUT/series-$0-map$1-$2-$3"
  "$SIM" battle --map "$1" --mode "$2" --difficulty "$3" --matches "$4" --seed "$((100 + $0))" \
    --max-time 300 >"$name.out" 2>"$name.err"
  echo $? >"$name.code"' <"$jobs_file" || true

played=$(cat "$out"/*.out | grep -cE "^Match [0-9]+( of [0-9]+)?:" || true)
reports=$(cat "$out"/*.err | grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" || true)
failed=$(grep -L "^0$" "$out"/*.code | wc -l)
echo "soak: $played of $MATCHES matches played in $(wc -l <"$jobs_file") series on 8 maps x 2 modes x 3 difficulties, $(($(date +%s) - start)) s"
echo "soak: $reports sanitizer reports, $failed series failed"
if [ "$reports" -ne 0 ] || [ "$failed" -ne 0 ] || [ "$played" -lt "$MATCHES" ]; then
  grep -lE "ERROR: |runtime error:" "$out"/*.err | head -5 >&2 || true
  exit 1
fi
