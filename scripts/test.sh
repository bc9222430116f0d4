#!/usr/bin/env bash
# Installs what is missing, builds everything, checks that the translation
# catalogues are complete, starts a private MariaDB server, runs every test
# through CTest, then the sanitizer build's tests and fuzz drivers
# (scripts/sanitize.sh), stops the server. Non-zero on any failure.
#
# The normal build and the sanitizer build run at the same time, each
# printing its log when it ends. The benchmarks (in CI, or with
# KV_RUN_BENCH=1) run beside the tests on two processors of their own, the
# tests on the others, so neither disturbs the other's figures or time-outs;
# with fewer than six processors the benchmarks run first, alone.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KV_BUILD_DIR:-$ROOT/build}"
ASAN_BUILD="${KV_ASAN_BUILD_DIR:-$ROOT/build-asan}"
export KV_ASAN_BUILD_DIR="$ASAN_BUILD"
"$ROOT/scripts/deps.sh"

LOGS="$(mktemp -d)"
trap 'rm -rf "$LOGS"' EXIT

# The processors this process may use ("0-3,6" in /proc), one a line.
cpu_list() {
  local ranges range IFS=,
  ranges="$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)"
  for range in $ranges; do
    if [[ $range == *-* ]]; then seq "${range%-*}" "${range#*-}"; else echo "$range"; fi
  done
}
mapfile -t CPUS < <(cpu_list)
[ ${#CPUS[@]} -gt 0 ] || mapfile -t CPUS < <(seq 0 $(( $(nproc) - 1 )))

run_bench=0
case "${KV_RUN_BENCH:-${CI:-false}}" in 1|true) run_bench=1 ;; esac

# Both builds at once: on a filled ccache each is mostly steps that use one
# processor (moc, links), which then run side by side.
set +e
"$ROOT/scripts/build.sh" >"$LOGS/build.log" 2>&1 &
build_pid=$!
"$ROOT/scripts/sanitize.sh" build >"$LOGS/asan-build.log" 2>&1 &
asan_build_pid=$!
wait "$build_pid"; build_rc=$?
cat "$LOGS/build.log"
wait "$asan_build_pid"; asan_build_rc=$?
echo "== Sanitizer build ($ASAN_BUILD)"
cat "$LOGS/asan-build.log"
set -e
if [ "$build_rc" -ne 0 ] || [ "$asan_build_rc" -ne 0 ]; then
  echo "build failed (normal: exit $build_rc, sanitizer: exit $asan_build_rc)" >&2
  exit 1
fi

# Every text of the sources translated into English and Italian (seconds).
"$ROOT/scripts/check-translations.sh"

DBDIR="$BUILD/mariadb-test"
BENCH_DBDIR="$BUILD/mariadb-bench"
trap '"$ROOT/scripts/mariadb.sh" stop "$DBDIR"; "$ROOT/scripts/mariadb.sh" stop "$BENCH_DBDIR"; rm -rf "$LOGS"' EXIT
env_line="$("$ROOT/scripts/mariadb.sh" start "$DBDIR" | tail -n 1)"
export $env_line
export QT_QPA_PLATFORM=offscreen

test_cpus=("${CPUS[@]}")
bench_cpus=""
bench_pid=""
# The benchmark figures; a benchmark is no test, so a failing run is
# reported but does not fail the test command.
bench() {
  (cd "$BUILD" && timeout 900 ${bench_cpus:+taskset -c "$bench_cpus"} env ${bench_env_line:-} "$BUILD/bin/kv_bench" 2>/dev/null) \
    || echo "benchmark run failed (exit $?)"
}
if [ "$run_bench" = 1 ]; then
  if [ ${#CPUS[@]} -ge 6 ]; then
    bench_cpus="${CPUS[0]},${CPUS[1]}"
    test_cpus=("${CPUS[@]:2}")
    # A MariaDB server of their own on their processors: the tests' full-size
    # benchmark of the seller's waits (run alone among the tests) shares its
    # server with nothing.
    bench_env_line="$(taskset -c "$bench_cpus" "$ROOT/scripts/mariadb.sh" start "$BENCH_DBDIR" | tail -n 1)"
    bench >"$LOGS/bench.log" 2>&1 &
    bench_pid=$!
  else
    echo "== Benchmarks"
    bench
  fi
fi
test_cpu_set="$(IFS=,; echo "${test_cpus[*]}")"
jobs=${#test_cpus[@]}

set +e
echo "== Tests ($BUILD)"
(cd "$BUILD" && taskset -c "$test_cpu_set" ctest --output-on-failure -j"$jobs" --timeout 600 "$@")
tests_rc=$?
# The libraries below the program, their tests and the fuzz drivers under
# AddressSanitizer and UndefinedBehaviorSanitizer, against the same server.
echo "== Sanitizer tests ($ASAN_BUILD)"
taskset -c "$test_cpu_set" "$ROOT/scripts/sanitize.sh" "$@"
asan_rc=$?
if [ -n "$bench_pid" ]; then
  wait "$bench_pid"
  echo "== Benchmarks (processors $bench_cpus)"
  cat "$LOGS/bench.log"
fi
set -e
if [ "$tests_rc" -ne 0 ] || [ "$asan_rc" -ne 0 ]; then
  echo "tests failed (normal: exit $tests_rc, sanitizer: exit $asan_rc)" >&2
  exit 1
fi
