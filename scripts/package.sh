#!/usr/bin/env bash
# Installs what is missing, builds the Debian package from debian/ with dpkg-buildpackage, as a
# distribution builds it; builds the web page and packs its folder as a zip file; cross-builds the
# Windows program and packs it as an installer and as a portable zip. Prints the path of each, the
# Debian package's .changes first.
# Usage: scripts/package.sh
# DEB_BUILD_OPTIONS passes on to the package's build: with "nocheck" it runs no test (the test
# command does, having run them all before).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# One commit gives the same bytes wherever and whenever it is built: every time stamp in the
# packages is the last commit's, and the builder's umask does not reach the files' modes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi
umask 022

# dpkg-buildpackage builds in the tree it is given and writes the packages beside it: it is given
# a copy, build/debian/sudokuhjelp, of the files git knows here (as they stand, changes included),
# so that the checkout stays clean and the packages land in build/debian.
out=build/debian
rm -rf "$out"
mkdir -p "$out/sudokuhjelp"
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -x -C "$out/sudokuhjelp"
else
  tar --exclude=./build --exclude=./node_modules -cf - . | tar -x -C "$out/sudokuhjelp"
fi
# Each file of the copy dated at the last commit: dpkg only brings later dates down to it, so a
# file checked out before the last commit (a checkout older than it) kept its own, and the
# package differed from one built in a fresh clone.
[ -z "${SOURCE_DATE_EPOCH:-}" ] || find "$out/sudokuhjelp" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
if ! (cd "$out/sudokuhjelp" && dpkg-buildpackage -us -uc -b -jauto) >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "dpkg-buildpackage failed: the whole log is $out/build.log" >&2
  exit 1
fi
ls "$out"/sudokuhjelp_*.changes "$out"/sudokuhjelp_*.deb
# The zips and the installer carry the time stamp: made anew, as the packages above.
rm -rf build/web/packages build/windows/packages
flock build/web.lock sh -c \
  'cmake --preset web >/dev/null && cmake --build --preset web --target web_zip >/dev/null'
ls build/web/packages/sudokuhjelp-web-*.zip
cmake --preset windows >/dev/null
cmake --build --preset windows --target windows_installer windows_zip >/dev/null
ls build/windows/packages/sudokuhjelp-*.msi build/windows/packages/sudokuhjelp-*-windows-x64.zip
