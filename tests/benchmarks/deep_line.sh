#!/usr/bin/env bash
# The deepest walks a GEDCOM file can ask for: a line of fathers, each the
# father of the one before, of 100,000 and 1,000,000 people. --count of the
# youngest in the text report (one walk of as many generations) and --count
# all in csv, from start to exit. Prints per depth the median elapsed
# seconds of RUNS runs (default 3), the text report's size and the largest
# peak resident memory of any run.
#
#   tests/benchmarks/deep_line.sh TALLYROOT
set -euo pipefail

program=$(realpath "$1")
runs=${RUNS:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-deep-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

# Elapsed seconds and peak resident kilobytes of `runs` runs of the program,
# its output in $work/out.
measure() {
  for ((run = 0; run < runs; run++)); do
    /usr/bin/time -f "%e %M" -o "$work/time" "$program" "$@" >"$work/out" 2>/dev/null
    tail -1 "$work/time"
  done >"$work/times"
  elapsed=$(awk '{ print $1 }' "$work/times" | median)
  peak=$(awk '{ print $2 }' "$work/times" | sort -n | tail -1)
}

printf '%-9s %-6s %9s %10s %10s\n' depth count seconds output_MB peak_MB
for people in 100000 1000000; do
  file="$work/line-$people.ged"
  awk -v n="$people" 'BEGIN {
    print "0 HEAD"
    for (i = 1; i <= n; i++) {
      printf "0 @I%d@ INDI\n1 SEX M\n", i
      if (i < n) printf "1 FAMC @F%d@\n", i
    }
    for (i = 1; i < n; i++) printf "0 @F%d@ FAM\n1 HUSB @I%d@\n1 CHIL @I%d@\n", i, i + 1, i
    print "0 TRLR"
  }' >"$file"
  measure --count I1 --database "$file"
  grep -q "Generation # $people is the last generation." "$work/out"
  printf '%-9s %-6s %9s %10d %10d\n' "$people" I1 "$elapsed" \
    $(($(stat -c %s "$work/out") / 1048576)) $((peak / 1024))
  measure --count all --format csv --database "$file"
  printf '%-9s %-6s %9s %10d %10d\n' "$people" all "$elapsed" \
    $(($(stat -c %s "$work/out") / 1048576)) $((peak / 1024))
done
