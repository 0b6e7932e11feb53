#!/usr/bin/env bash
# Installs the npm packages of package-lock.json, exactly, where the lock file has changed since
# the last install: Lighthouse (scripts/lighthouse.sh) and puppeteer-core, which drives Firefox in
# the web page's tests. Nothing installed here downloads a browser: puppeteer-core drives
# Debian's firefox-esr.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lighthouse is pinned at 12.2.3: later 12.x releases depend on a package that asks for others
# as "latest", a dist tag that Debian 12's npm 9 cannot read from a lock file ("Invalid
# comparator: latest"), and a newer npm resolves anew whenever the tag moves. puppeteer-core is
# pinned at the version Lighthouse brings, so that one copy serves both.
if grep -q '"latest"' package-lock.json; then
  echo "package-lock.json asks for a package as \"latest\": Debian 12's npm cannot install it" >&2
  exit 1
fi
if [ ! node_modules/.installed -nt package-lock.json ]; then
  npm ci --no-audit --no-fund
  touch node_modules/.installed
fi
