# Times the steps of a script and prints their table at its end, passed, failed or interrupted.
# Sourced:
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
#
# Whatever a script starts, it ends, at any depth. When it exits, a step beside the others that
# was not joined is joined then (its output printed; the script fails as it failed). Each step
# runs in a process group of its own, so that on Ctrl+C (SIGINT), SIGTERM or SIGHUP the script
# ends every step it runs, beside or not, with all they started (a script among them ends its own
# the same way), marks them "interrupted" in the table and exits with 128 and the signal's number.
# A step cannot ask for a password on the terminal: sudo must have it already (sudo -v).
# shellcheck shell=bash

# Sourced again by the same shell: its bookkeeping and its traps stand.
[ "${steps_shell:-}" != "$BASHPID" ] || return 0
steps_shell=$BASHPID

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

# steps_ended ID START CPU STATUS: the line that ends a step in the log.
steps_ended() {
  printf 'end\t%s\t%d\t%s\t%s\n' "$1" $(($(date +%s) - $2)) "$4" "$(steps_busy "$3")" >>"$STEPS_LOG"
}

steps_top=
if [ -z "${STEPS_LOG:-}" ]; then
  steps_top=1
  STEPS_LOG=$(mktemp "${TMPDIR:-/tmp}/sudokuhjelp-steps.XXXXXX")
  STEPS_START=$(date +%s)
  STEPS_PARENT=-
  STEPS_CPU=$(steps_cpu)
  STEPS_DEPTH=0
  export STEPS_LOG STEPS_START STEPS_PARENT STEPS_CPU
else
  STEPS_DEPTH=$((${STEPS_DEPTH:-0} + 1))
fi
export STEPS_DEPTH
steps_count=0
declare -A steps_beside  # name: "pid output" of each step beside the others, not yet joined
steps_now=()              # id, start and cpu reading of the step running in front, if any
steps_now_pid=            # its process (group), when it has one of its own
steps_stopped=            # the signal's number, once one came

# steps_table STATUS: prints the table of every step of the command.
steps_table() {
  local status=$1 end
  end=$(date +%s)
  echo
  echo "== time of each step (wall time; the cores' busy share meanwhile)"
  # Each step wrote a line when it started (start, its id, its parent's and its name) and one
  # when it ended (end, its id, seconds, status and the cores' busy share): one row per step,
  # under the step that ran it, in the order they started. In an interrupted run, a step that
  # was ended before it could write its end (its id holds its start) was interrupted too.
  awk -F'\t' -v now="$end" -v stopped="$steps_stopped" '
    $1 == "start" { kids[$3] = kids[$3] " " $2; name[$2] = $4 }
    $1 == "end" { seconds[$2] = $3; status[$2] = $4; busy[$2] = $5 }
    function rows(parent, depth,   n, list, i, id, started) {
      n = split(kids[parent], list, " ")
      for (i = 1; i <= n; i++) {
        id = list[i]
        if (!(id in seconds) && stopped != "") {
          split(id, started, ".")
          seconds[id] = now - started[3]
          status[id] = "interrupted"
        }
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
    "$(if [ -n "$steps_stopped" ]; then echo interrupted
       elif [ "$status" -eq 0 ]; then echo passed; else echo FAILED; fi)"
  echo "load average (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg), on $(nproc) cores"
}

# On exit, at every depth: the steps beside that were not joined are joined (a step beside the
# failed one runs to its end, so that its output is whole; an interrupted one is ended already),
# and fail the script as they failed. The outermost script then prints the table.
steps_exit() {
  local status=$? name joined
  for name in "${!steps_beside[@]}"; do
    step_join "$name" || { joined=$?; [ "$status" -ne 0 ] || status=$joined; }
  done
  if [ -n "$steps_top" ]; then
    steps_table "$status"
    rm -f "$STEPS_LOG"
  fi
  exit "$status"
}

# steps_under PID: every process under PID, at any depth, whatever its group or session.
steps_under() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2 }
    END {
      under[root] = 1
      do {
        more = 0
        for (p in parent) if (!(p in under) && (parent[p] in under)) { under[p] = 1; more = 1 }
      } while (more)
      for (p in under) if (p != root) print p
    }'
}

