#!/usr/bin/env bash
# A script that runs a step for each suite of a list. Usage: empty-list.sh STEPS_SH CASE, where
# CASE is the list: "two" (two suites), "empty" (found empty) or "unlisted" (its lister fails).
set -euo pipefail
steps=$1
# shellcheck source=../../scripts/steps.sh
. "$steps"
case $2 in
  two) suites=$(steps_list "the suites of two" printf 'one\ntwo\n') ;;
  empty) suites=$(steps_list "the suites of none" printf '') ;;
  unlisted) suites=$(steps_list "the suites of a failing lister" sh -c 'echo one; exit 1') ;;
esac
for suite in $suites; do
  step "suite $suite" true
done
