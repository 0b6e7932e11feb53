#!/usr/bin/env bash
# Measures the memory each window holds around a clear: pastes 1,000,000 characters into five
# cells, presses "Puss ut", and prints the memory at start, at the peak and after the clear, for
# the Qt window offscreen, the Windows window under Wine, and the web page's WebAssembly memory
# in headless Chromium (which never shrinks: the page reuses it). Prints each figure beside its
# target; a figure over target fails nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target memory_after_clear_qt
cmake --preset windows >/dev/null
cmake --build --preset windows --target memory_after_clear_win32
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_web

echo "== the Qt window, offscreen"
QT_QPA_PLATFORM=offscreen build/bench/bench/memory_after_clear_qt

echo "== the Windows window under Wine"
export WINEPREFIX=$PWD/build/windows/wine-prefix  # the Windows tests' prefix
tests/win32/make-wine-prefix.sh
cmake/run-under-wine.sh build/windows/bench/win32/memory_after_clear_win32.exe

echo "== the web page in headless Chromium"
/usr/bin/python3 bench/web/memory_after_clear_web.py build/web/site
