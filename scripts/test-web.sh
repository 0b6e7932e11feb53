#!/usr/bin/env bash
# Installs what is missing, builds the web page and runs its tests, two at a time: the window's
# tests and a short soak of random user actions in headless Chromium, the page's cases in Chromium,
# Firefox and WebKit; then Orca on it. Fails on any failure.
# Usage: scripts/test-web.sh [suites | site | orca]: only the suites but the site's, only the
# site's (its service worker, offline use and installability), or only Orca. The test command runs
# the site's suite and Orca's last, beside steps that keep the cores busy as Orca waits on its
# speech.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
part=${1:-all}
case "$part" in
  all | suites | site | orca) ;;
  *) echo "usage: $0 [suites | site | orca]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/install-npm.sh  # puppeteer-core, which drives Firefox
# One build of build/web at a time (flock): the test command's Lighthouse, beside, builds it too.
mkdir -p build
step "web: build" flock build/web.lock \
  sh -c 'cmake --preset web >/dev/null && cmake --build --preset web'
# The suites of the web build but web_window, the site's and Orca's, by name.
web_suites() {
  ctest --preset web -N -E 'orca|^web_window$|^web_site$' | sed -n 's/^ *Test *#[0-9]*: //p'
}
if [ "$part" = all ] || [ "$part" = suites ]; then
  # Two at a time, as the browsers mostly wait: the window's suite, the longest, beside the
  # others, which run one after another.
  step_beside "web: web_window" ctest --preset web -R '^web_window$'
  suites=$(steps_list "the web suites but web_window, the site's and Orca's" web_suites)
  for suite in $suites; do
    step "web: $suite" ctest --preset web -R "^$suite\$"
  done
  step_join "web: web_window"
fi
if [ "$part" = all ] || [ "$part" = site ]; then
  step "web: web_site" ctest --preset web -R '^web_site$'
fi
[ "$part" = all ] || [ "$part" = orca ] || exit 0
# What Orca says depends on the timing of two browsers' events on a shared machine: once in about
# ten runs Orca in Firefox reads a cell reached by an arrow by its text alone. A failing Orca test
# runs once more; two failures fail the suite.
step "web: Orca" ctest --preset web -R orca --repeat until-pass:2
