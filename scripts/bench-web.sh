#!/usr/bin/env bash
# Builds the web page and measures it in headless Chromium: its size gzip-compressed, its first
# complete paint wide and as a phone and a tablet show it upright and sideways, and the handler of one
# keystroke and of one tap on the digit pad, each with its DOM update; then the first complete
# paint and a keystroke in Firefox and WebKit beside Chromium, measured alike. Prints every figure
# beside its target; a figure over target fails nothing. Last, Lighthouse's timed performance score.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/install-npm.sh  # puppeteer-core, which drives Firefox
cmake --preset web >/dev/null
cmake --build --preset web --target sudokuhjelp_site
mkdir -p build/web/bench
/usr/bin/python3 bench/web/bench_web.py build/web/site build/web/bench/results.json
# Lighthouse's performance score, a timing: the median of five audits, with the load average.
scripts/lighthouse.sh
