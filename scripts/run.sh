#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on a fresh data
# directory (a fresh home, so settings and the SQLite database start empty).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh" --target kalvento
FRESH="$(mktemp -d /tmp/kalvento-home-XXXXXX)"
echo "Fresh home (data directory below .local/share): $FRESH"
export HOME="$FRESH" XDG_CONFIG_HOME="$FRESH/.config" XDG_DATA_HOME="$FRESH/.local/share"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$ROOT/build/bin/kalvento" "$@"
fi
exec "$ROOT/build/bin/kalvento" "$@"
