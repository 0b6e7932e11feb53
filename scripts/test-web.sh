#!/usr/bin/env bash
# Installs what is missing, builds the web page and runs its tests in headless Chromium: the
# window's tests and a short soak of random user actions. Fails on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web
