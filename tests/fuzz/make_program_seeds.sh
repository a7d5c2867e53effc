#!/usr/bin/env bash
# Makes the seeds of program_fuzzer from readable text: each seed is a key
# script and a database built by the database builder from a description,
# joined as the fuzzer reads them (keys, INDIV2.DAT, MARR2.DAT, NAME2.DAT,
# separated by "\n--\n").
#
# Usage: make_program_seeds.sh BUILDER   (e.g. build/tallyroot-builddb)
set -euo pipefail
builder=$1
corpus="$(dirname "$0")/corpus/program_fuzzer"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$corpus"

smith='
individual 1
  surname Smith
  given John | Henry
  sex M
  birth 5 MAR 1850 @ Leeds | Yorkshire
  parents 1
marriage 1 2 3
individual 2
  surname Smith
  given William
  parents 2
individual 3
  surname Dunn
  given Mary
  death ABT 1901
marriage 2 4 5
individual 4
individual 5
'
# Someone who is his own grandfather: the walk stops at the loop check.
looping='
individual 1
  surname Loop
  parents 1
marriage 1 2 2
individual 2
  parents 2
marriage 2 1 1
'

# seed NAME DESCRIPTION KEYS
seed() {
  rm -rf "${work:?}"/*
  "$builder" /dev/stdin "$work" <<<"$2"
  {
    printf '%s\n--\n' "$3"
    cat "$work/INDIV2.DAT"
    printf '\n--\n'
    cat "$work/MARR2.DAT"
    printf '\n--\n'
    cat "$work/NAME2.DAT"
  } >"$corpus/$1"
}

seed count_to_screen "$smith" '11{Enter}Y1x0'
seed count_to_file "$smith" '11{Enter}Y3{Enter}x0'
seed count_to_typed_file "$smith" '11{Enter}Y3REPORT{Enter}x0'
seed count_to_printer "$smith" '11{Enter}Y2x0'
seed search "$smith" '2Smi{F1}NY1x0'
seed loop "$looping" '11{Enter}Y3{Enter}xx0'
seed other_database "$smith" '13{Enter}Y1x1{Enter}4B:{Enter}0'
