#!/usr/bin/env bash
# Installs what is missing, builds the web page and audits it with Lighthouse (from npm, its
# version pinned in package.json and package-lock.json) in Debian's headless Chromium, on the
# mobile and the desktop presets. Fails if accessibility, best practices or SEO score under 100,
# or if a performance audit that times nothing finds fault (render-blocking resources, unused or
# unminified code, byte weight, ...). The timed performance score is printed, the median of five
# runs with the load average (or: --runs N), and fails nothing. The reports are in
# build/web/lighthouse/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# One build of build/web at a time (flock): Orca's tests on the page may build it beside.
mkdir -p build
flock build/web.lock sh -c \
  'cmake --preset web >/dev/null && cmake --build --preset web --target sudokuhjelp_site'
scripts/install-npm.sh  # Lighthouse, pinned exactly
exec /usr/bin/python3 tests/web/lighthouse.py "$@" build/web/site node_modules/.bin/lighthouse \
  build/web/lighthouse
