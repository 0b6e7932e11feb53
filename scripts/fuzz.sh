#!/usr/bin/env bash
# Fuzzes the puzzle logic for SECONDS (default 60) with libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from the seed boards in fuzz/corpus. Fails on any finding:
# a crash, a sanitizer report, a wrong candidate or fill-in, a leak, or an input slower than 10 s.
# The input that found it is kept in build/fuzz/findings; `build/fuzz/fuzz/fuzz_candidates FILE`
# runs it again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/steps.sh
seconds=${1:-60}
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
step "fuzz: build" cmake --build --preset fuzz --target fuzz_candidates

# The boards the fuzzer finds interesting gather in build/fuzz/corpus and carry over to the next
# run here; the seeds in fuzz/corpus are only read.
mkdir -p build/fuzz/corpus build/fuzz/findings
echo "== fuzzing the puzzle logic for $seconds s"
step "fuzz: $seconds s" build/fuzz/fuzz/fuzz_candidates -max_total_time="$seconds" -timeout=10 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ \
  build/fuzz/corpus fuzz/corpus 2>&1 |
  sed -e '/^#[0-9]*\s*\(NEW\|REDUCE\)/d' -e '/Recommended dictionary/,/End of recommended dictionary/d'
