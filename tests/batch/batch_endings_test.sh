#!/usr/bin/env bash
# How a count without the screen ends when something around it does: Ctrl-C
# to a script that runs counts stops the script, however often it comes;
# SIGTERM and SIGHUP end the count by the signal; a reader of the output
# (standard output or a named pipe) that has gone ends the count by SIGPIPE,
# silently, as any filter, with its lists and private folders removed; lists
# that cannot be removed after a complete walk end the json and the svg once,
# with the error, and both still parse.
#
#   tests/batch/batch_endings_test.sh TALLYROOT SOURCE_DIR BUILDER
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
source_dir=$2
builder=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-endings-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
# Private folders are made here, where the test sees what is left.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
# Debian's Python, whose json and xml.etree need no package of their own.
python=/usr/bin/python3

# Waits up to 20 seconds for a condition (a command).
wait_until() {
  local what=$1 deadline=$((SECONDS + 20))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.01
  done
}

lists_in() { [[ -n $(find "$1" -iname 'TR0*.LST') ]]; }
private_folder() { find "$TMPDIR" -maxdepth 1 -name 'tallyroot-lists-*' | head -n 1; }
has_private_folder() { [[ -n $(private_folder) ]]; }

expect_nothing_left() {
  ! lists_in "$1" || fail "$2 left lists in $1: $(ls "$1")"
  [[ -z $(ls -A "$TMPDIR") ]] || fail "$2 left in TMPDIR: $(ls -A "$TMPDIR")"
}

# RIN 1 to N, both parents of each the next RIN: generation g holds 2^(g-1)
# lines of descent.
mkdir -p chain40 chain18
chain() {
  awk -v n="$1" 'BEGIN {
    for (rin = 1; rin <= n; rin++) {
      printf "individual %d\n", rin
      if (rin < n) printf "  parents %d\nmarriage %d %d %d\n", rin, rin, rin + 1, rin + 1
    }
  }'
}
chain 40 >chain40.txt
"$builder" chain40.txt chain40
chain 18 >chain18.txt
"$builder" chain18.txt chain18

# A whole pedigree of 13 generations: RIN i's parents are RIN 2i and 2i + 1.
# Listed, it is far more output than a pipe holds, written while the walk
# still has its lists.
mkdir tree
awk 'BEGIN {
  for (rin = 1; rin < 8192; rin++) {
    printf "individual %d\n", rin
    if (rin < 4096) printf "  parents %d\nmarriage %d %d %d\n", rin, rin, 2 * rin, 2 * rin + 1
  }
}' >tree.txt
"$builder" tree.txt tree

# Ctrl-C to a script's process group, as a terminal sends it, in the middle
# of a count: the count removes its lists and dies by SIGINT, so the script
# stops as well instead of going on to the next count.
set -m
# shellcheck disable=SC2016 # expanded by the script
bash -c 'for r in 1 2 3; do "$0" --count 1 --database "$1" >/dev/null; echo "went on after $r"; done' \
  "$program" chain40 >loop.out 2>&1 &
script=$!
set +m
wait_until "the count made no list" lists_in chain40
# A double Ctrl-C, and more of them while the count cleans up, change nothing.
kill -INT -- "-$script"
kill -INT -- "-$script"
(while kill -INT -- "-$script" 2>/dev/null; do sleep 0.001; done) &
status=0
wait "$script" || status=$?
wait
((status == 130)) || fail "Ctrl-C ended the script with status $status"
[[ ! -s loop.out ]] || fail "the script went on after Ctrl-C: $(cat loop.out)"
expect_nothing_left chain40 "Ctrl-C"

