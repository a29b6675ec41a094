#!/usr/bin/env bash
# One command to test: installs what is missing, builds everything, runs every test.
# SANITIZE=1 builds with ASan and UBSan (into build-sanitize/ unless BUILD_DIR is set).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPASTELIA_WERROR=ON)
if [ "${SANITIZE:-0}" = "1" ]; then
  flags+=(-DPASTELIA_SANITIZE=ON)
  export BUILD_DIR="${BUILD_DIR:-$root/build-sanitize}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
"$root/scripts/build.sh" "${flags[@]}"
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)" --timeout 300
# Under the sanitizers (CI) the fuzz targets also run, each for a short bounded time.
if [ "${SANITIZE:-0}" = "1" ] && [ "${FUZZ_SECONDS:-20}" != "0" ]; then
  "$root/scripts/fuzz.sh" --seconds "${FUZZ_SECONDS:-20}"
fi
