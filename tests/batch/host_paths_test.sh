#!/usr/bin/env bash
# Paths from the command line and the environment as a user's machine has
# them: accented names, bytes that are no UTF-8, a "\" inside a name. Each
# reaches the host as the bytes given, and an output that is a link to a
# list or a database file is refused.
#
#   tests/batch/host_paths_test.sh TALLYROOT SOURCE_DIR BUILDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
builder=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-paths-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The names in folder $1, one line.
names() { (cd "$1" && LC_ALL=C ls -A | tr '\n' ' '); }

cat >family.txt <<'FAMILY'
individual 1
  parents 1
marriage 1 2 3
individual 2
individual 3
  sex D
FAMILY
accented=Généalogie
backslashed='back\slash'
latin=$'latin\xe9'
for folder in "$accented" "$backslashed" "$latin"; do
  mkdir "$folder"
  "$builder" family.txt "$folder"
done
csv=$'generation,lines,possible,percent,different,repeats,missing_parents,new,line_ended,father_side,mother_side\n2,2,2,100.000000,2,0,0,2,0,1,1'

# Each database folder and output name is the file of exactly those bytes.
for folder in "$accented" "$backslashed" "$latin" "$work/$accented"; do
  for output in Müller.csv 'a\b.csv' $'M\xfcller.csv' "$work/$accented/Müller.csv"; do
    run --count 1 --database "$folder" --format csv --output "$output"
    expect 0 "" ""
    [[ $(cat "$output") == "$csv" ]] || fail "$folder to $output: $(cat "$output")"
    rm "$output"
  done
done
[[ $(names "$accented") == "INDIV2.DAT MARR2.DAT NAME2.DAT " ]] || fail "left: $(names "$accented")"
# A DOS path goes through the drives, its names as given.
run --drive Q="$work" --count 1 --database "Q:\\$accented\\" --format csv
expect 0 "$csv" ""
# An error names the path as given.
run --count 1 --database Gône
expect 1 "" "tallyroot: error 76 (path not found): $work/Gône"
run --count 1 --database "$accented" --output "$latin/gone/x.csv"
expect 1 "" "tallyroot: error 76 (path not found): $work/$latin/gone"

# The private folders under a TMPDIR with accents and a "\": the text form's,
# and the lists' of a count that finds the folder held by another.
temporary="$work/Tèmp\\x"
mkdir "$temporary"
run --count 1 --database "$work/$accented" --format text
want_text=$out
[[ $status == 0 && $want_text == *"Generation #  2 has      2"* ]] || fail "text: $status $err"
TMPDIR=$temporary run --count 1 --database "$accented" --format text
expect 0 "$want_text" ""
flock "$accented" env TMPDIR="$temporary" "$program" --count 1 --database "$accented" \
  --format csv </dev/null >out 2>err || fail "held folder: $(cat err)"
[[ $(cat out) == "$csv" ]] || fail "held folder: $(cat out)"
[[ -z $(names "$temporary") ]] || fail "left in TMPDIR: $(names "$temporary")"

# An output that is a link to a list or a database file, or a hard link to
# one, is refused (a link to a database file by name, the others with 70),
# and the database folder stays as it was.
cp "$accented/MARR2.DAT" marriages
ln -s "$accented/TR01.LST" list.csv
ln -s "$work/$accented/tr03.lst" far-list.csv
ln -s "$accented/MARR2.DAT" marriages.csv
ln "$accented/MARR2.DAT" hard-marriages.csv
for output in list.csv far-list.csv marriages.csv hard-marriages.csv; do
  run --count 1 --database "$accented" --format csv --output "$output"
  if [[ $output == marriages.csv ]]; then
    expect 1 "" "tallyroot: $work/$output: is a file of the database"
  else
    expect 1 "" "tallyroot: error 70 (permission denied): $work/$output"
  fi
  [[ $(names "$accented") == "INDIV2.DAT MARR2.DAT NAME2.DAT " ]] ||
    fail "$output left: $(names "$accented")"
  cmp -s marriages "$accented/MARR2.DAT" || fail "$output changed MARR2.DAT"
done
echo PASS
