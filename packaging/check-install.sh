#!/usr/bin/env bash
# Installs a build into a scratch root and checks what a desktop reads there: the menu entry,
# the software-centre entry, the icons they name and the program they start, and the manual page;
# and the Debian package's copyright file (debian/copyright) against LICENSE.
# Usage: check-install.sh <build dir> <project version>
set -euo pipefail
build=$1
version=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

shopt -s nullglob
desktop_files=("$share"/applications/*.desktop)
metainfo_files=("$share"/metainfo/*.metainfo.xml)
[ ${#desktop_files[@]} -eq 1 ] || fail "expected one menu entry, found ${#desktop_files[@]}"
[ ${#metainfo_files[@]} -eq 1 ] || fail "expected one metainfo file, found ${#metainfo_files[@]}"

for desktop in "${desktop_files[@]}"; do
  # The validator exits 0 on warnings and hints; the entry is ours, so take any remark as a fault.
  remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $desktop"
  [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for file in "$share/icons/hicolor/32x32/apps/$icon.png" \
              "$share/icons/hicolor/scalable/apps/$icon.svg"; do
    [ -f "$file" ] || fail "the menu entry's icon is not installed as ${file#"$root"}"
  done
  command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/usr/games/$command" ] ||
    fail "the menu entry starts $command, which is not in /usr/games"
done

for metainfo in "${metainfo_files[@]}"; do
  # Pedantic hints are shown but only warnings and errors fail.
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate: $metainfo"
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "${metainfo#"$root"} has no release entry for version $version"
done
# The Debian package's copyright file: machine-readable, with the terms of LICENSE word for word
# in its Expat paragraph.
source=$(dirname "$0")/..
copyright=$source/debian/copyright
head -n 1 "$copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "debian/copyright does not name the copyright format"
grep -q '^Copyright: [0-9]' "$copyright" || fail "debian/copyright names no copyright holder"
# The stand-alone Expat paragraph, its continuation lines read back into plain text.
terms=$(awk 'previous == "" && /^License: Expat$/ { inside = 1; previous = $0; next }
             inside && /^ / { print ($0 == " ." ? "" : substr($0, 2)); next }
             { inside = 0; previous = $0 }' "$copyright")
licence=$(sed -n '/^Copyright (c)/,$p' "$source/LICENSE" | tail -n +3)
[ -n "$terms" ] && [ "$terms" = "$licence" ] ||
  fail "debian/copyright's Expat paragraph does not carry the terms of LICENSE"
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qxF "Copyright: $holder" "$copyright" || fail "debian/copyright does not name $holder"

# The manual page.
man=$share/man/man6/sudokuhjelp.6.gz
if [ -f "$man" ]; then
  warnings=$(zcat "$man" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 - 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "${man#"$root"}: $warnings"
else
  fail "no manual page installed as /usr/share/man/man6/sudokuhjelp.6.gz"
fi

# The whole tree: the software-centre entry must find the menu entry it launches.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

[ $failures -eq 0 ] || exit 1
echo "installed menu entry, software-centre entry and icons are valid"
