#!/usr/bin/env bash
# Installs, builds, starts a throwaway PostgreSQL server and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
source scripts/pg.sh
trap pg_stop EXIT
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" -j "$(nproc)" --output-on-failure --timeout 300 "$@"
