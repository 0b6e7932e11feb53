#!/usr/bin/env bash
# Renders the web page in headless Chromium into docs/web-phone.png (a phone, 390 x 844 CSS pixels
# at two device pixels to one), docs/web-phone-sideways.png (the phone held sideways, 844 x 390)
# docs/web-tablet.png (a tablet upright, 820 x 1180 at two to one), docs/web-tablet-sideways.png
# (the tablet sideways, 1180 x 820), docs/web-wide.png (1280 x 1024) and docs/web-zoom-400.png (a
# 1280 x 1024 window zoomed to 400 %: 320 x 256 CSS pixels, the whole page as it scrolls), with the
# README's givens; and docs/web-why.png and docs/web-why-dark.png (800 x 600, light and dark), an
# empty cell with two candidates asked why (Alt+H), its bubble open.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_web
givens=(0=3 4=1 7=5 9=6 14=1 17=4 20=6 22=2 27=5 30=4 33=3)
mkdir -p docs
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-phone.png 390 844 2 "${givens[@]}"
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-phone-sideways.png 844 390 2 \
  "${givens[@]}"
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-tablet.png 820 1180 2 \
  --touch "${givens[@]}"
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-tablet-sideways.png 1180 820 2 \
  --touch "${givens[@]}"
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-wide.png 1280 1024 1 "${givens[@]}"
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-zoom-400.png 320 256 4 --zoomed \
  "${givens[@]}"
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-why.png 800 600 1 "${givens[@]}" \
  why=12
/usr/bin/python3 tools/web_screenshot.py build/web/site docs/web-why-dark.png 800 600 1 \
  "${givens[@]}" why=12 prefers-color-scheme:dark
echo "wrote docs/web-phone.png, docs/web-phone-sideways.png, docs/web-tablet.png," \
  "docs/web-tablet-sideways.png, docs/web-wide.png, docs/web-zoom-400.png, docs/web-why.png and" \
  "docs/web-why-dark.png"
