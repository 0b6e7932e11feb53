#!/usr/bin/env bash
# Cross-builds the Windows program and its tests, and runs them with CTest: the check that the
# program needs no DLL beside it, then the tests under Wine on a virtual screen (the Wine prefix
# is made on the first run and kept). Fails on any failure or on a hang.
# Usage: scripts/test-windows.sh [--soak ACTIONS]
#   --soak ACTIONS: then soaks the window with ACTIONS random actions (scripts/soak-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
scripts/install-deps.sh
cmake --preset windows >/dev/null
step "Windows: build" cmake --build --preset windows
step "Windows: suite" ctest --preset windows
if [ "${1:-}" = --soak ]; then
  step "Windows: soak" scripts/soak-windows.sh "${2:?--soak takes a count of actions}"
fi
