#!/usr/bin/env bash
# Installs what is missing, builds the web page and audits it with Lighthouse (from npm, its
# version pinned in package.json and package-lock.json) in Debian's headless Chromium, on the
# mobile and the desktop presets. Fails if any category scores under 100; the reports are in
# build/web/lighthouse/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_site
scripts/install-npm.sh  # Lighthouse, pinned exactly
exec /usr/bin/python3 tests/web/lighthouse.py build/web/site node_modules/.bin/lighthouse \
  build/web/lighthouse
