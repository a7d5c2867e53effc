#!/usr/bin/env bash
# The census (--count all) as a script waits for it: from start to exit, in
# each form, over made-up populations of 2,000 and of 32,767 people
# (tallyroot-makefamily, built with the database builder). Prints per size
# and form the median time of RUNS runs (default 11), the median user plus
# system time (one core), and the largest peak resident memory of any run.
#
#   tests/benchmarks/census.sh MAKEFAMILY BUILDER TALLYROOT
set -euo pipefail

makefamily=$1
builder=$2
program=$(realpath "$3")
runs=${RUNS:-11}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-census-XXXXXX")
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

for people in 2000 32767; do
  mkdir "$work/$people"
  "$makefamily" "$people" >"$work/$people.txt"
  "$builder" "$work/$people.txt" "$work/$people"
  for format in text csv json; do
    # /usr/bin/time: elapsed and CPU seconds, peak resident kilobytes.
    for ((run = 0; run < runs; run++)); do
      /usr/bin/time -f "%e %U %S %M" -o "$work/time" \
        "$program" --count all --format "$format" --database "$work/$people" >/dev/null
      cat "$work/time"
    done >"$work/times"
    elapsed=$(awk '{ print $1 }' "$work/times" | median)
    cpu=$(awk '{ print $2 + $3 }' "$work/times" | median)
    peak=$(awk '{ print $4 }' "$work/times" | sort -n | tail -1)
    printf "%6s people  %-4s  median %5.2f s  cpu %5.2f s  peak %6d KB\n" \
      "$people" "$format" "$elapsed" "$cpu" "$peak"
  done
done
