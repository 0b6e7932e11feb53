#!/usr/bin/env bash
# Installs what is missing, then cross-builds the Windows program, one self-contained .exe.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target sudokuhjelp
echo "built build/windows/window/win32/sudokuhjelp.exe"
