#!/usr/bin/env bash
# Renders the window offscreen into docs/screenshot.png, with a few givens typed in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target screenshot
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/release/tools/screenshot docs/screenshot.png \
  0=3 4=1 7=5 9=6 14=1 17=4 20=6 22=2 27=5 30=4 33=3
echo "wrote docs/screenshot.png"
