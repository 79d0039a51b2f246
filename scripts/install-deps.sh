#!/usr/bin/env bash
# Installs what building and testing need on Debian (root or sudo).
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config libgtest-dev
      qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
      unixodbc unixodbc-dev libsqliteodbc odbc-postgresql tdsodbc libzint-dev fonts-thai-tlwg poppler-utils socat zbar-tools
      postgresql libpq-dev libsqlite3-dev cups libcups2-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  # Another package manager may hold the locks (an upgrade running at boot): wait for it
  # rather than failing. apt waits for the dpkg lock itself; the lists lock of "update" is
  # not waited for, so update is tried again.
  wait_lock=(-o DPkg::Lock::Timeout=600)
  for attempt in $(seq 1 30); do
    $SUDO apt-get "${wait_lock[@]}" update -qq && break
    [ "$attempt" -lt 30 ] || exit 1
    echo "apt-get update failed (another package manager may hold its lock); trying again in 10 s" >&2
    sleep 10
  done
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${wait_lock[@]}" install -y --no-install-recommends "${missing[@]}"
fi
