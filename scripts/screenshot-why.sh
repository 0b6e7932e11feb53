#!/usr/bin/env bash
# Renders the Qt window asked "Hvorfor?" (Alt+H) in an empty cell, with the README's givens, as a
# user sees it on an X screen: in the light scheme into docs/why-light.png and in KDE's Breeze Dark
# into docs/why-dark.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target screenshot
givens=(0=3 4=1 7=5 9=6 14=1 17=4 20=6 22=2 27=5 30=4 33=3)
asked=why=2  # row 1, column 3: candidates 2 and 4, the others in its row, column and box
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/kde-colour-scheme.sh
kde_breeze_dark "$work/dark"
shoot() {  # the picture, then what runs the screenshot (in a colour scheme), if anything
  local picture=$1
  shift
  "$@" env QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1024x768x24" \
    build/release/tools/screenshot "$picture" "${givens[@]}" "$asked"
  echo "wrote $picture"
}
mkdir -p docs
shoot docs/why-light.png  # Qt's own light palette
shoot docs/why-dark.png kde_session "$work/dark"
