#!/usr/bin/env bash
# Longer fuzzing than the test command's 20 000 inputs per driver.
#   ./scripts/fuzz.sh [-t SECONDS] [-j PARALLEL] [NAME...]
# Builds the fuzz drivers (build-asan/, as scripts/sanitize.sh), then runs
# each driver whose name contains one of the NAMEs (all without NAMEs) for
# SECONDS (default 300) with a random seed, PARALLEL drivers at a time
# (default 1). The inputs a driver finds are kept in
# build-asan/fuzz-work/<driver>/corpus and used again by the next run; a
# crashing input lands in build-asan/fuzz-work/<driver>/artifacts/ and makes
# the script fail. Fix the reader, then copy the input into the driver's seed
# folder (tests/fuzz/corpus/<name>/) as a regression case.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KV_ASAN_BUILD_DIR:-$ROOT/build-asan}"
seconds=300
parallel=1
while getopts "t:j:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    *) sed -n '2,3p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
"$ROOT/scripts/sanitize.sh" build

drivers=()
for d in "$BUILD"/fuzz/fuzz_*; do
  [ -x "$d" ] || continue
  name="$(basename "$d")"
  if [ $# -eq 0 ]; then drivers+=("$name"); continue; fi
  for want in "$@"; do
    case "$name" in *"$want"*) drivers+=("$name"); break ;; esac
  done
done
[ ${#drivers[@]} -gt 0 ] || { echo "no fuzz driver matches: $*" >&2; exit 2; }

run_one() {
  local name="$1" work="$BUILD/fuzz-work/$1" log="$BUILD/fuzz-work/$1.log"
  mkdir -p "$work"
  local corpus="${name#fuzz_}"
  (
    # The sanitizer settings of the test command.
    # shellcheck disable=SC1091
    . "$BUILD/tests/fuzz/fuzz-env.sh"
    "$ROOT/tests/fuzz/run_fuzzer.sh" "$BUILD/fuzz/$name" "$ROOT/tests/fuzz/corpus/$corpus" "$work" \
      -max_total_time="$seconds" >"$log" 2>&1
  ) && echo "$name: nothing found ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs)" \
    || { echo "$name: FINDING, see $log and $work/artifacts/"; return 1; }
}

failed=0
running=0
for name in "${drivers[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
