#!/usr/bin/env bash
# shellcheck disable=SC2016  # the lanes' commands are expanded by sh
# A script whose step runs a script of its own, which starts a step beside its others (a lane):
# the case the runner's test plays. Usage: nested.sh STEPS_SH DIR CASE, where CASE is
#   step-fails: the inner script fails in a step while its lane runs (it must end with it, its
#               output printed, and the command fail);
#   lane-fails: the inner script's lane fails and is never joined (the command must fail).
# The lane writes its process's id in DIR/lane.pid.
set -euo pipefail
steps=$1 dir=$2 case=$3
# shellcheck source=../../scripts/steps.sh
. "$steps"
if [ "${4:-}" != --inner ]; then
  step "inner script" "$0" "$steps" "$dir" "$case" --inner
  exit
fi
if [ "$case" = step-fails ]; then
  step_beside "lane" sh -c 'echo $$ >"$1/lane.pid"; echo "the lane starts"; sleep 2
                            echo "the lane ends"' sh "$dir"
  sleep 0.5
  step "failing step" false
  step_join "lane"
else
  step_beside "lane" sh -c 'echo $$ >"$1/lane.pid"; echo "the lane fails"; exit 3' sh "$dir"
  step "passing step" true
fi
