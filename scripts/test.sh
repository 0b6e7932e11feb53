#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: as built for
# development, and under AddressSanitizer with UndefinedBehaviorSanitizer. Fails on any failure,
# any sanitizer report, or a suite that ran no test. Then a short fuzzing of the puzzle logic, a
# soak of the Qt window with 10,000 random actions, the Windows program's tests under Wine and a
# soak of its window with as many, the web page's tests in headless Chromium, and its Lighthouse
# audit, which asserts nothing that a busy machine can change. Last, lintian on the Debian package that scripts/package.sh makes, failing on any error
# or warning; the packaged programs' hardening; and a second build of the packages from a clone
# at another path, which must give the very same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
scripts/fuzz.sh 30
scripts/soak.sh 10000
scripts/test-windows.sh
scripts/soak-windows.sh 10000
scripts/test-web.sh
scripts/lighthouse.sh --runs 1  # the timed score once, as a figure
debs=$(scripts/package.sh | grep '\.deb$')
lintian --fail-on error,warning --display-info $debs
scripts/check-hardening.sh
scripts/check-reproducible.sh
