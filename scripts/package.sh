#!/usr/bin/env bash
# Installs what is missing, builds the program in release mode and packs it as a Debian package;
# builds the web page and packs its folder as a zip file; cross-builds the Windows program and
# packs it as an installer and as a portable zip. Prints the path of each.
# Usage: scripts/package.sh [build dir]   (default build/release, the release preset's own)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
scripts/install-deps.sh
# One commit gives the same bytes wherever and whenever it is built: every time stamp in the
# packages is the last commit's, and the builder's umask does not reach the files' modes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi
umask 022
cmake --preset release -B "$build" >/dev/null
cmake --build "$build"
rm -rf "$build/packages"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/packages" >/dev/null
for deb in "$build"/packages/*.deb; do
  echo "$deb"
done
# The zips and the installer carry the time stamp: made anew, as the packages above.
rm -rf build/web/packages build/windows/packages
cmake --preset web >/dev/null
cmake --build --preset web --target web_zip >/dev/null
ls build/web/packages/sudokuhjelp-web-*.zip
cmake --preset windows >/dev/null
cmake --build --preset windows --target windows_installer windows_zip >/dev/null
ls build/windows/packages/sudokuhjelp-*.msi build/windows/packages/sudokuhjelp-*-windows-x64.zip
