#!/usr/bin/env bash
# Configures and builds into build/ (or $KV_BUILD_DIR) with ccache.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KV_BUILD_DIR:-$ROOT/build}"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
# clang's precompiled headers: hash the checksum beside them, not their
# bytes (see cmake/ccache-launcher.sh).
export CCACHE_PCH_EXTSUM=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
if [ ! -f "$BUILD/build.ninja" ]; then
  # KV_CMAKE_ARGS: further options for the first configure (the sanitizer
  # build's compiler and flags, see scripts/sanitize.sh).
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KV_CMAKE_ARGS:-} >/dev/null
fi
# CMake's automoc misses a Q_OBJECT header or test source added to a folder
# that already built; when the set of files changes, let every target scan again.
list="$(cd "$ROOT" && find src tests bench \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort | md5sum)"
if [ "$(cat "$BUILD/.kv_headers" 2>/dev/null)" != "$list" ]; then
  find "$BUILD" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  echo "$list" > "$BUILD/.kv_headers"
fi
cmake --build "$BUILD" -j"${KV_JOBS:-$(nproc)}" "$@"
