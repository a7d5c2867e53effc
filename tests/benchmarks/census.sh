#!/usr/bin/env bash
# The census (--count all) as a script waits for it: from start to exit, in
# each form, over made-up populations of 2,000 and of 32,767 people
# (tallyroot-makefamily, built with the database builder), and in csv over
# the two shapes that cost a walk the most at 32,767 people: one line of
# descent (a chain) and a family with 30 % of its couples looping back.
# Prints per shape, size and form the median time of RUNS runs (default
# 11), the median user plus system time (all cores added), and the largest
# peak resident memory of any run.
#
#   tests/benchmarks/census.sh MAKEFAMILY BUILDER TALLYROOT
set -euo pipefail

makefamily=$1
builder=$2
program=$(realpath "$3")
runs=${RUNS:-11}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-census-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

for case in "family 2000 text csv json" "family 32767 text csv json" "chain 32767 csv" \
  "loops 32767 csv"; do
  read -r shape people formats <<<"$case"
  database="$work/$shape-$people"
  mkdir "$database"
  "$makefamily" --shape "$shape" "$people" >"$database.txt"
  "$builder" "$database.txt" "$database"
  for format in $formats; do
    # /usr/bin/time: elapsed and CPU seconds, peak resident kilobytes. The
    # chain's deepest row ends in an error (generations past 32,766), so
    # its exit status is 1.
    for ((run = 0; run < runs; run++)); do
      /usr/bin/time -f "%e %U %S %M" -o "$work/time" \
        "$program" --count all --format "$format" --database "$database" >/dev/null 2>&1 || [[ $? -eq 1 ]]
      tail -1 "$work/time"
    done >"$work/times"
    elapsed=$(awk '{ print $1 }' "$work/times" | median)
    cpu=$(awk '{ print $2 + $3 }' "$work/times" | median)
    peak=$(awk '{ print $4 }' "$work/times" | sort -n | tail -1)
    printf "%-6s %6s people  %-4s  median %5.2f s  cpu %5.2f s  peak %6d KB\n" \
      "$shape" "$people" "$format" "$elapsed" "$cpu" "$peak"
  done
done
