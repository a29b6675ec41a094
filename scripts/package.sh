#!/usr/bin/env bash
# Builds a release and makes the Debian package pastelia_<version>_<arch>.deb.
#   scripts/package.sh
# Builds into build-package/ ($BUILD_DIR) and leaves the package in the repository's folder
# ($PACKAGE_DIR); prints the package's path as its last line. Install it with
# `sudo apt install ./pastelia_*.deb`. SKIP_INSTALL_DEPS=1 leaves the Debian packages alone
# (the package test, which skips itself when a tool is missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-package}"
out="${PACKAGE_DIR:-$root}"
jobs="${JOBS:-$(nproc)}"
if [ "${SKIP_INSTALL_DEPS:-0}" != "1" ]; then
  "$root/scripts/install-deps.sh"
fi

# Debian's own compiler and linker flags, hardening included.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPASTELIA_TESTS=OFF -DPASTELIA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
rm -f "$build"/pastelia_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
mkdir -p "$out"
package="$(ls "$build"/pastelia_*.deb)"
mv -f "$package" "$out/"
echo "$out/$(basename "$package")"
