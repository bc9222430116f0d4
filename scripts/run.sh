#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its own home
# folder, which persists between runs (settings, SQLite database, pictures):
#   ~/.kalvento-run   (or the folder named by KALVENTO_RUN_HOME)
# The first run starts on an empty one; "--fresh" empties it first. Other
# arguments go to the program. Without a display it runs under Xvfb.
#   KV_RUN_SKIP_BUILD=1  skip installing and building (program already built)
#   KV_RUN_PROGRAM=path  start another binary (tests)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

FRESH=0
ARGS=()
for arg in "$@"; do
  if [ "$arg" = "--fresh" ]; then FRESH=1; else ARGS+=("$arg"); fi
done

if [ "${KV_RUN_SKIP_BUILD:-0}" != "1" ]; then
  "$ROOT/scripts/deps.sh"
  "$ROOT/scripts/build.sh" --target kalvento
fi
PROGRAM="${KV_RUN_PROGRAM:-$ROOT/build/bin/kalvento}"

RUN_HOME="${KALVENTO_RUN_HOME:-$HOME/.kalvento-run}"
RUN_HOME="${RUN_HOME%/}"
case "$RUN_HOME" in
  ""|"/"|"$HOME") echo "Refusing to use \"$RUN_HOME\" as the program's home" >&2; exit 2 ;;
esac
if [ "$FRESH" = "1" ] && [ -d "$RUN_HOME" ]; then
  echo "Emptying $RUN_HOME (--fresh)"
  rm -rf -- "$RUN_HOME"
fi
if [ ! -d "$RUN_HOME" ]; then
  mkdir -p "$RUN_HOME"
  echo "New, empty home: $RUN_HOME"
else
  echo "Home (kept between runs): $RUN_HOME"
fi
export HOME="$RUN_HOME" XDG_CONFIG_HOME="$RUN_HOME/.config" XDG_DATA_HOME="$RUN_HOME/.local/share" \
       XDG_CACHE_HOME="$RUN_HOME/.cache"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$PROGRAM" ${ARGS[@]+"${ARGS[@]}"}
fi
exec "$PROGRAM" ${ARGS[@]+"${ARGS[@]}"}
