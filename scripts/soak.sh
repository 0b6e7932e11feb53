#!/usr/bin/env bash
# Soaks the Qt window: ACTIONS (default 100000) seeded random actions of a user on the real window,
# offscreen, in one process under AddressSanitizer and UndefinedBehaviorSanitizer, each checked,
# and the whole display against a model of the display rules every 250. Prints the action count,
# the time and the memory at start, every 10,000 actions at most, and at end. Fails on any
# mismatch, sanitizer report, leak, memory that "Puss ut" does not bring back near the start, or a
# heap after "Puss ut" that climbs over the run's second half. SEED (default 1) picks another run.
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-100000}
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target soak_window_qt

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
echo "== soaking the Qt window with $actions actions"
build/asan/tests/soak/soak_window_qt "$actions" --seed "${SEED:-1}"
