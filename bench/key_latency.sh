#!/usr/bin/env bash
# Keystroke to screen: types a digit and then Backspace into a cell of the program, and of each
# peer that is installed (Solo from sgt-puzzles, GNOME Sudoku), on a virtual X screen of its own
# with no window manager, in interleaved rounds, and prints for each program the median and the
# 90th percentile, in milliseconds, from the key's press to the window's last change.
#
# Usage: bench/key_latency.sh PROBE PROGRAM [ROUNDS [PAIRS]]
#   PROBE    the keylat probe built from bench/keylat.c (build/bench/bench/keylat)
#   PROGRAM  the program (build/bench/window/qt/sudokuhjelp)
#   ROUNDS   rounds, each starting every program afresh (default 4)
#   PAIRS    digit-and-Backspace pairs in each round (default 50)
# Programs run one at a time, so compare figures of one run only, and repeat it: another job on
# the machine moves every figure. The load average before and after is printed with them.
set -euo pipefail
probe=$(realpath "$1") program=$(realpath "$2") rounds=${3:-4} pairs=${4:-50}
out=$(mktemp -d "${TMPDIR:-/tmp}/key-latency.XXXXXX")
trap 'rm -rf "$out"' EXIT

# name, then the probe's set-up and the command: where to click so that a key lands in an empty
# cell, and the digit that cell takes.
names=(sudokuhjelp) specs=("-c 58,72 -- $program")
if [ -x /usr/games/sgt-solo ]; then
  # A fixed 6x6 puzzle; the keyboard cursor, unlike a click's highlight, stays after a digit.
  names+=(solo) specs+=("-k 5 -c 96,75 -A 'k:Left k:Right' -- /usr/games/sgt-solo 3x2#1")
fi
if [ -x /usr/games/gnome-sudoku ]; then
  # "Create your own puzzle", the top-left cell; Escape closes the number picker.
  names+=(gnome-sudoku)
  specs+=("-k 5 -T 2000 -c 369,525 -A 'w:1500 c:113,109 k:Escape' -- /usr/games/gnome-sudoku")
fi
[ ${#names[@]} -gt 1 ] || echo "no peer installed (sgt-puzzles, gnome-sudoku): the program alone"

# One run of the probe on a fresh virtual screen, with a fresh home and no session bus.
measure() {  # NAME ROUND PROBE-ARGS...
  local name=$1 round=$2 display=200
  shift 2
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1280x1024x24 -br -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  for _ in $(seq 100); do
    DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  local home="$out/home-$name" runtime="$out/runtime-$name"
  mkdir -p "$home" "$runtime"
  chmod 700 "$runtime"
  env -i PATH="$PATH" DISPLAY=":$display" HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$out/no-bus" \
    "$probe" -o "$out/$name-$round.tsv" "$@" >"$out/$name-$round.txt" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  for i in "${!names[@]}"; do
    eval "set -- ${specs[$i]}"
    measure "${names[$i]}" "$round" -n "$pairs" "$@"
  done
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# The probe's rows: pair, key (digit or restore), first change, last change (ms; -1 = none).
stats() {  # KEY FILES... -> "median / p90" of the last change after that key
  local key=$1
  shift
  cat "$@" | awk -F'\t' -v key="$key" '$2 == key && $4 >= 0 {print $4}' | sort -g |
    awk '{v[NR] = $1} END {
      if (NR == 0) { printf "%19s", "none"; exit }
      p = int(0.9 * NR + 0.999999)
      printf "%8.2f / %8.2f ms", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[p]
    }'
}
printf '%-14s | %-22s | %-22s | %s\n' program "digit: median / p90" "Backspace: median / p90" \
  "keys never shown"
for name in "${names[@]}"; do
  files=("$out/$name"-*.tsv)
  [ -e "${files[0]}" ] || { printf '%-14s | did not run\n' "$name"; continue; }
  lost=$(cat "${files[@]}" | awk -F'\t' '$1 != "pair" && $4 < 0' | wc -l)
  printf '%-14s | %s | %s | %s\n' "$name" "$(stats digit "${files[@]}")" \
    "$(stats restore "${files[@]}")" "$lost"
done
