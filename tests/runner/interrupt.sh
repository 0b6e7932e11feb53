#!/usr/bin/env bash
# A script with a lane beside a step that runs a script with a lane and a step of its own, all
# running for a minute: the runner's test interrupts it. Each writes its process's id in
# DIR/NAME.pid. The outer lane does not stop on SIGINT, as a program that finishes what it is at
# first, or that ignores the signal, does not. Usage: interrupt.sh STEPS_SH DIR
set -euo pipefail
steps=$1 dir=$2
# shellcheck source=../../scripts/steps.sh
. "$steps"
# shellcheck disable=SC2016  # expanded by sh
runs=(sh -c 'echo $$ >"$0/$1.pid"; exec sleep 60' "$dir")  # + NAME: runs for a minute
if [ "${3:-}" = --inner ]; then
  step_beside "inner lane" "${runs[@]}" inner-lane
  step "inner step" "${runs[@]}" inner-step
  exit
fi
# shellcheck disable=SC2016
step_beside "outer lane" sh -c 'trap "" INT; echo $$ >"$0/$1.pid"; exec sleep 60' "$dir" outer-lane
step "inner script" "$0" "$steps" "$dir" --inner
