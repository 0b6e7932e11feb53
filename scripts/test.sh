#!/usr/bin/env bash
# Installs what is missing, then builds the whole test suite under AddressSanitizer with
# UndefinedBehaviorSanitizer, and the packages that scripts/package.sh makes, with a short fuzzing
# of the puzzle logic beside them and the packages built again from a clone at another path,
# which must give the very same bytes. Then, beside the steps after it, the Windows program's
# tests under Wine and a soak of its window with 10,000 actions. Meanwhile: the ASan suite, side
# by side (failing on any failure, any sanitizer report, or a suite that ran no test); the two
# builds' packages compared byte for byte; lintian on the Debian package, failing on any error or
# warning; the packaged programs' hardening; the web page's tests in headless Chromium, Firefox
# and WebKit, two at a time. Last, Orca on the page, and beside it a soak of the Qt window with
# 10,000 random actions, the page's tests as an installed, offline site, its Lighthouse audit,
# which asserts nothing that a busy machine can change, and the Debian package's own tests
# (debian/tests) with autopkgtest, on it installed on this machine. Steps that mostly wait run beside steps that compute. At its end, passed,
# failed or interrupted (Ctrl+C ends every step), a table of each step's wall time and the cores'
# busy share, the total and the load average.
#
# scripts/test.sh --quick: the quick tier, to run while working: builds the development preset
# (incrementally) and runs its tests labelled "quick", side by side: the in-process suites (the
# logic, the behaviour, the kept board, keys, colours, layout and the window offscreen), the
# docs' check and the test command runner's.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
if [ "${1:-}" = --quick ]; then
  cmake --preset dev >/dev/null
  step "dev: build" cmake --build --preset dev
  step "dev: quick suites" ctest --preset quick -j "$(nproc)"
  exit
fi
# Steps cannot ask for a password (each runs in a process group of its own, off the terminal):
# where not root, sudo asks for it here, for the installs and autopkgtest.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
[ "${#as_root[@]}" -eq 0 ] || sudo -v
step "packages installed" scripts/install-deps.sh
# Every build dependency of the Debian package, and build-essential, is installed.
step "build dependencies" dpkg-checkbuilddeps
# The development build is the quick tier's: each of its suites runs here, under the sanitizers.
echo "== asan"
cmake --preset asan >/dev/null
step "asan: build" cmake --build --preset asan
# Beside the Debian build, whose own steps leave a core free now and then: the fuzzing, and the
# packages built again from a clone at another path, compared with these later. Without the
# tests: the ASan suite below runs every one of them (debian/rules runs them where a distribution
# builds the package).
step_beside "fuzzing" scripts/fuzz.sh 30
DEB_BUILD_OPTIONS=nocheck step_beside "packages, built elsewhere" \
  scripts/check-reproducible.sh --second
DEB_BUILD_OPTIONS=nocheck step "packages, built here" scripts/package.sh
step_join "fuzzing"
# Beside the steps that follow, which leave a core free as they wait on Orca, Wine or a browser:
# the Windows program's tests and soak under Wine (after the packages, which build in the same
# Windows build tree), on virtual screens numbered from 200, far from the others'.
SUDOKU_FIRST_DISPLAY=200 step_beside "Windows" scripts/test-windows.sh --soak 10000
# One job more than cores: Orca's suite, started first, mostly waits on its speech.
step "asan: suite" ctest --preset asan -j "$(($(nproc) + 1))"
step_join "packages, built elsewhere"
step "packages, compared" scripts/check-reproducible.sh --compare
changes=(build/debian/sudokuhjelp_*_amd64.changes)
step "lintian" lintian --fail-on error,warning --display-info "${changes[@]}"
step "hardening" scripts/check-hardening.sh
step "web" scripts/test-web.sh suites
# Orca on the page mostly waits on its speech: the soak of the Qt window, the site's suite and the
# last two steps run beside it.
step_beside "soak: Qt window" scripts/soak.sh 10000
step_beside "web: site" scripts/test-web.sh site
step_beside "Lighthouse" scripts/lighthouse.sh --runs 1  # the timed score once, as a figure
# The null runner: this machine is the test bed, where the package and the tests' dependencies are
# installed (as root). The tests come from the tree the package was built from. The test bed's own
# short commands (apt's) get ten minutes, not 100 s: at a load average of 36 one took longer.
[ "${#as_root[@]}" -eq 0 ] || sudo -v  # fresh for the next quarter of an hour
step_beside "autopkgtest" \
  "${as_root[@]}" autopkgtest --timeout-short=600 "${changes[@]}" build/debian/sudokuhjelp/ -- null
step "web: Orca" scripts/test-web.sh orca
step_join "soak: Qt window"
step_join "web: site"
step_join "Lighthouse"
step_join "autopkgtest"
step_join "Windows"
