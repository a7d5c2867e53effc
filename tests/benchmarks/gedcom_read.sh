#!/usr/bin/env bash
# The GEDCOM reader's speed and memory on made-up files (tallyroot-makegedcom)
# of 10,000, 100,000 and 1,000,000 people, in UTF-8 and in ANSEL, each read by
# gedcom_read (the program's reader in a process of its own) paired with
# `wc -l` on the same file, the two back to back in every round (after one
# untimed read of each, so the file is in the page cache for both). Prints
# per file its size, the medians of RUNS rounds (default 5) of each, the
# reader's MB/s and the ratio of the medians, and the reader's largest peak
# resident memory. Then the 100,000 people again with no notes and with four
# note paragraphs each, to show the memory grows with the people, not with
# the notes. Times are wall-clock, start to exit, from bash's EPOCHREALTIME.
#
#   tests/benchmarks/gedcom_read.sh MAKEGEDCOM GEDCOM_READ
set -euo pipefail

makegedcom=$1
reader=$2
runs=${RUNS:-5}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-gedcom-read-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

# measure NAME FILE: one line of figures for FILE.
measure() {
  local name=$1 file=$2
  "$reader" "$file" >/dev/null
  wc -l "$file" >/dev/null
  : >"$work/reader" && : >"$work/wc" && : >"$work/peak"
  local start
  for ((run = 0; run < runs; run++)); do
    start=$EPOCHREALTIME
    "$reader" "$file" >/dev/null
    echo "$EPOCHREALTIME $start" >>"$work/reader"
    start=$EPOCHREALTIME
    wc -l "$file" >/dev/null
    echo "$EPOCHREALTIME $start" >>"$work/wc"
  done
  # Peak resident memory in a run of its own, so its measuring does not slow the timed runs.
  /usr/bin/time -f "%M" -o "$work/peak" "$reader" "$file" >/dev/null
  local bytes reader_s wc_s peak
  bytes=$(stat -c %s "$file")
  reader_s=$(awk '{ print $1 - $2 }' "$work/reader" | median)
  wc_s=$(awk '{ print $1 - $2 }' "$work/wc" | median)
  peak=$(cat "$work/peak")
  awk -v name="$name" -v bytes="$bytes" -v r="$reader_s" -v w="$wc_s" -v peak="$peak" 'BEGIN {
    printf "%-26s %7.1f MB  read %6.3f s (%6.0f MB/s)  wc -l %6.3f s  ratio %5.1f  peak %6.1f MB\n",
      name, bytes / 1e6, r, bytes / 1e6 / (r > 0 ? r : 0.001), w, (w > 0 ? r / w : 0), peak / 1024 }'
  rm -f "$file"
}

for people in 10000 100000 1000000; do
  "$makegedcom" "$people" >"$work/utf8.ged"
  measure "$people people, UTF-8" "$work/utf8.ged"
  "$makegedcom" --ansel "$people" >"$work/ansel.ged"
  measure "$people people, ANSEL" "$work/ansel.ged"
done
for notes in 0 4; do
  "$makegedcom" --notes "$notes" 100000 >"$work/notes.ged"
  measure "100000 people, $notes notes" "$work/notes.ged"
done
