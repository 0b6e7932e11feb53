#!/usr/bin/env bash
# Runs the Windows window's colours test in a copy of the tests' Wine prefix whose registry holds
# Windows' high-contrast black system colours, as a user who chose that scheme has them.
# Usage: WINEPREFIX=<the tests' prefix> test-colours.sh <test_window_win32_colours.exe>
set -euo pipefail
: "${WINEPREFIX:?names the prefix of the Windows tests, which is copied}"
[ $# -eq 1 ] || { echo "usage: $0 test_window_win32_colours.exe" >&2; exit 2; }
work=$(mktemp -d)
prefix=$work/prefix
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$WINEPREFIX" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cat > "$work/high-contrast-black.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Control Panel\Colors]
"ButtonFace"="0 0 0"
"ButtonText"="255 255 255"
"Window"="0 0 0"
"WindowText"="255 255 255"
"ButtonLight"="255 255 255"
"ButtonHilight"="255 255 255"
"ButtonShadow"="128 128 128"
"ButtonDkShadow"="255 255 255"
"GrayText"="0 255 0"
"Hilight"="26 235 255"
"HilightText"="0 0 0"
"Menu"="0 0 0"
"MenuText"="255 255 255"
"WindowFrame"="255 255 255"
"InfoWindow"="0 0 0"
"InfoText"="255 255 255"
REG
xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
  'wine regedit /S "$1" && wineserver --wait && wine "$2"; status=$?; wineserver --wait; exit $status' \
  sh "$work/high-contrast-black.reg" "$1"
