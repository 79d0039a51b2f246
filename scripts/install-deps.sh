#!/usr/bin/env bash
# Installs what building and testing need on Debian (root or sudo).
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config libgtest-dev
      qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-odbc
      unixodbc libsqliteodbc odbc-postgresql tdsodbc libzint-dev fonts-thai-tlwg poppler-utils socat zbar-tools
      postgresql)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
