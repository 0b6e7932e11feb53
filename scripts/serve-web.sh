#!/usr/bin/env bash
# Installs what is missing, builds the web page and serves it on the loopback only; open the
# address it prints. Ctrl+C stops it.
# Usage: scripts/serve-web.sh [port]   (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_site
echo "The window is at http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build/web/site "$port"
