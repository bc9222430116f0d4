#!/usr/bin/env bash
# The sanitizer half of the test command: builds the libraries below app,
# their tests and the fuzz drivers with clang, -fsanitize=address,undefined
# and libFuzzer into build-asan/ (or $KV_ASAN_BUILD_DIR), sharing the ccache
# of the normal build, and runs them through CTest (arguments go to ctest).
# Every sanitizer report fails its test; each fuzz driver tries 20 000
# inputs (cache variable KV_FUZZ_RUNS; longer runs: scripts/fuzz.sh).
#   ./scripts/sanitize.sh build        only build
#   ./scripts/sanitize.sh [ctest args] build and test (MariaDB as set up by test.sh)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
export KV_BUILD_DIR="${KV_ASAN_BUILD_DIR:-$ROOT/build-asan}"
export KV_CMAKE_ARGS="-DKV_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++"
build_only=0
if [ "${1:-}" = "build" ]; then build_only=1; shift; fi
"$ROOT/scripts/build.sh"
[ "$build_only" = 1 ] && exit 0
export QT_QPA_PLATFORM=offscreen
cd "$KV_BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" --timeout 900 "$@"
