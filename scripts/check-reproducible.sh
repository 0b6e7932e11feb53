#!/usr/bin/env bash
# Checks that anyone who builds this commit gets the very files published: builds the packages
# here with scripts/package.sh, then again from a second clone at another path, later, in another
# time zone and locale, and compares the two byte for byte: the Debian package (dpkg-buildpackage's),
# the Windows program, its installer and its zip, and the web page's zip. Fails on any file that
# differs.
# Usage: scripts/check-reproducible.sh [--built-here | --second | --compare]
#   --built-here: the packages here are the ones scripts/package.sh just built from this tree: only
#   the second build is made, then compared.
#   --second: only the second build; --compare: only the comparison, with the second build made
#   before. The test command makes the second build beside the first, and compares them later.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
mode=${1:-}
case "$mode" in
  "" | --built-here | --second | --compare) ;;
  *) echo "usage: $0 [--built-here | --second | --compare]" >&2; exit 2 ;;
esac
# A path of another length, so that a path that leaks into a file shows as a difference.
second=$PWD/build/second-build/another/checkout
packages=(
  "build/debian/sudokuhjelp_*_amd64.deb"
  "build/windows/window/win32/sudokuhjelp.exe"
  "build/windows/packages/sudokuhjelp-*-x64.msi"
  "build/windows/packages/sudokuhjelp-*-windows-x64.zip"
  "build/web/packages/sudokuhjelp-web-*.zip"
)

if [ -z "$mode" ]; then
  echo "== the packages, built here"
  step "packages: built here" scripts/package.sh
fi

if [ "$mode" != --compare ]; then
  echo "== the packages, built again in $second"
  rm -rf "${second%/another/checkout}"
  changes=$(git stash create)
  if [ -z "$changes" ]; then
    git clone --quiet --no-local "$PWD" "$second"
  else
    # Uncommitted changes: the tracked files as they stand here, with the last commit's time, as
    # package.sh gives it here.
    echo "(with the uncommitted changes to tracked files)"
    mkdir -p "$second"
    git archive "$changes" | tar -x -C "$second"
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
  fi
  step "packages: built again, elsewhere" \
    env -C "$second" TZ=Pacific/Chatham LC_ALL=C.UTF-8 scripts/package.sh
  [ "$mode" != --second ] || exit 0
fi

echo "== compared byte for byte"
status=0
for pattern in "${packages[@]}"; do
  # shellcheck disable=SC2206  # each pattern names one file; the glob finds it
  here=($pattern) there=("$second"/$pattern)
  if [ ! -f "${here[0]}" ] || [ ! -f "${there[0]}" ]; then
    echo "missing: $pattern" >&2
    status=1
  elif cmp -s "${here[0]}" "${there[0]}"; then
    echo "same:    $(sha256sum "${here[0]}")"
  else
    echo "DIFFERS: ${here[0]} and ${there[0]}" >&2
    status=1
  fi
done
if [ "$status" -eq 0 ]; then
  rm -rf "${second%/another/checkout}"
else
  echo "the second build is kept for a look: $second (diffoscope compares the two)" >&2
fi
exit "$status"