# SIGTERM and SIGHUP end a count by the signal too (a shell shows 143 and
# 129), its lists removed first.
"$python" - "$program" chain40 <<'PYTHON' || fail "SIGTERM or SIGHUP"
import os, signal, subprocess, sys, time
program, folder = sys.argv[1:]
for sent in (signal.SIGTERM, signal.SIGHUP):
    count = subprocess.Popen([program, "--count", "1", "--database", folder],
                             stdout=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while not any(name.upper().startswith("TR0") for name in os.listdir(folder)):
        assert count.poll() is None and time.monotonic() < deadline, "no list made"
        time.sleep(0.01)
    count.send_signal(sent)
    assert count.wait() == -sent, f"{sent.name} ended the count with {count.returncode}"
PYTHON
expect_nothing_left chain40 "SIGTERM or SIGHUP"

# Runs the program with standard output a pipe whose reader has already gone;
# prints its exit status (negative: the signal that ended it) and what it
# said. Python ignores SIGPIPE itself; "ignored" hands that on to the program.
run_without_reader() {
  "$python" - "$@" <<'PYTHON'
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
ignored = sys.argv[1] == "ignored"
run = subprocess.run(sys.argv[2:], stdout=write_end, stderr=subprocess.PIPE,
                     restore_signals=not ignored)
print(run.returncode, run.stderr.decode(), end="")
PYTHON
}

# The walk still has its lists in the database folder when the first write
# fails (csv --list); its report's private folder (text); its lists in a
# private folder, as another count holds the database folder (json --list).
exec 4<tree
flock -n 4 || fail "cannot lock the database folder"
for locked in no yes; do
  for format in "csv --list" text "json --list"; do
    [[ $locked == yes && $format != json* ]] && continue
    # shellcheck disable=SC2086 # the format's words
    said=$(run_without_reader default "$program" --count 1 --database tree --format $format)
    [[ $said == "-13 " ]] || fail "$format without a reader (folder locked: $locked): $said"
    expect_nothing_left tree "$format without a reader"
  done
  [[ $locked == no ]] && flock -u 4
done
exec 4<&-
# A caller that ignores SIGPIPE gets an error instead, as from any filter.
said=$(run_without_reader ignored "$program" --count 1 --database tree --format csv --list)
[[ $said == "1 tallyroot: error 75 (path/file access error): standard output"* ]] ||
  fail "without a reader, SIGPIPE ignored: $said"
expect_nothing_left tree "csv --list without a reader, SIGPIPE ignored"

# The same as a script writes it: the first line, nothing said, nothing left
# behind. csv --list is far more than the pipe holds, so its writes outlast
# the reader; the text report may fit in the pipe whole.
first_line() {
  local expected=$1 reader=$2
  shift 2
  set +e
  "$program" --count 1 --database tree "$@" 2>said | $reader >first
  statuses=("${PIPESTATUS[@]}")
  set -e
  [[ " $expected " == *" ${statuses[0]} "* ]] || fail "$* | $reader: status ${statuses[0]}"
  [[ -s first && ! -s said ]] || fail "$* | $reader gave '$(<first)', said '$(<said)'"
  expect_nothing_left tree "$* | $reader"
}
first_line 141 "head -n 1" --format csv --list
first_line 141 "grep -m 1 ," --format csv --list
first_line 141 "head -n 1" --format csv --list --output /dev/stdout
first_line "0 141" "head -n 1" --format text

# Every json and svg the program writes parses: complete, looped, listed.
parses() {
  "$python" -c '
import json, sys, xml.etree.ElementTree as tree
text = open(sys.argv[2], encoding="utf-8").read()
if sys.argv[1] == "json":
    json.loads(text)
else:
    tree.fromstring(text.encode())
' "$@"
}
mkdir -p sample loop
cp "$source_dir"/sample/*.DAT sample/
printf 'individual 1\n  parents 1\nmarriage 1 2 3\nindividual 2\n  parents 1\nindividual 3\n  parents 1\n' >loop.txt
"$builder" loop.txt loop
for database in sample loop; do
  for format in json "json --list" svg; do
    # shellcheck disable=SC2086 # the format's words
    "$program" --count 1 --database "$database" --format $format >out
    parses "${format%% *}" out || fail "$format of $database does not parse: $(cat out)"
  done
done

# A private list folder that cannot be removed once the walk is complete
# (another program has put a folder into it): the walk's figures, then the
# error, once. The other count holds the database folder all along.
exec 4<chain18
flock -n 4 || fail "cannot lock the database folder"
for format in json svg; do
  "$program" --count 1 --database chain18 --format "$format" >out 2>err &
  count=$!
  wait_until "$format: the count made no private folder" has_private_folder
  mkdir "$(private_folder)/kept"
  status=0
  wait "$count" || status=$?
  ((status == 1)) || fail "$format: status $status"
  [[ $(<err) == "tallyroot: error 75 (path/file access error): $TMPDIR/tallyroot-lists-"* ]] ||
    fail "$format: $(<err)"
  parses "$format" out || fail "$format does not parse: $(cat out)"
  if [[ $format == json ]]; then
    "$python" -c '
import json, sys
count = json.load(open(sys.argv[1]))
assert count["ended"] == "error" and "error 75" in count["error"], count
assert count["totals"]["last_generation"] == 18, count["totals"]
' out || fail "json ended otherwise: $(cat out)"
  else
    grep -q "Counting stopped by an error: error 75" out || fail "svg: $(cat out)"
  fi
  rm -r "$(private_folder)"
done
exec 4<&-
echo PASS
