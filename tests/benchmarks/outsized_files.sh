#!/usr/bin/env bash
# The census (--count all) over database files far larger than a record
# number can reach, or that are no files at all: a NAME2.DAT of 6 GB (sparse,
# so it takes no disk) and a MARR2.DAT that is a link to /dev/zero, each
# beside the sample database. Prints for each the time from start to exit,
# the peak resident memory and the exit status, for this program and, when
# given, for another build beside it (before and after).
#
#   tests/benchmarks/outsized_files.sh SOURCE_DIR TALLYROOT [OTHER_TALLYROOT]
set -euo pipefail

source_dir=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-outsized-XXXXXX")
trap 'rm -rf "$work"' EXIT

mkdir "$work/huge" "$work/zero"
cp "$source_dir"/sample/*.DAT "$work/huge/"
truncate -s 6G "$work/huge/NAME2.DAT"
cp "$source_dir"/sample/INDIV2.DAT "$source_dir"/sample/NAME2.DAT "$work/zero/"
ln -s /dev/zero "$work/zero/MARR2.DAT"

for program in "$@"; do
  for database in huge zero; do
    # At most 20 GB of address space and a minute: an unbounded read of
    # /dev/zero ends there instead of taking the machine.
    (
      ulimit -v 20000000
      /usr/bin/time -f "%e s  peak %M KB  status %x" -o "$work/time" \
        timeout 60 "$program" --count all --database "$work/$database" --format csv \
        >/dev/null 2>&1 || true
    )
    printf "%-40s %-5s %s\n" "$program" "$database" "$(tail -n 1 "$work/time")"
  done
done
