#!/usr/bin/env bash
# Cross-builds the Windows program and its tests, and runs them with CTest: the check that the
# program needs no DLL beside it, then the tests under Wine on a virtual screen (the Wine prefix
# is made on the first run and kept). Fails on any failure or on a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
scripts/install-deps.sh
cmake --preset windows >/dev/null
step "Windows: build" cmake --build --preset windows
step "Windows: suite" ctest --preset windows
