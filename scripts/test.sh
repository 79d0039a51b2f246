#!/usr/bin/env bash
# Installs, builds, starts a throwaway PostgreSQL server and runs the whole test suite.
# Then, unless TAMRA_SANITIZE=0, it builds a second folder (build-asan) with Qt's asserts, AddressSanitizer
# and UBSan and runs the suite there too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
source scripts/pg.sh
trap pg_stop EXIT
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" -j "$(nproc)" --output-on-failure --timeout 300 "$@"
if [ "${TAMRA_SANITIZE:-1}" != 0 ]; then
  SAN_DIR=${SANITIZE_BUILD_DIR:-build-asan}
  echo "== the same suite with Qt's asserts, AddressSanitizer and UBSan ($SAN_DIR)"
  cmake -S . -B "$SAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DTAMRA_SANITIZE=ON >/dev/null
  cmake --build "$SAN_DIR" -j "$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$SAN_DIR" -j "$(nproc)" --output-on-failure --timeout 600 "$@"
fi
