#!/usr/bin/env bash
# Renders the window offscreen into docs/screenshot.png, with a few givens typed in, and the same
# at a display scale of 150 % on a virtual X screen into docs/qt-scale-150.png; and, on a virtual
# X screen, asked "Hvorfor?" (Alt+H) in row 1, column 3 into docs/why-light.png (the dark one:
# scripts/screenshot-schemes.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target screenshot
mkdir -p docs
givens=(0=3 4=1 7=5 9=6 14=1 17=4 20=6 22=2 27=5 30=4 33=3)
QT_QPA_PLATFORM=offscreen build/release/tools/screenshot docs/screenshot.png "${givens[@]}"
echo "wrote docs/screenshot.png"
xvfb-run -a -s "-screen 0 1140x780x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 \
  NO_AT_BRIDGE=1 build/release/tools/screenshot docs/qt-scale-150.png "${givens[@]}"
echo "wrote docs/qt-scale-150.png"
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 \
  build/release/tools/screenshot docs/why-light.png "${givens[@]}" why=2
echo "wrote docs/why-light.png"
