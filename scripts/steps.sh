# Times the steps of a script and prints their table at its end, failed or not. Sourced:
#   . scripts/steps.sh
#   step "dev: build" cmake --build --preset dev
# Each step runs its command; the table, printed when the script exits, has each step's wall time
# (a failed one marked FAILED, the table stopping there), the total and the load average. A script
# that a timed step runs may source this too: its steps join the outer table, indented under the
# step that ran them, and the outer script prints it.
# shellcheck shell=bash

if [ -z "${STEPS_LOG:-}" ]; then
  STEPS_LOG=$(mktemp "${TMPDIR:-/tmp}/sudokuhjelp-steps.XXXXXX")
  STEPS_START=$(date +%s)
  STEPS_DEPTH=0
  export STEPS_LOG STEPS_START STEPS_DEPTH
  steps_table() {
    local status=$?
    local end
    end=$(date +%s)
    echo
    echo "== time of each step"
    awk -F'\t' '{ printf "%s%-*s %5d:%02d  %s\n", substr("        ", 1, 2 * $1), 44 - 2 * $1, $2,
                   $3 / 60, $3 % 60, $4 }' "$STEPS_LOG"
    printf '%-44s %5d:%02d  %s\n' "total" $(((end - STEPS_START) / 60)) $(((end - STEPS_START) % 60)) \
      "$([ "$status" -eq 0 ] && echo passed || echo FAILED)"
    echo "load average (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg), on $(nproc) cores"
    rm -f "$STEPS_LOG"
    return "$status"
  }
  trap steps_table EXIT
fi

# step NAME COMMAND...: runs COMMAND as one timed step; fails as it fails.
step() {
  local name=$1 start status=0 line
  shift
  start=$(date +%s)
  # The step's own row comes before its inner steps: its place is kept and its time filled in.
  line=$(($(wc -l <"$STEPS_LOG") + 1))
  printf '%d\t%s\t0\trunning\n' "$STEPS_DEPTH" "$name" >>"$STEPS_LOG"
  STEPS_DEPTH=$((STEPS_DEPTH + 1)) "$@" || status=$?
  sed -i "${line}s/\t0\trunning\$/\t$(($(date +%s) - start))\t$([ "$status" -eq 0 ] || echo FAILED)/" \
    "$STEPS_LOG"
  return "$status"
}
