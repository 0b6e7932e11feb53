#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: as built for
# development, and under AddressSanitizer with UndefinedBehaviorSanitizer. Fails on any failure,
# any sanitizer report, or a suite that ran no test. Then a short fuzzing of the puzzle logic, a
# soak of the Qt window with 10,000 random actions, the Windows program's tests under Wine and a
# soak of its window with as many, the web page's tests in headless Chromium, and its Lighthouse
# audit, which asserts nothing that a busy machine can change. Last, the packages that
# scripts/package.sh makes, built here and again from a clone at another path, which must give the
# very same bytes; lintian on the Debian package, failing on any error or warning; the packaged
# programs' hardening; and the Debian package's own tests (debian/tests) with autopkgtest, on it
# installed on this machine. At its end, passed or failed, a table of each step's wall time, the
# total and the load average.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
step "packages installed" scripts/install-deps.sh
# Every build dependency of the Debian package, and build-essential, is installed.
step "build dependencies" dpkg-checkbuilddeps
for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  step "$preset: build" cmake --build --preset "$preset"
  step "$preset: suite" ctest --preset "$preset"
done
step "fuzzing" scripts/fuzz.sh 30
step "soak: Qt window" scripts/soak.sh 10000
step "Windows" scripts/test-windows.sh
step "soak: Windows window" scripts/soak-windows.sh 10000
step "web" scripts/test-web.sh
step "Lighthouse" scripts/lighthouse.sh --runs 1  # the timed score once, as a figure
# The suites above ran every test the Debian package's build would run: it runs none here
# (scripts/test-debian-build.sh and a plain dpkg-buildpackage still do).
DEB_BUILD_OPTIONS=nocheck step "packages, built twice" scripts/check-reproducible.sh
changes=(build/debian/sudokuhjelp_*_amd64.changes)
step "lintian" lintian --fail-on error,warning --display-info "${changes[@]}"
step "hardening" scripts/check-hardening.sh
# The null runner: this machine is the test bed, where the package and the tests' dependencies are
# installed (as root). The tests come from the tree the package was built from. The test bed's own
# short commands (apt's) get ten minutes, not 100 s: at a load average of 36 one took longer.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
step "autopkgtest" "${as_root[@]}" autopkgtest --timeout-short=600 "${changes[@]}" build/debian/sudokuhjelp/ -- null
