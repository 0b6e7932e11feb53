#!/usr/bin/env bash
# Renders each front-end in a dark and in a high-contrast colour scheme into docs/, as a user
# who chose that scheme sees it, with the README's givens and two fill steps:
#   docs/qt-breeze-dark.png, docs/qt-high-contrast.png   KDE colour schemes read from kdeglobals
#   docs/windows-high-contrast.png, docs/windows-dark.png   system colours in Wine's registry,
#                                                          with givens that take six steps
#   docs/web-dark.png, docs/web-forced-colours.png        Chromium's dark scheme, forced colours
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
givens=(0=3 4=1 7=5 9=6 14=1 17=4 20=6 22=2 27=5 30=4 33=3)
mkdir -p docs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Qt: KDE's colour scheme as Qt's own KDE platform theme reads it, on a real X screen.
cmake --preset release >/dev/null
cmake --build --preset release --target screenshot
. scripts/kde-colour-scheme.sh
kde_breeze_dark "$work/BreezeDark"
kde_high_contrast_black "$work/HighContrastBlack"
for scheme in BreezeDark:qt-breeze-dark HighContrastBlack:qt-high-contrast; do
  kde_session "$work/${scheme%%:*}" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    build/release/tools/screenshot "docs/${scheme##*:}.png" "${givens[@]}" fill fill
done

# The web page in headless Chromium.
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_web
for shot in prefers-color-scheme:dark:web-dark forced-colors:active:web-forced-colours; do
  /usr/bin/python3 tools/web_screenshot.py build/web/site "docs/${shot##*:}.png" 800 600 1 \
    "${givens[@]}" fill fill "${shot%:*}"
done
# The Windows window under Wine, in a copy of the tests' prefix with the scheme in its registry.
cmake --preset windows >/dev/null
cmake --build --preset windows --target test_window_win32_colours
export WINEPREFIX=$PWD/build/windows/wine-prefix
tests/win32/make-wine-prefix.sh
for shot in high-contrast-black:windows-high-contrast dark:windows-dark; do
  tests/win32/test-colours.sh build/windows/tests/win32/test_window_win32_colours.exe \
    "${shot%%:*}" "$work/${shot##*:}.bmp"
  /usr/bin/python3 tools/bmp_to_png.py "$work/${shot##*:}.bmp" "docs/${shot##*:}.png"
done
echo "wrote docs/qt-breeze-dark.png, docs/qt-high-contrast.png, docs/web-dark.png," \
  "docs/web-forced-colours.png, docs/windows-high-contrast.png, docs/windows-dark.png"
