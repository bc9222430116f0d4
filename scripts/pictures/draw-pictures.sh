#!/usr/bin/env bash
# Redraws the pictures of src/app/resources/drawn/ (see LICENSE-icons.txt).
# Needs the Qt 5 development files and tango-icon-theme (for the tinted
# folder and the help icon).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
g++ -std=c++17 -fPIC "$ROOT/scripts/pictures/draw-pictures.cpp" -o "$TMP/draw-pictures" \
    $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$TMP/draw-pictures" "$ROOT/src/app/resources/drawn" /usr/share/icons/Tango/32x32
