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
# Exactly the lock file's packages, installed again only when the lock file has changed.
# (package.json pins third-party-web, which a dependency of Lighthouse asks for as "latest":
# without the pin a new release of it puts npm ci out of step with the lock file.)
if [ ! node_modules/.installed -nt package-lock.json ]; then
  npm ci --no-audit --no-fund
  touch node_modules/.installed
fi
exec /usr/bin/python3 tests/web/lighthouse.py build/web/site node_modules/.bin/lighthouse \
  build/web/lighthouse