# steps_stop SIGNAL: ends every step this script runs, with all they started, and exits as the
# signal asks. Each step's group, and every process under this script (a test starts its virtual
# screen, its buses and its browser in sessions of their own), gets SIGINT, as from Ctrl+C (a
# test then closes what it opened), then SIGTERM, then SIGKILL, each when they are not all gone
# within a few seconds: shorter waits deeper down, so that a script among the steps has ended its
# own before it is killed.
steps_stop() {
  trap '' INT TERM HUP  # a second Ctrl+C does not cut the ending short
  steps_stopped=$1
  local name pid _ groups=() signal deadline self=$BASHPID
  for name in "${!steps_beside[@]}"; do
    read -r pid _ <<<"${steps_beside[$name]}"
    groups+=("-$pid")
  done
  [ -z "$steps_now_pid" ] || groups+=("-$steps_now_pid")
  # Read before any ends: a process whose parent has gone is no longer found under this script.
  # shellcheck disable=SC2207  # process ids
  groups+=($(steps_under "$self"))
  if [ "${#groups[@]}" -gt 0 ]; then
    for signal in INT TERM; do
      kill -"$signal" -- "${groups[@]}" 2>/dev/null || true
      deadline=$((SECONDS + (STEPS_DEPTH < 3 ? 4 - STEPS_DEPTH : 1)))
      while [ "$SECONDS" -lt "$deadline" ]; do
        for pid in "${groups[@]}"; do
          ! kill -0 -- "$pid" 2>/dev/null || { sleep 0.1; continue 2; }
        done
        break
      done
    done
    kill -KILL -- "${groups[@]}" 2>/dev/null || true
  fi
  [ "${#steps_now[@]}" -eq 0 ] || steps_ended "${steps_now[@]}" interrupted
  exit $((128 + $1))
}

trap steps_exit EXIT
trap 'steps_stop 2' INT
trap 'steps_stop 15' TERM
trap 'steps_stop 1' HUP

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
  steps_now=("$id" "$start" "$cpu")
  if [ "$BASHPID" != "$steps_shell" ]; then
    # In a subshell (a lane, a pipeline), the step is in its group, which its script ends.
    STEPS_PARENT=$id "$@" || status=$?
  else
    set -m  # a process group of its own
    STEPS_PARENT=$id "$@" &
    steps_now_pid=$!
    set +m
    wait "$steps_now_pid" || status=$?
  fi
  steps_now=()
  steps_now_pid=
  # Ended by SIGHUP, SIGINT or SIGTERM: interrupted, even where the signal reached the step just
  # before this script.
  if [ -n "$steps_stopped" ] || [ "$status" -eq 129 ] || [ "$status" -eq 130 ] ||
    [ "$status" -eq 143 ]; then
    steps_ended "$id" "$start" "$cpu" interrupted
  else
    steps_ended "$id" "$start" "$cpu" "$([ "$status" -eq 0 ] || echo FAILED)"
  fi
  return "$status"
}

# step_beside NAME COMMAND...: starts COMMAND as a timed step that runs beside the steps after it,
# in a process group of its own, its output kept in a file until step_join NAME prints it.
step_beside() {
  local name=$1 output
  shift
  output=$(mktemp "${TMPDIR:-/tmp}/sudokuhjelp-step.XXXXXX")
  set -m
  {
    set +m
    # Ended from outside, the lane notes it once its step has ended, to mark it interrupted; the
    # signals that follow (from each script above) no longer cut its last line short.
    trap 'steps_stopped=15; trap "" INT TERM HUP' TERM
    trap 'steps_stopped=2; trap "" INT TERM HUP' INT
    trap 'steps_stopped=1; trap "" INT TERM HUP' HUP
    trap - EXIT
    step "$name (beside the next steps)" "$@"
  } </dev/null >"$output" 2>&1 &
  steps_beside[$name]="$! $output"
  set +m
}

# step_join NAME: waits for the step that step_beside NAME started, prints its output and fails
# as it failed.
step_join() {
  local pid output status=0
  read -r pid output <<<"${steps_beside[$1]}"
  wait "$pid" 2>/dev/null || status=$?
  echo "== $1 (ran beside the steps above)"
  cat "$output"
  rm -f "$output"
  unset "steps_beside[$1]"
  return "$status"
}

# steps_list WHAT COMMAND...: prints what COMMAND lists, and fails, naming WHAT, where COMMAND
# fails or lists nothing: a loop over a list found empty would pass, having run nothing.
steps_list() {
  local what=$1 list
  shift
  list=$("$@") || { echo "$what: could not be listed" >&2; return 1; }
  [ -n "$list" ] || { echo "$what: none found" >&2; return 1; }
  printf '%s\n' "$list"
}
