#!/usr/bin/env bash
# Installs what the player program's report needs beyond the build's packages: the plot library
# of the system's Python. Only the report uses it; the short run and the tests do not.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exec "$root/scripts/install-deps.sh" python3-matplotlib
