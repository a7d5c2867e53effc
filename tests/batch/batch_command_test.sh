#!/usr/bin/env bash
# The count without the screen as a script runs it: the real binary with no
# terminal at all (standard input from /dev/null, TERM unset, output to
# files), its exit statuses and its lines on standard error.
#
#   tests/batch/batch_command_test.sh TALLYROOT SOURCE_DIR BUILDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
builder=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-batch-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir -p family/STH
cat >family.txt <<'FAMILY'
individual 1
  parents 1
marriage 1 2 3
individual 2
individual 3
  sex D
FAMILY
"$builder" family.txt family/STH

csv=$'generation,lines,possible,percent,different,repeats,missing_parents,new,line_ended,father_side,mother_side\n2,2,2,100.000000,2,0,0,2,0,1,1'
run --count 1 --database family/STH --format csv
expect 0 "$csv" ""
# A DOS path through the drive mapping, and the working folder by default.
run --drive D=family --count 1 --database 'D:\STH' --format=csv
expect 0 "$csv" ""
(cd family/STH && env -u TERM "$program" --count 1 --format csv </dev/null >"$work/out")
[[ $(cat "$work/out") == "$csv" ]] || fail "the working folder: $(cat "$work/out")"

run --count 3 --database family/STH
expect 1 "" "tallyroot: Individual record is deleted."
run --count 1 --database gone
expect 1 "" "tallyroot: error 76 (path not found): $work/gone"

# The census: a row for each individual not deleted, and no progress line
# where standard error is no terminal.
run --count all --database family/STH --format csv
expect 0 $'rin,name,birth,ended,last_generation,lines,different,ecg,complete_generations,pci4,collapse,brick_walls
1,",",,complete,2,2,2,1.000000,1,0.000000,0.000000,2
2,",",,no parents,1,0,0,0.000000,0,0.000000,0.000000,0' ""
run --count all --database family/STH --format svg
[[ $status == 2 && $out == "" && $err == "tallyroot: --count all writes text, csv, json or html"$'\n'usage:* ]] ||
  fail "a census as svg: $status $err"

run --count 1x
[[ $status == 2 && $out == "" && $err == "tallyroot: --count wants a RIN or all, not '1x'"$'\n'usage:* ]] ||
  fail "a bad RIN: $status $err"
run --count 1 --database family/STH --brick-walls --format svg
[[ $status == 2 && $out == "" && $err == "tallyroot: --brick-walls goes with --format text, csv or json"$'\n'usage:* ]] ||
  fail "brick walls as a chart: $status $err"
run --count 1 --database family/STH --brick-walls --format csv
expect 0 $'rank,rin,name,birth,missing,generation,lines,sosa,weight\n1,2,",",,both,2,1,2,0.5\n2,3,",",,both,2,1,3,0.5' ""
# A GEDCOM file: the id column, its warnings summed up or each with --warnings.
printf '0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Low/\n1 FAMC @F1@\n1 FAMS @F9@\n0 @I2@ INDI\n1 SEX M\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n' >tree.ged
run --count I1 --database tree.ged --format csv --list
[[ $status == 0 && $out == $'generation,id,name,birth,lines\n2,@I2@,,,1' &&
  $err == "tallyroot: "*"/tree.ged: 1 link to a record not in the file, the first on line 5" ]] ||
  fail "a GEDCOM count: $status $out $err"
run --count @I1@ --database tree.ged --format csv --warnings
[[ $status == 0 && $err == *$'\n'"tallyroot: "*"/tree.ged: line 5: "* ]] || fail "--warnings: $status $err"
# The same file in a GEDZIP archive, and an archive without its gedcom.ged.
/usr/bin/python3 - <<'PY'
import zipfile
with zipfile.ZipFile("tree.gdz", "w", zipfile.ZIP_DEFLATED) as archive:
    archive.write("tree.ged", "gedcom.ged")
with zipfile.ZipFile("other.gdz", "w") as archive:
    archive.writestr("notes.txt", "no tree here")
PY
run --count I1 --database tree.gdz --format csv --list
[[ $status == 0 && $out == $'generation,id,name,birth,lines\n2,@I2@,,,1' &&
  $err == "tallyroot: "*"/tree.gdz/gedcom.ged: 1 link to a record not in the file, the first on line 5" ]] ||
  fail "a GEDZIP count: $status $out $err"
run --count I1 --database tree.ged --cp437
[[ $status == 2 && $out == "" && $err == "tallyroot: --cp437 goes with a Stemhold database"$'\n'usage:* ]] ||
  fail "--cp437 with a GEDCOM file: $status $err"
run --count I1 --database other.gdz
[[ $status == 1 && $out == "" && $err == "tallyroot: "*"/other.gdz:1: not a GEDZIP archive: the archive holds no gedcom.ged" ]] ||
  fail "a GEDZIP archive without gedcom.ged: $status $err"
run --count I1 --database family.txt
[[ $status == 1 && $out == "" && $err == "tallyroot: "*"/family.txt:1: not a GEDCOM file"* ]] ||
  fail "not GEDCOM: $status $err"
run -V
[[ $status == 0 && $out == "tallyroot "* && $err == "" ]] || fail "-V: $status $out $err"
[[ -z $(ls family/STH | grep -iv '\.dat$') ]] || fail "left behind: $(ls family/STH)"
echo PASS
