# Times the steps of a script and prints their table at its end, failed or not. Sourced:
#   . scripts/steps.sh
#   step "dev: build" cmake --build --preset dev
#   step_beside "packages" scripts/check-reproducible.sh   # runs on beside the next steps
#   ...
#   step_join "packages"                                    # waits for it; fails as it failed
# The table, printed when the script exits, has each step's wall time (a failed one marked FAILED,
# the table stopping there), how busy the machine's cores were meanwhile (all of them, whatever
# ran: a step at 100 % gains nothing from running beside another), the total and the load
# average. A script that a timed step runs may source this too: its steps join the outer table,
# indented under the step that ran them, and the outer script prints it.
# shellcheck shell=bash

# steps_cpu: the cores' busy and total clock ticks since boot, from /proc/stat's first line.
steps_cpu() {
  local _ user nice system idle iowait irq softirq steal
  read -r _ user nice system idle iowait irq softirq steal _ </proc/stat
  echo "$((user + nice + system + irq + softirq + steal)) $((user + nice + system + idle + iowait + irq + softirq + steal))"
}

# steps_busy "BUSY TOTAL": the share of the cores busy since that reading of steps_cpu, as "87%".
steps_busy() {
  local busy0 total0 busy1 total1
  read -r busy0 total0 <<<"$1"
  read -r busy1 total1 <<<"$(steps_cpu)"
  echo "$((100 * (busy1 - busy0) / (total1 - total0 > 0 ? total1 - total0 : 1)))%"
}

if [ -z "${STEPS_LOG:-}" ]; then
  STEPS_LOG=$(mktemp "${TMPDIR:-/tmp}/sudokuhjelp-steps.XXXXXX")
  STEPS_START=$(date +%s)
  STEPS_PARENT=-
  STEPS_CPU=$(steps_cpu)
  export STEPS_LOG STEPS_START STEPS_PARENT STEPS_CPU
  steps_table() {
    local status=$?
    local end name
    # A step beside the failed one runs to its end, so that its output is whole.
    for name in "${!steps_beside[@]}"; do step_join "$name" || true; done
    end=$(date +%s)
    echo
    echo "== time of each step (wall time; the cores' busy share meanwhile)"
    # Each step wrote a line when it started (start, its id, its parent's and its name) and one
    # when it ended (end, its id, seconds, status and the cores' busy share): one row per step,
    # under the step that ran it, in the order they started.
    awk -F'\t' '
      $1 == "start" { kids[$3] = kids[$3] " " $2; name[$2] = $4 }
      $1 == "end" { seconds[$2] = $3; status[$2] = $4; busy[$2] = $5 }
      function rows(parent, depth,   n, list, i, id) {
        n = split(kids[parent], list, " ")
        for (i = 1; i <= n; i++) {
          id = list[i]
          if (id in seconds)
            printf "%*s%-*s %5d:%02d %4s  %s\n", 2 * depth, "", 50 - 2 * depth, name[id],
                   seconds[id] / 60, seconds[id] % 60, busy[id], status[id]
          else
            printf "%*s%-*s %8s  %s\n", 2 * depth, "", 50 - 2 * depth, name[id], "", "unfinished"
          rows(id, depth + 1)
        }
      }
      END { rows("-", 0) }' "$STEPS_LOG"
    printf '%-50s %5d:%02d %4s  %s\n' "total" $(((end - STEPS_START) / 60)) \
      $(((end - STEPS_START) % 60)) "$(steps_busy "$STEPS_CPU")" \
      "$([ "$status" -eq 0 ] && echo passed || echo FAILED)"
    echo "load average (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg), on $(nproc) cores"
    rm -f "$STEPS_LOG"
    return "$status"
  }
  trap steps_table EXIT
fi
steps_count=0

# step NAME COMMAND...: runs COMMAND as one timed step; fails as it fails. COMMAND is a program or
# a script, not a shell function (within `||`, errexit would not stop one).
step() {
  local name=$1 start status=0 id cpu
  shift
  start=$(date +%s)
  cpu=$(steps_cpu)
  steps_count=$((steps_count + 1))
  id=$BASHPID.$steps_count.$start
  # One short line each, appended: steps that run side by side do not mix their lines.
  printf 'start\t%s\t%s\t%s\n' "$id" "$STEPS_PARENT" "$name" >>"$STEPS_LOG"
  STEPS_PARENT=$id "$@" || status=$?
  printf 'end\t%s\t%d\t%s\t%s\n' "$id" $(($(date +%s) - start)) \
    "$([ "$status" -eq 0 ] || echo FAILED)" "$(steps_busy "$cpu")" >>"$STEPS_LOG"
  return "$status"
}

# step_beside NAME COMMAND...: starts COMMAND as a timed step that runs beside the steps after it,
# its output kept in a file until step_join NAME prints it.
declare -A steps_beside
step_beside() {
  local name=$1 output
  shift
  output=$(mktemp "${TMPDIR:-/tmp}/sudokuhjelp-step.XXXXXX")
  step "$name (beside the next steps)" "$@" >"$output" 2>&1 &
  steps_beside[$name]="$! $output"
}

# step_join NAME: waits for the step that step_beside NAME started, prints its output and fails
# as it failed.
step_join() {
  local pid output status=0
  read -r pid output <<<"${steps_beside[$1]}"
  wait "$pid" || status=$?
  echo "== $1 (ran beside the steps above)"
  cat "$output"
  rm -f "$output"
  unset "steps_beside[$1]"
  return "$status"
}
