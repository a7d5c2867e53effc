#!/usr/bin/env bash
# What a count leaves behind when it is stopped or meets files it cannot
# take: an --output file is the old one or the whole new one, never half; a
# signal ends standard output as an error does; database files far larger
# than a record number can reach, or that are no files at all, cost no more
# than the format allows; running out of memory is error 7; a signal the
# caller ignores stays ignored; names with quotes and backslashes come out
# as real JSON and csv parsers read them.
#
#   tests/batch/outputs_test.sh TALLYROOT SOURCE_DIR BUILDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
source_dir=$2
builder=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-outputs-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
python=/usr/bin/python3

# RIN 1 to N, both parents of each the next RIN: a single count of 40 runs
# for long with its lists, and so does the census of 32,767.
chain() {
  awk -v n="$1" 'BEGIN {
    for (rin = 1; rin <= n; rin++) {
      printf "individual %d\n", rin
      if (rin < n) printf "  parents %d\nmarriage %d %d %d\n", rin, rin, rin + 1, rin + 1
    }
  }'
}
mkdir chain40 chain32767 sample dest
chain 40 >chain40.txt
"$builder" chain40.txt chain40
chain 32767 >chain32767.txt
"$builder" chain32767.txt chain32767
cp "$source_dir"/sample/*.DAT sample/

# Runs the program with `signal` sent once `ready` (a Python expression over
# os) holds; checks it died by that signal and prints nothing else.
stop_when() {
  "$python" - "$@" <<'PYTHON'
import os, signal, subprocess, sys, time
ready, sent, stdout = sys.argv[1], getattr(signal, sys.argv[2]), sys.argv[3]
command = sys.argv[4:]
with open(stdout, "wb") as out:
    count = subprocess.Popen(command, stdout=out, stderr=subprocess.PIPE)
    deadline = time.monotonic() + 60
    while not eval(ready):
        assert count.poll() is None, f"ended before the signal: {count.stderr.read()}"
        assert time.monotonic() < deadline, "never ready"
        time.sleep(0.001)
    count.send_signal(sent)
    said = count.stderr.read().decode()
    assert count.wait() == -sent, f"{sent.name} ended it with {count.returncode}: {said}"
    assert said == "", said
PYTHON
}
hidden_beside='any(n.startswith(".") for n in os.listdir("dest"))'
lists_in_chain='any(n.upper().startswith("TR0") for n in os.listdir("chain40"))'

expect_only_old() {
  [[ $(<dest/counts) == "old" ]] || fail "$1 changed the output: $(head -c 200 dest/counts)"
  [[ $(ls -A dest) == counts ]] || fail "$1 left beside it: $(ls -A dest)"
  [[ -z $(ls -A "$TMPDIR") ]] || fail "$1 left in TMPDIR: $(ls -A "$TMPDIR")"
  [[ -z $(find chain40 -iname 'TR0*.LST') ]] || fail "$1 left lists"
}

# A signal while the census or a single count writes --output leaves the old
# file as it was and nothing beside it.
for format in text csv json; do
  echo old >dest/counts
  stop_when "$hidden_beside" SIGINT /dev/null \
    "$program" --count all --database chain32767 --format "$format" --output dest/counts ||
    fail "census $format, SIGINT"
  expect_only_old "census $format, SIGINT"
done
for format in text json "csv --list"; do
  echo old >dest/counts
  # shellcheck disable=SC2086 # the format's words
  stop_when "$lists_in_chain" SIGTERM /dev/null \
    "$program" --count 1 --database chain40 --format $format --output dest/counts ||
    fail "single $format, SIGTERM"
  expect_only_old "single $format, SIGTERM"
done

# A write that fails (here past the size a file may have, as on a full disk)
# is error 61 and leaves the old file too.
echo old >dest/counts
(
  trap '' XFSZ
  ulimit -f 1
  run --count all --database chain32767 --format csv --output dest/counts
  expect 1 "" "tallyroot: error 61 (disk full): $work/dest/counts"
) || fail "a failed write"
expect_only_old "a failed write"

# Ended, the new file takes the old one's place, a link to it stays a link
# and the old file's permissions stay; nothing is left beside it.
echo old >dest/real.csv
chmod 600 dest/real.csv
ln -s real.csv dest/link.csv
run --count 1 --database sample --format csv --output dest/link.csv
expect 0 "" ""
[[ -L dest/link.csv && $(stat -c %a dest/real.csv) == 600 ]] || fail "link or mode: $(ls -l dest)"
run --count 1 --database sample --format csv
[[ $(<dest/real.csv) == "$out" ]] || fail "the replaced file: $(<dest/real.csv)"
[[ $(ls -A dest) == $'counts\nlink.csv\nreal.csv' ]] || fail "left beside: $(ls -A dest)"
rm dest/link.csv dest/real.csv

# Standard output, which cannot be put back, ends on a signal as on an
# error: json closed and naming the signal, text with what was counted.
stop_when "os.path.getsize('stdout') > 0" SIGINT stdout \
  "$program" --count all --database chain32767 --format json || fail "census json on stdout"
"$python" -c '
import json, sys
census = json.load(open("stdout"))
assert census["ended"] == "SIGINT" and census["people"], list(census)
' || fail "the census json a signal ended: $(tail -c 300 stdout)"
for format in json "json --list" "json --brick-walls"; do
  # shellcheck disable=SC2086 # the format's words
  stop_when "$lists_in_chain" SIGTERM stdout "$program" --count 1 --database chain40 --format $format ||
    fail "$format on stdout"
  "$python" -c '
import json
assert json.load(open("stdout"))["ended"] == "SIGTERM"
' || fail "the $format a signal ended: $(tail -c 300 stdout)"
done
stop_when "$lists_in_chain" SIGINT stdout "$program" --count 1 --database chain40 ||
  fail "text on stdout"
grep -q "RIN: 1" stdout || fail "the text a signal ended: $(cat stdout)"
for format in svg "svg --chart fan" html; do
  # shellcheck disable=SC2086 # the format's words
  stop_when "$lists_in_chain" SIGTERM stdout "$program" --count 1 --database chain40 --format $format ||
    fail "$format on stdout"
  grep -q "Counting stopped by SIGTERM." stdout || fail "the $format a signal ended: $(tail -c 300 stdout)"
  [[ $format == html ]] || "$python" -c '
import xml.etree.ElementTree as tree
tree.parse("stdout")
' || fail "the $format a signal ended does not parse"
done

# A reader that has stopped taking the output (a pager scrolled back) does
# not hold the end: the census gives it up and ends by the signal.
"$python" - "$program" <<'PYTHON' || fail "a stalled reader"
import os, signal, subprocess, sys
read_end, write_end = os.pipe()
count = subprocess.Popen([sys.argv[1], "--count", "all", "--database", "chain32767", "--format",
                          "csv"], stdout=write_end)
os.close(write_end)
os.read(read_end, 1000)
count.send_signal(signal.SIGINT)
assert count.wait(timeout=20) == -signal.SIGINT, count.returncode
PYTHON

# A NAME2.DAT of 6 GB (sparse: it takes no disk) is read no further than its
# nodes reach, in bounded memory; a MARR2.DAT that is a link to /dev/zero is
# refused.
mkdir huge zero
cp sample/*.DAT huge/
truncate -s 6G huge/NAME2.DAT
run --count all --database sample --format csv
expected=$out
(ulimit -v 300000 && run --count all --database huge --format csv && expect 0 "$expected" "") ||
  fail "the census of a 6 GB NAME2.DAT"
cp sample/INDIV2.DAT sample/NAME2.DAT zero/
ln -s /dev/zero zero/MARR2.DAT
run --count all --database zero
expect 1 "" "tallyroot: error 75 (path/file access error): /dev/zero: not a regular file"

# Out of memory: the smallest memory a small count runs in is too little for
# the census of 32,767 people, which ends with error 7 and leaves the old
# output as it was.
limit=4000
until (ulimit -v "$limit" && "$program" --count 1 --database sample >/dev/null 2>&1); do
  ((limit += 1000))
  ((limit < 200000)) || fail "no memory limit lets a count run"
done
echo old >dest/counts
(ulimit -v "$limit" && run --count all --database chain32767 --format text --output dest/counts &&
  expect 1 "" "tallyroot: error 7 (out of memory)") || fail "out of memory at ${limit} KB"
expect_only_old "out of memory"

# A count started with SIGHUP ignored (nohup, trap '' HUP) carries on after a
# SIGHUP, and a later SIGTERM still ends it.
"$python" - "$program" <<'PYTHON' || fail "SIGHUP ignored"
import os, signal, subprocess, sys, time
count = subprocess.Popen([sys.argv[1], "--count", "1", "--database", "chain40"],
                         stdout=subprocess.DEVNULL,
                         preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
deadline = time.monotonic() + 20
while not any(n.upper().startswith("TR0") for n in os.listdir("chain40")):
    assert count.poll() is None and time.monotonic() < deadline, "no list made"
    time.sleep(0.001)
count.send_signal(signal.SIGHUP)
time.sleep(0.3)
assert count.poll() is None, f"SIGHUP ended it with {count.returncode}"
count.send_signal(signal.SIGTERM)
assert count.wait() == -signal.SIGTERM, count.returncode
PYTHON

# Names that hold a double quote and a backslash, as JSON and csv parsers
# read them, in every form that names people: single, list, walls, census.
mkdir quoted
cat >quoted.txt <<'FAMILY'
individual 1
  surname O"Hara\Bell
  given Ann "Nan"
  parents 1
marriage 1 2 0
individual 2
  surname Back\slash "Q"
  given \Jo
FAMILY
"$builder" quoted.txt quoted
"$python" - "$program" <<'PYTHON' || fail "quoted names"
import csv, io, json, subprocess, sys
program = sys.argv[1]
names = {1: 'O"Hara\\Bell, Ann "Nan"', 2: 'Back\\slash "Q", \\Jo'}
def count(*words):
    run = subprocess.run([program, "--database", "quoted", *words], capture_output=True, check=True)
    return run.stdout.decode()
single = json.loads(count("--count", "1", "--format", "json"))
assert single["name"] == names[1], single["name"]
listed = json.loads(count("--count", "1", "--format", "json", "--list"))
seen = {p["rin"]: p["name"] for g in listed["generations"] for p in g["ancestors"]}
assert seen == {2: names[2]}, seen
for words, rins in ((["--count", "1", "--list"], [2]), (["--count", "1", "--brick-walls"], [1, 2]),
                    (["--count", "all"], [1, 2])):
    rows = list(csv.DictReader(io.StringIO(count(*words, "--format", "csv"))))
    got = {int(r["rin"]): r["name"] for r in rows}
    assert got == {rin: names[rin] for rin in rins}, (words, got)
walls = json.loads(count("--count", "1", "--format", "json", "--brick-walls"))
assert {w["rin"]: w["name"] for w in walls["brick_walls"]} == names, walls
census = json.loads(count("--count", "all", "--format", "json"))
assert {p["rin"]: p["name"] for p in census["people"]} == names, census
PYTHON
echo PASS
