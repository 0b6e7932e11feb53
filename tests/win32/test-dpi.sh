#!/usr/bin/env bash
# Runs the Windows window's resolution test at 96, 120, 144 and 192 dots per inch, each set as a
# user sets the display's scale (LogPixels, in the registry of a copy of the tests' Wine prefix)
# before the program starts.
# Usage: WINEPREFIX=<the tests' prefix> test-dpi.sh <test_window_win32_dpi.exe>
set -euo pipefail
: "${WINEPREFIX:?names the prefix of the Windows tests, which is copied}"
[ $# -eq 1 ] || { echo "usage: $0 EXE" >&2; exit 2; }
work=$(mktemp -d)
prefix=$work/prefix
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$WINEPREFIX" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
status=0
for dpi in 96 120 144 192; do
  echo "LogPixels $dpi"
  # The wine server reads the setting as it starts, so each resolution gets a server of its own.
  xvfb-run -a -n "${SUDOKU_FIRST_DISPLAY:-99}" -s "-screen 0 1600x1200x24" sh -c \
    'wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null &&
     wineserver --wait && wine "$2" "$1"; status=$?; wineserver --wait; exit $status' \
    sh "$dpi" "$1" || status=1
done
exit $status
