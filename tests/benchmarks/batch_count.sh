#!/usr/bin/env bash
# A count without the screen as a script waits for it: from start to exit,
# the count of RIN 1 in the made-up 2,000-person family of family_tree.awk
# (built with the database builder), in each form. Prints the median time
# of RUNS runs (default 30) per form.
#
#   tests/benchmarks/batch_count.sh BUILDER TALLYROOT
set -euo pipefail

builder=$1
program=$(realpath "$2")
runs=${RUNS:-30}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-batch-count-XXXXXX")
trap 'rm -rf "$work"' EXIT
awk -f "$here/family_tree.awk" >"$work/family.txt"
"$builder" "$work/family.txt" "$work"

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

for options in "--format text" "--format csv" "--format json" "--format json --list" \
  "--format svg"; do
  for ((run = 0; run < runs; run++)); do
    start=$EPOCHREALTIME
    # shellcheck disable=SC2086 # the options are words
    "$program" --count 1 --database "$work" $options >/dev/null
    end=$EPOCHREALTIME
    awk -v start="$start" -v end="$end" 'BEGIN { printf "%.2f\n", (end - start) * 1000 }'
  done | median | xargs printf "%-22s median %s ms\n" "$options"
done
"$program" --count 1 --database "$work" --format json | sed -n '/"totals"/p'
