#!/usr/bin/env bash
# Soaks the Windows window under Wine on a virtual screen: ACTIONS (default 10000) seeded random
# actions of the same user as scripts/soak.sh gives the Qt window, each checked, and the whole
# display against the model every 250. Prints the action count, the time and the memory at start
# and end. Fails on any mismatch, memory that "Puss ut" does not bring back near the start, or a
# hang. SEED (default 1) picks another run.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-10000}
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target soak_window_win32

export WINEPREFIX=$PWD/build/windows/wine-prefix  # the Windows tests' prefix
tests/win32/make-wine-prefix.sh

echo "== soaking the Windows window under Wine with $actions actions"
status=0
timeout $((600 + actions / 10)) cmake/run-under-wine.sh \
  build/windows/tests/soak/soak_window_win32.exe "$actions" --seed "${SEED:-1}" || status=$?
if [ "$status" -eq 124 ]; then
  echo "the soak did not finish in time" >&2
  wineserver --kill || true
fi
exit "$status"
