#!/usr/bin/env bash
# Start-up alone: `tallyroot --version`, which loads the program, binds its
# shared libraries, runs its static initialisers, prints one line and exits.
# With several binaries (the shared and the static build, say) they run in
# turns, so that a slow spell of the machine falls on each alike. Prints,
# for each, the median wall time and the mean processor time (user and
# system, counted in whole milliseconds) of RUNS runs, and each one's wall
# time against the first's.
#
#   tests/benchmarks/startup.sh TALLYROOT [OTHER_TALLYROOT...]
#
# Environment: RUNS (default 300).
set -euo pipefail

(($# > 0)) || {
  echo "usage: tests/benchmarks/startup.sh TALLYROOT [OTHER_TALLYROOT...]" >&2
  exit 2
}
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
runs=${RUNS:-300}

# User and system time, in seconds to the millisecond.
TIMEFORMAT='%3U %3S'
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

for ((i = 0; i < ${#programs[@]}; i++)); do : >"$work/wall.$i" && : >"$work/cpu.$i"; done
for ((run = 0; run < runs; run++)); do
  for ((i = 0; i < ${#programs[@]}; i++)); do
    # The wall time by the shell's clock, to the microsecond; the processor
    # time by bash's own timing, which has no process of its own in between
    # (GNU time gives only hundredths) but gives only milliseconds.
    start=$EPOCHREALTIME
    { time "${programs[i]}" --version >/dev/null; } 2>"$work/time"
    end=$EPOCHREALTIME
    read -r user system <"$work/time"
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }' >>"$work/wall.$i"
    awk -v u="$user" -v s="$system" 'BEGIN { printf "%.0f\n", (u + s) * 1000 }' >>"$work/cpu.$i"
  done
done

first=$(median <"$work/wall.0")
for ((i = 0; i < ${#programs[@]}; i++)); do
  wall=$(median <"$work/wall.$i" | xargs printf '%.2f')
  cpu=$(awk '{ sum += $1 } END { printf "%.2f", sum / NR }' "$work/cpu.$i")
  printf '%s: median %s ms wall, mean %s ms processor' "${programs[i]}" "$wall" "$cpu"
  ((i == 0)) || awk -v w="$wall" -v f="$first" 'BEGIN { printf ", %.2f times the first", w / f }'
  echo
done
