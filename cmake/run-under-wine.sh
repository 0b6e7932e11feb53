#!/bin/sh
# Runs a cross-built Windows program under Wine on a virtual screen of its own: the emulator
# through which CTest runs the Windows tests (cmake/mingw-w64-x86_64.cmake names it).
# Usage: run-under-wine.sh program.exe [arguments...], with WINEPREFIX naming a prepared prefix.
set -eu
for tool in wine wineserver xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# The program's exit status is the run's; the screen goes only once the wine server, and with
# it every window of the program, is gone. The screen's number is the first free one from
# SUDOKU_FIRST_DISPLAY (99 by default): the test command gives its lanes numbers far apart, so that
# two lanes' screens never pick the same (xvfb-run tries the next if one is taken meanwhile).
exec xvfb-run -a -n "${SUDOKU_FIRST_DISPLAY:-99}" -s "-screen 0 1024x768x24" \
  sh -c 'wine "$@"; status=$?; wineserver --wait; exit $status' sh "$@"
