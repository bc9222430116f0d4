#!/usr/bin/env bash
# Installs what is missing, builds everything, starts a private MariaDB
# server, runs every test through CTest, stops the server. Non-zero on failure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KV_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh"
DBDIR="$BUILD/mariadb-test"
trap '"$ROOT/scripts/mariadb.sh" stop "$DBDIR"' EXIT
env_line="$("$ROOT/scripts/mariadb.sh" start "$DBDIR" | tail -n 1)"
export $env_line
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
if [ "${KV_RUN_BENCH:-0}" = "1" ]; then "$BUILD/bin/kv_bench"; fi
