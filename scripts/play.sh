#!/usr/bin/env bash
# One command to play: installs what is missing, builds, and starts the game in a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DPASTELIA_TESTS=OFF -DPASTELIA_BENCH=OFF
exec "${BUILD_DIR:-$root/build}/host/pastelia" "$@"
