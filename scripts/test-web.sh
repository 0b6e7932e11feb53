#!/usr/bin/env bash
# Installs what is missing, builds the web page and runs its tests, two at a time: the window's
# tests and a short soak of random user actions in headless Chromium, the page's cases in Chromium,
# Firefox and WebKit; then Orca on it. Fails on any failure.
# Usage: scripts/test-web.sh [suites | orca]: only the suites, or only Orca (the test command runs
# Orca on its own, beside steps that keep the cores busy as Orca waits on its speech).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
part=${1:-all}
case "$part" in
  all | suites | orca) ;;
  *) echo "usage: $0 [suites | orca]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/install-npm.sh  # puppeteer-core, which drives Firefox
# One build of build/web at a time (flock): the test command's Lighthouse, beside, builds it too.
mkdir -p build
step "web: build" flock build/web.lock \
  sh -c 'cmake --preset web >/dev/null && cmake --build --preset web'
# The suites of the web build but web_window and Orca's, by name.
web_suites() {
  ctest --preset web -N -E 'orca|^web_window$' | sed -n 's/^ *Test *#[0-9]*: //p'
}
if [ "$part" != orca ]; then
  # Two at a time, as the browsers mostly wait: the window's suite, the longest, beside the
  # others, which run one after another.
  step_beside "web: web_window" ctest --preset web -R '^web_window$'
  suites=$(steps_list "the web suites but web_window and Orca's" web_suites)
  for suite in $suites; do
    step "web: $suite" ctest --preset web -R "^$suite\$"
  done
  step_join "web: web_window"
fi
[ "$part" != suites ] || exit 0
# What Orca says depends on the timing of two browsers' events on a shared machine: once in about
# ten runs Orca in Firefox reads a cell reached by an arrow by its text alone. A failing Orca test
# runs once more; two failures fail the suite.
step "web: Orca" ctest --preset web -R orca --repeat until-pass:2
