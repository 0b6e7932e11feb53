#!/usr/bin/env bash
# Installs what is missing, builds the web page and drives it in headless Chromium with seeded
# random user actions, checking every label after each batch. Prints the seed, and every 1,000
# actions the WebAssembly memory and the JavaScript heap in use; a failure prints the actions that
# led to it.
# Usage: scripts/soak-web.sh [ACTIONS] [SEED] [--in-page]   (default 10000 actions, a random seed)
# --in-page makes the actions from within the page, by the browser's editing commands, 50 in one
# round trip: about 15 times as fast, for a long run that watches the memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_site
seed=${2:-$RANDOM$RANDOM}
exec /usr/bin/python3 tests/web/soak_web.py build/web/site "${1:-10000}" "$seed" "${@:3}"
