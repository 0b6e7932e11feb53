#!/usr/bin/env bash
# Renders each front-end in a dark and in a high-contrast colour scheme into docs/, as a user
# who chose that scheme sees it, with the README's givens and two fill steps:
#   docs/qt-breeze-dark.png, docs/qt-high-contrast.png   KDE colour schemes read from kdeglobals
#   docs/windows-high-contrast.png, docs/windows-dark.png   system colours in Wine's registry,
#                                                          with givens that take six steps
#   docs/windows-why-light.png, docs/windows-why-dark.png   Alt+H's bubble, in Wine's own colours
#                                                          and in dark ones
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
kde_scheme() {  # name, then window, button, view backgrounds, and the text colour
  mkdir -p "$work/$1"
  cat > "$work/$1/kdeglobals" <<KDE
[General]
ColorScheme=$1

[Colors:Window]
BackgroundNormal=$2
ForegroundNormal=$5

[Colors:Button]
BackgroundNormal=$3
ForegroundNormal=$5

[Colors:View]
BackgroundNormal=$4
ForegroundNormal=$5

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
KDE
}
kde_scheme BreezeDark 32,35,38 41,44,48 20,22,24 252,252,252
kde_scheme HighContrastBlack 0,0,0 0,0,0 0,0,0 255,255,255
for scheme in BreezeDark:qt-breeze-dark HighContrastBlack:qt-high-contrast; do
  XDG_CONFIG_HOME="$work/${scheme%%:*}" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
    KDE_FULL_SESSION=true QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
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
# Alt+H's bubble and the cells it names, in the light and the dark scheme.
for shot in light:windows-why-light dark:windows-why-dark; do
  tests/win32/test-colours.sh build/windows/tests/win32/test_window_win32_colours.exe \
    "${shot%%:*}" "$work/${shot##*:}.bmp" why
  /usr/bin/python3 tools/bmp_to_png.py "$work/${shot##*:}.bmp" "docs/${shot##*:}.png"
done
echo "wrote docs/qt-breeze-dark.png, docs/qt-high-contrast.png, docs/web-dark.png," \
  "docs/web-forced-colours.png, docs/windows-high-contrast.png, docs/windows-dark.png," \
  "docs/windows-why-light.png, docs/windows-why-dark.png"
