#!/usr/bin/env bash
# Builds the Windows installer (sudokuhjelp.wxs) with wixl, for 64-bit Windows.
# Usage: make-msi.sh <version> <program.exe> <licence> <icon.ico> <out.msi>
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: $0 version program.exe licence icon.ico out.msi" >&2; exit 2; }
version=$1
wxs=$(realpath "$(dirname "$0")/sudokuhjelp.wxs")
out=$(realpath -m "$5")

# wixl finds the files by relative names only: gather them under the names the source uses.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$2" "$stage/sudokuhjelp.exe"
cp "$3" "$stage/LICENSE.txt"
cp "$4" "$stage/sudokuhjelp.ico"
cp "$wxs" "$stage/"
rm -f "$out"
(cd "$stage" && wixl -a x64 -D Version="$version" -o "$out" sudokuhjelp.wxs)
# wixl 0.101 ignores IncludeMaximum: without it an installer of the installed version would go
# in beside it, as a second entry. The bounds become inclusive at both ends (256 + 512); the
# attributes are part of the table's key, so the table is written anew rather than updated.
msiinfo export "$out" Upgrade |
  sed 's/\t256\t\tOLDERFOUND\r$/\t768\t\tOLDERFOUND\r/' >"$stage/Upgrade.idt"
grep -q $'\t768\t\tOLDERFOUND\r' "$stage/Upgrade.idt" || { echo "$0: no upgrade row" >&2; exit 1; }
msibuild "$out" -i "$stage/Upgrade.idt"
