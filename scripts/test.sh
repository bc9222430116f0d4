#!/usr/bin/env bash
# Installs what is missing, builds everything, checks that the translation
# catalogues are complete, starts a private MariaDB server, runs every test
# through CTest, then the sanitizer build's tests and
# fuzz drivers (scripts/sanitize.sh), stops the server. Non-zero on failure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KV_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh"
# Every text of the sources translated into English and Italian (seconds).
"$ROOT/scripts/check-translations.sh"
DBDIR="$BUILD/mariadb-test"
trap '"$ROOT/scripts/mariadb.sh" stop "$DBDIR"' EXIT
env_line="$("$ROOT/scripts/mariadb.sh" start "$DBDIR" | tail -n 1)"
export $env_line
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
# The benchmark figures (in CI, or on request); a benchmark is no test, so a
# failing run is reported but does not fail the test command.
if [ "${KV_RUN_BENCH:-${CI:-false}}" = "1" ] || [ "${KV_RUN_BENCH:-${CI:-false}}" = "true" ]; then
  echo "== Benchmarks"
  timeout 900 "$BUILD/bin/kv_bench" 2>/dev/null || echo "benchmark run failed (exit $?)"
fi
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
# The second build: the libraries below the program, their tests and the
# fuzz drivers under AddressSanitizer and UndefinedBehaviorSanitizer, against
# the same MariaDB server.
echo "== Sanitizer build (build-asan)"
"$ROOT/scripts/sanitize.sh" "$@"
