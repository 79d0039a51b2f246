#!/usr/bin/env bash
# Installs, builds, creates a demo installation (SQLite) in demo/ if there is none, and starts tamramain.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
root=$PWD
if [ ! -f demo/work/app_path.txt ]; then
  mkdir -p demo/work
  build/apps/tamrasetup/tamrasetup --app "$root/demo/app" --work "$root/demo/work" --kind 3 --admin admin
fi
cd demo/work
exec "$root/build/apps/tamramain/tamramain" "$@"
