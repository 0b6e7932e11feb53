#!/usr/bin/env bash
# The test command's runner, scripts/steps.sh, keeps its promises: a script that a step runs ends
# its lanes with it, prints their output and fails as they failed; Ctrl+C (SIGINT to the process
# group) ends every step and lane at every depth within seconds, the table marking them
# interrupted; a list of suites found empty fails. Usage: test_steps.sh STEPS_SH
set -uo pipefail
# Each case's script is a command of its own, with a table of its own, even where this test runs
# as a step of the test command.
unset STEPS_LOG STEPS_START STEPS_PARENT STEPS_CPU STEPS_DEPTH
steps=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/sudokuhjelp-runner.XXXXXX")
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# alive NAME: whether the process that wrote $work/NAME.pid still runs.
alive() { [ -s "$work/$1.pid" ] && kill -0 "$(cat "$work/$1.pid")" 2>/dev/null; }
# cleanup: ends what a failing runner left behind, by the ids the steps wrote.
cleanup() {
  local file
  for file in "$work"/*.pid; do
    [ -s "$file" ] && kill -KILL "$(cat "$file")" 2>/dev/null
  done
  rm -f "$work"/*.pid
}
trap 'cleanup; rm -rf "$work"' EXIT

echo "== a step fails inside a script whose lane runs"
"$here/nested.sh" "$steps" "$work" step-fails </dev/null >"$work/out" 2>&1
status=$?
sleep 0.3  # a lane left running would have written its id by now
cat "$work/out"
[ "$status" -ne 0 ] || fail "the command passed"
! alive lane || fail "the lane outlived the command"
grep -q "the lane ends" "$work/out" || fail "the lane's output was not printed whole"
grep -Eq '^  failing step +[0-9]+:[0-9]+ +[0-9]+%  FAILED$' "$work/out" ||
  fail "the failing step is not FAILED in the table"
grep -Eq '^  lane \(beside the next steps\) +[0-9]+:[0-9]+ +[0-9]+%  $' "$work/out" ||
  fail "the lane's row does not show it ended"
cleanup

echo "== a lane fails inside a script, never joined"
"$here/nested.sh" "$steps" "$work" lane-fails </dev/null >"$work/out" 2>&1
status=$?
cat "$work/out"
[ "$status" -ne 0 ] || fail "the command passed"
grep -q "the lane fails" "$work/out" || fail "the lane's output was not printed"
grep -Eq '^  lane \(beside the next steps\) +[0-9]+:[0-9]+ +[0-9]+%  FAILED$' "$work/out" ||
  fail "the lane is not FAILED in the table"
cleanup

echo "== Ctrl+C: SIGINT to the command's process group"
set -m  # the command in a process group of its own, as a shell runs it from a terminal
"$here/interrupt.sh" "$steps" "$work" </dev/null >"$work/out" 2>&1 &
command=$!
set +m
running() {
  [ -s "$work/outer-lane.pid" ] && [ -s "$work/inner-lane.pid" ] && [ -s "$work/inner-step.pid" ]
}
for _ in $(seq 300); do  # until each step runs: at most 30 s
  running && break
  sleep 0.1
done
running || fail "the steps did not all start within 30 s"
kill -INT -- "-$command"
started=$SECONDS
for _ in $(seq 150); do  # until the command ends: at most 15 s
  kill -0 "$command" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$command" 2>/dev/null; then
  fail "the command still runs 15 s after SIGINT"
  kill -KILL -- "-$command" 2>/dev/null
fi
wait "$command"
status=$?
echo "(ended in $((SECONDS - started)) s, status $status)"
cat "$work/out"
[ "$status" -eq 130 ] || fail "the command exited with $status, not 130"
for name in outer-lane inner-lane inner-step; do
  ! alive "$name" || fail "$name outlived the command"
done
for row in "outer lane (beside the next steps)" "inner script" \
  "  inner lane (beside the next steps)" "  inner step"; do
  pattern=$(sed 's/[()]/\\&/g' <<<"$row")
  grep -Eq "^$pattern +[0-9]+:[0-9]+ +([0-9]+%)?  interrupted\$" "$work/out" ||
    fail "\"$row\" is not marked interrupted in the table"
done
grep -Eq '^total +[0-9]+:[0-9]+ +[0-9]+%  interrupted$' "$work/out" ||
  fail "the total is not marked interrupted"
cleanup

echo "== a list of suites"
out=$("$here/empty-list.sh" "$steps" two 2>&1) || fail "a list of two failed: $out"
[ "$(grep -c '^suite ' <<<"$out")" -eq 2 ] || fail "a list of two did not run two steps: $out"
for case in "empty:the suites of none: none found" \
  "unlisted:the suites of a failing lister: could not be listed"; do
  out=$("$here/empty-list.sh" "$steps" "${case%%:*}" 2>&1) && fail "a list ${case%%:*} passed"
  echo "$out"
  grep -qF "${case#*:}" <<<"$out" || fail "a list ${case%%:*} did not say \"${case#*:}\""
done

[ "$failures" -eq 0 ] && echo "the runner keeps its promises"
exit $((failures > 0))
