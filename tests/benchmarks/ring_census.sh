#!/usr/bin/env bash
# The census of GEDCOM files that are one large ring: individual i's father
# is i + 1 and the last one's father is the first, with a line of ten
# descendants below the ring. Each walk of a ring member runs once round
# the ring before it holds someone again, so the census is the square of
# the ring in generations walked. Prints per ring size (SIZES, default
# "1000 10000 30000") the median elapsed seconds of RUNS runs (default 3)
# of --count all in csv, user plus system time (all cores added) and the
# largest peak resident memory; a run over LIMIT seconds (default 600) is
# stopped and shown as such.
#
#   tests/benchmarks/ring_census.sh TALLYROOT
set -euo pipefail

program=$(realpath "$1")
runs=${RUNS:-3}
limit=${LIMIT:-600}
sizes=${SIZES:-1000 10000 30000}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-ring-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

# A ring of `size` individuals @I1@ to @Isize@, then @Isize+1@ to
# @Isize+10@, each a child of the one before, the first a child of @I1@.
write_ring() {
  awk -v n="$1" 'BEGIN {
    print "0 HEAD"; print "1 CHAR UTF-8"; print "1 GEDC"; print "2 VERS 5.5.1"
    total = n + 10
    for (i = 1; i <= total; i++) {
      father = i < n ? i + 1 : (i == n ? 1 : (i == n + 1 ? 1 : i - 1))
      printf "0 @I%d@ INDI\n1 NAME Person%d /Ring/\n1 SEX M\n1 FAMC @F%d@\n", i, i, i
      printf "0 @F%d@ FAM\n1 HUSB @I%d@\n1 CHIL @I%d@\n", i, father, i
    }
    print "0 TRLR"
  }'
}

printf '%-7s %9s %9s %10s\n' ring seconds cpu peak_MB
for size in $sizes; do
  file="$work/ring-$size.ged"
  write_ring "$size" >"$file"
  stopped=""
  for ((run = 0; run < runs; run++)); do
    if ! /usr/bin/time -f "%e %U %S %M" -o "$work/time" \
      timeout "$limit" "$program" --count all --format csv --database "$file" >/dev/null 2>&1; then
      stopped="stopped after ${limit} s"
      break
    fi
    tail -1 "$work/time"
  done >"$work/times"
  if [[ -n $stopped ]]; then
    printf '%-7s %s\n' "$size" "$stopped"
    continue
  fi
  elapsed=$(awk '{ print $1 }' "$work/times" | median)
  cpu=$(awk '{ print $2 + $3 }' "$work/times" | median)
  peak=$(awk '{ print $4 }' "$work/times" | sort -n | tail -1)
  printf '%-7s %9s %9s %10d\n' "$size" "$elapsed" "$cpu" $((peak / 1024))
done
