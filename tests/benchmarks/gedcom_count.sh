#!/usr/bin/env bash
# Counts of GEDCOM files as a script waits for them, from start to exit, on
# made-up files of 10,000, 100,000 and 1,000,000 people (tallyroot-makegedcom,
# UTF-8, one note paragraph each): --count of the youngest individual and
# --count all in csv. Prints per size the median elapsed seconds of RUNS
# runs (default 3), the census's time per person, its user plus system time
# (all cores added) and the largest peak resident memory of any run.
#
#   tests/benchmarks/gedcom_count.sh MAKEGEDCOM TALLYROOT
set -euo pipefail

makegedcom=$1
program=$(realpath "$2")
runs=${RUNS:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-gedcom-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

# Elapsed, CPU and peak resident kilobytes of `runs` runs of the program.
measure() {
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$program" "$@" >/dev/null 2>&1
    tail -1 "$work/time"
  done >"$work/times"
  elapsed=$(awk '{ print $1 }' "$work/times" | median)
  cpu=$(awk '{ print $2 + $3 }' "$work/times" | median)
  peak=$(awk '{ print $4 }' "$work/times" | sort -n | tail -1)
}

printf '%-9s %-10s %9s %12s %9s %10s\n' people count seconds us/person cpu peak_MB
for people in 10000 100000 1000000; do
  file="$work/made-up-$people.ged"
  "$makegedcom" "$people" >"$file"
  # The file's last individual is its youngest, with the deepest ancestry.
  last=$(grep -o '^0 @I[0-9]*@ INDI' "$file" | tail -1 | cut -d' ' -f2)
  measure --count "$last" --format csv --database "$file"
  printf '%-9s %-10s %9s %12s %9s %10d\n' "$people" "$last" "$elapsed" - "$cpu" $((peak / 1024))
  measure --count all --format csv --database "$file"
  per=$(awk -v s="$elapsed" -v n="$people" 'BEGIN { printf "%.2f", s * 1e6 / n }')
  printf '%-9s %-10s %9s %12s %9s %10d\n' "$people" all "$elapsed" "$per" "$cpu" $((peak / 1024))
done
