#!/usr/bin/env bash
# Installs, builds, creates a demo installation (SQLite) in demo/ if there is none, and starts tamramain
# (or the front-desk program tamrafront when the first argument is "front").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
root=$PWD
program=tamramain
if [ "${1:-}" = front ]; then
  program=tamrafront
  shift
fi
if [ ! -f demo/work/app_path.txt ]; then
  mkdir -p demo/work
  build/apps/tamrasetup/tamrasetup --app "$root/demo/app" --work "$root/demo/work" --kind 3 --admin admin
fi
cd demo/work
exec "$root/build/apps/$program/$program" "$@"
