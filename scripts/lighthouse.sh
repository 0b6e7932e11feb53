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
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_site
# Exactly the lock file's packages, installed again only when the lock file has changed.
# Lighthouse is pinned at 12.2.3: later 12.x releases depend on a package that asks for others
# as "latest", a dist tag that Debian 12's npm 9 cannot read from a lock file ("Invalid
# comparator: latest"), and a newer npm resolves anew whenever the tag moves.
if grep -q '"latest"' package-lock.json; then
  echo "package-lock.json asks for a package as \"latest\": Debian 12's npm cannot install it" >&2
  exit 1
fi
if [ ! node_modules/.installed -nt package-lock.json ]; then
  npm ci --no-audit --no-fund
  touch node_modules/.installed
fi
exec /usr/bin/python3 tests/web/lighthouse.py "$@" build/web/site node_modules/.bin/lighthouse \
  build/web/lighthouse
