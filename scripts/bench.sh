#!/usr/bin/env bash
# Builds the benchmarks (release, assertions on) and runs them all: the candidate computation,
# the window's handlers offscreen, the program's start-up against a bare Qt program under a
# virtual X server, and a keystroke from the key to the screen against the peers installed
# (bench/key_latency.sh); then a keystroke in the Windows window under Wine, and the web page in
# headless Chromium (scripts/bench-web.sh). Prints every figure beside its target; a figure over
# target fails nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench

bin=build/bench/bench
out=build/bench/results
mkdir -p "$out"
# Five runs of each; the figure is their median.
runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

echo "== candidate computation"
"$bin/bench_candidates" "${runs[@]}" \
  --benchmark_out="$out/candidates.json" --benchmark_out_format=json
echo "== the window, offscreen"
"$bin/bench_window" "${runs[@]}" --benchmark_out="$out/window.json" --benchmark_out_format=json

echo "== start-up under xvfb: the program against a bare Qt window with as many controls"
QT_QPA_PLATFORM=offscreen "$bin/startup_program" --count | sed 's/^/program: /'
QT_QPA_PLATFORM=offscreen "$bin/startup_bare" --count | sed 's/^/bare:    /'
xvfb-run -a hyperfine --warmup 3 --min-runs 50 -N --export-json "$out/startup.json" \
  "$bin/startup_bare" "$bin/startup_program"

# Targets in microseconds, by benchmark; the window's figures are medians of single events.
declare -A target=(
  [ComputeCandidates/empty_board]=1
  [ComputeCandidates/typical_board]=1
  [ComputeCandidates/one_cell_1000000_chars]=3000
  [ComputeCandidates/every_cell_10000_chars]=3000
  [Keystroke/typical_board/manual_time]=20
  [Keystroke/neighbour_100000_chars/manual_time]=500
  [BehaviourKeystroke/manual_time]=2
  [FillInStep/manual_time]=50
)
echo
echo "== figures (median of 5 runs; the window's: median keystroke or step within a run)"
printf '%-46s %12s %12s\n' benchmark measured target
for file in "$out/candidates.json" "$out/window.json"; do
  jq -r '.benchmarks[] | select(.aggregate_name == "median")
         | [.run_name, (.median_us // (.real_time * ({"ns": 0.001, "us": 1, "ms": 1000}[.time_unit])))]
         | @tsv' "$file" |
    while IFS=$'\t' read -r name micros; do
      printf '%-46s %9.3f us %9s us\n' "$name" "$micros" "${target[$name]:-?}"
    done
done
jq -r '.benchmarks[] | select(.aggregate_name == "median" and .allocations != null)
       | "\(.run_name): \(.allocations) heap allocations for each keystroke"' "$out/window.json"
# Wall time waits on the X server and on whatever else the machine runs; the processor time the
# process itself spent is steadier, so both are shown.
jq -r 'def ms: . * 1000 | round; def ratio: . * 100 | round / 100;
       .results | (.[0]) as $bare | (.[1]) as $program
       | "startup median wall: bare \($bare.median | ms) ms, program \($program.median | ms) ms",
         "startup mean cpu (user+sys): bare \($bare.user + $bare.system | ms) ms, program \($program.user + $program.system | ms) ms",
         "startup ratio program/bare: \($program.median / $bare.median | ratio) wall (target at most 1.2), \(($program.user + $program.system) / ($bare.user + $bare.system) | ratio) cpu"' \
  "$out/startup.json"

echo
echo "== a keystroke from the key to the screen, under xvfb: the window against its peers"
# Solo (sgt-puzzles) and GNOME Sudoku run beside it where installed; the target is below Solo.
bench/key_latency.sh "$bin/keylat" build/bench/window/qt/sudokuhjelp

echo
echo "== a keystroke in the Windows window, under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows --target bench_keystroke_win32
export WINEPREFIX=$PWD/build/windows/wine-prefix  # the Windows tests' prefix
tests/win32/make-wine-prefix.sh
cmake/run-under-wine.sh build/windows/bench/win32/bench_keystroke_win32.exe

echo
scripts/bench-web.sh
