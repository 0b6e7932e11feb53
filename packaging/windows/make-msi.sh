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
# The same files make the same installer, byte for byte: its product and package codes are
# name-based UUIDs of the version and the files' contents, so that every build that differs still
# gets codes of its own; every time in it is SOURCE_DATE_EPOCH (the last commit's, as
# scripts/package.sh sets it), in UTC.
when=${SOURCE_DATE_EPOCH:-315532800}  # without it 1980-01-01, the earliest a cabinet can hold
touch -d "@$when" "$stage"/*
export TZ=UTC
contents=$(cd "$stage" && printf '%s\n' "$version" && sha256sum sudokuhjelp.exe LICENSE.txt \
  sudokuhjelp.ico sudokuhjelp.wxs)
code() {  # a UUID of version 5's form, from the SHA-1 of its purpose and the contents
  local hash
  hash=$(printf '%s\n%s' "$1" "$contents" | sha1sum | tr a-f A-F)
  echo "{${hash:0:8}-${hash:8:4}-5${hash:13:3}-8${hash:17:3}-${hash:20:12}}"
}
rm -f "$out"
(cd "$stage" && wixl -a x64 -D Version="$version" -D ProductCode="$(code product)" \
  -o "$out" sudokuhjelp.wxs)
# wixl 0.101 ignores IncludeMaximum: without it an installer of the installed version would go
# in beside it, as a second entry. The bounds become inclusive at both ends (256 + 512); the
# attributes are part of the table's key, so the table is written anew rather than updated.
msiinfo export "$out" Upgrade |
  sed 's/\t256\t\tOLDERFOUND\r$/\t768\t\tOLDERFOUND\r/' >"$stage/Upgrade.idt"
grep -q $'\t768\t\tOLDERFOUND\r' "$stage/Upgrade.idt" || { echo "$0: no upgrade row" >&2; exit 1; }
msibuild "$out" -i "$stage/Upgrade.idt"
# wixl takes the package code from chance and the summary's times from the clock.
"$(dirname "$0")/msi_summary.py" "$out" "$(code package)" "$when"
