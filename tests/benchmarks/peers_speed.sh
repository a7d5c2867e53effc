#!/bin/bash
# Gramps and LifeLines against Tallyroot on one made-up GEDCOM file of
# PEOPLE individuals (default 100,000): Gramps' import (time and peak
# resident memory, /usr/bin/time -v) and its "Number of Ancestors" report
# for one person; LifeLines' import, driven in tmux (it has no other way to
# read a GEDCOM file) and given LIMIT seconds (default 300) before it is
# stopped and the last count it showed is reported; Tallyroot's --count ID
# and --count all, whole process. One run each; PERSON is the one counted. Measuring only: runs when
# Gramps, LifeLines and tmux are installed, and says so otherwise.
#
#   bash tests/benchmarks/peers_speed.sh build/tallyroot-makegedcom build/tallyroot
set -euo pipefail

makegedcom=$1
tallyroot=$2
people=${PEOPLE:-100000}
limit=${LIMIT:-300}
# In the file of 100,000 (seed 1) @I20690@ has the most ancestors: 1,322 in 14 generations.
person=${PERSON:-@I20690@}
for tool in gramps llines tmux /usr/bin/time; do
  if ! command -v "$tool" >/dev/null; then
    echo "peers_speed: $tool is not installed; nothing measured (apt-get install gramps lifelines tmux time)"
    exit 0
  fi
done
scratch=$(mktemp -d)
socket=peers-speed-$$
trap 'tmux -L $socket kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch/home
mkdir -p "$HOME"
file=$scratch/family.ged
"$makegedcom" "$people" 1 >"$file"
echo "file: $people people, $(du -m "$file" | cut -f1) MB, $(wc -l <"$file") lines; person $person"

# "Elapsed ... : m:ss.ss" and "Maximum resident set size (kbytes): N" of /usr/bin/time -v.
timed() {
  local what=$1 log=$scratch/time.log
  shift
  /usr/bin/time -v "$@" >"$scratch/out" 2>"$log" || true
  awk -v what="$what" '/Elapsed \(wall clock\)/ { t = $NF }
    /Maximum resident set size/ { m = $NF }
    END { n = split(t, p, ":"); s = p[n] + 60 * p[n - 1] + (n > 2 ? 3600 * p[n - 2] : 0)
          printf "%-32s %9.2f s %8.0f MB\n", what, s, m / 1024 }' "$log"
}

timed "tallyroot --count ID" "$tallyroot" --count "$person" --database "$file" --format csv
timed "tallyroot --count all" "$tallyroot" --count all --database "$file" --format csv
timed "gramps import" gramps -y -C big -i "$file"
timed "gramps number_of_ancestors" gramps -O big -a report \
  -p "name=number_of_ancestors,pid=${person//@/},off=txt,of=$scratch/ancestors.txt"

cp "$file" "$scratch/big.ged"
tmux -L "$socket" new-session -d -s ll -x 120 -y 40 "cd '$scratch' && llines '$scratch/lldb'"
sleep 1
tmux -L "$socket" send-keys -t ll y
sleep 1
tmux -L "$socket" send-keys -t ll u
sleep 0.5
tmux -L "$socket" send-keys -t ll r
sleep 0.5
tmux -L "$socket" send-keys -t ll -l big
start=$(date +%s)
tmux -L "$socket" send-keys -t ll Enter
outcome="still importing after $limit s"
while (($(date +%s) - start < limit)); do
  tmux -L "$socket" capture-pane -p -t ll >"$scratch/ll.screen"
  if grep -q 'Strike any key' "$scratch/ll.screen"; then
    outcome="done in $(($(date +%s) - start)) s"
    break
  fi
  sleep 1
done
tmux -L "$socket" capture-pane -p -t ll >"$scratch/ll.screen"
resident=$(ps -o rss= -C llines | head -1)
shown=$(grep -oE '[0-9]+ (Persons|Families|Errors)' "$scratch/ll.screen" | tr '\n' ' ')
echo "lifelines import: $outcome; its screen shows: $shown; resident ${resident:-?} kB"
