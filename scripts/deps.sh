#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need; quick when all are present.
set -euo pipefail
# clang and its runtime libraries: the sanitizer build and libFuzzer.
PKGS=(cmake ninja-build g++ ccache lld pkg-config clang libclang-rt-dev
      qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n qtwebengine5-dev libqt5charts5-dev
      qtmultimedia5-dev libqt5websockets5-dev libqt5svg5-dev
      libqt5sql5-sqlite libqt5sql5-mysql libqt5sql5-odbc libmariadb-dev zlib1g-dev libsqlite3-dev
      odbcinst libsqliteodbc
      mariadb-server mariadb-client xvfb xauth
      desktop-file-utils appstream x11-utils)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
