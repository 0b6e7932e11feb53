#!/usr/bin/env bash
# Runs the Windows window's colours test in a copy of the tests' Wine prefix whose registry holds
# Windows' high-contrast black system colours, as a user who chose that scheme has them; or, given
# a scheme and a file, writes the window's picture in that scheme (with "why": of Alt+H's bubble).
# Usage: WINEPREFIX=<the tests' prefix> test-colours.sh <test_window_win32_colours.exe>
#                                               [high-contrast-black|dark|light PICTURE.bmp [why]]
set -euo pipefail
: "${WINEPREFIX:?names the prefix of the Windows tests, which is copied}"
[ $# -eq 1 ] || [ $# -eq 3 ] || [ $# -eq 4 ] ||
  { echo "usage: $0 EXE [SCHEME PICTURE.bmp [why]]" >&2; exit 2; }
scheme=${2:-high-contrast-black}
picture=""
# Wine's drive Z: is the root of the file system.
[ -n "${3:-}" ] && picture="Z:$(realpath -m "$3" | tr / '\\')"
what=${4:-}
work=$(mktemp -d)
prefix=$work/prefix
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$WINEPREFIX" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Face, face text, window, window text, 3-D light: Windows' high contrast black, or KDE Breeze
# Dark's colours as a user sets them in the control panel; light leaves Wine's own.
case $scheme in
  light) set -- "$1" ;;
  high-contrast-black) set -- "$1" "0 0 0" "255 255 255" "0 0 0" "255 255 255" "255 255 255" ;;
  dark) set -- "$1" "41 44 48" "252 252 252" "20 22 24" "252 252 252" "49 53 58" ;;
  *) echo "$0: no scheme $scheme" >&2; exit 2 ;;
esac
echo REGEDIT4 > "$work/colours.reg"
if [ $# -gt 1 ]; then cat > "$work/colours.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Control Panel\\Colors]
"ButtonFace"="$2"
"ButtonText"="$3"
"Window"="$4"
"WindowText"="$5"
"ButtonLight"="$6"
"ButtonHilight"="$6"
"ButtonShadow"="128 128 128"
"GrayText"="0 255 0"
"Hilight"="26 235 255"
"HilightText"="0 0 0"
"Menu"="$2"
"MenuText"="$3"
"WindowFrame"="$5"
"InfoWindow"="$4"
"InfoText"="$5"
REG
fi
xvfb-run -a -n "${SUDOKU_FIRST_DISPLAY:-99}" -s "-screen 0 1024x768x24" sh -c \
  'wine regedit /S "$1" && wineserver --wait && wine "$2" ${3:+"$3"} ${4:+"$4"}; status=$?; wineserver --wait; exit $status' \
  sh "$work/colours.reg" "$1" "$picture" "$what"
