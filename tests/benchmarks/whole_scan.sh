#!/usr/bin/env bash
# The Individual Search scan as the whole program runs it, beside its floor.
# The database holds the largest number of individuals the format allows,
# 32,767 men; the search asks for sex F, which nobody has, so the scan reads
# every record and ends with "No match found.  Hit <Enter>". With
# INDIVIDUALS=1 the same run measures what the program costs beside the
# scan: starting, the menus and forms, the answer and leaving. One run of the
# program, in an 80x25 tmux terminal with every key typed ahead, starts it,
# opens C:\STH\DATA, fills in the search form, searches, and leaves at the
# next menu. One run of the floor (scan_floor) makes only the host calls the
# scan's file access needs: the same opens, reads and closes, by the same
# path, in a process of its own. Everything runs pinned to one processor, in
# rounds back to back (the floor first in every other round), and each run
# is timed by the processor time of all its threads (user and system) and
# by the time it takes. Prints the medians of each, the ratio of the
# processor time medians to the floor's and the median of the rounds' own
# ratios; with a second program (an older build, say) both run in every
# round (any number of them).
#
#   tests/benchmarks/whole_scan.sh BUILDER SCAN_FLOOR TALLYROOT [OTHER_TALLYROOT ...]
#
# Environment: ROUNDS (default 30), INDIVIDUALS (default 32767), CPU (the
# processor to pin to, default the last one this shell may use), TERM_TYPE
# (default xterm-256color).
set -euo pipefail

builder=$1
floor=$(realpath "$2")
shift 2
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
rounds=${ROUNDS:-30}
individuals=${INDIVIDUALS:-32767}
term_type=${TERM_TYPE:-xterm-256color}
cpu=${CPU:-$(taskset -cp $$ | sed 's/.*[-,: ]//')}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-whole-scan-XXXXXX")
socket="tallyroot-bench-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT

mkdir -p "$work/drive-c/STH/DATA"
awk -v last="$individuals" 'BEGIN { for (rin = 1; rin <= last; ++rin) printf "individual %d\n  surname Ashdown\n  sex M\n", rin }' \
  >"$work/men.txt"
"$builder" "$work/men.txt" "$work/drive-c/STH/DATA"
database="$work/drive-c/STH/DATA/INDIV2.DAT"

# Database menu 3 (C:\STH\DATA), Do not know RIN, past the surname and the
# first given name to Sex, F, F1; then the key after "No match found" and
# Return to System.
keys=(3 2 Enter Enter F F1 Enter 0)

# The pane's shell runs what it is told, one run at a time: before each it
# sets the terminal raw and waits on a fifo for the run's number (0 the
# floor, 1 on the programs), so a program's keys can be typed meanwhile and
# are waiting when it starts. Bash's `time` takes the processor time of the
# run's process and all its threads.
mkfifo "$work/go" "$work/done"
{
  printf 'TIMEFORMAT=%q\n' '%3R %3U %3S'
  printf 'commands=(%q' "$floor $(printf '%q' "$database")"
  for program in "${programs[@]}"; do printf ' %q' "TERM=$term_type $(printf '%q' "$program") --drive C=drive-c"; done
  printf ')\n'
  cat <<'EOF'
while true; do
  stty raw -echo
  read -r side <go
  [[ $side == end ]] && break
  { time eval "${commands[side]}"; } 2>>"times.$side"
  echo done >done
done
EOF
} >"$work/rounds.sh"
tmux_ start-server \; set -g default-terminal screen \; set -g status off \; \
  set -g escape-time 0 \; \
  new-session -d -x 80 -y 25 -c "$work" "taskset -c $cpu bash rounds.sh; sleep 60"
tmux_ pipe-pane -o "cat >>$(printf '%q' "$work/output")"

run_side() {
  if (($1 > 0)); then
    while [[ $(tmux_ display-message -p '#{pane_current_command}') != bash ]]; do sleep 0.01; done
    sleep 0.1
    tmux_ send-keys "${keys[@]}"
    sleep 0.1
  fi
  echo "$1" >"$work/go"
  read -r _ <"$work/done"
}

for ((round = 0; round < rounds; round++)); do
  ((round % 2 == 1)) && run_side 0
  for ((i = 1; i <= ${#programs[@]}; i++)); do run_side "$i"; done
  ((round % 2 == 0)) && run_side 0
done
echo end >"$work/go"
matches=$(grep -o "No match found" "$work/output" | wc -l)
((matches >= rounds * ${#programs[@]})) || { echo "a scan did not end with \"No match found\"" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"
processor() { awk '{ print $2 + $3 }' "$work/times.$1"; }
column() { awk -v c="$2" '{ print $c }' "$work/times.$1" | median; }

describe() {
  printf '  processor %.1f ms (user %.1f, system %.1f), time %.1f ms\n' \
    "$(processor "$1" | median | awk '{ print $1 * 1000 }')" \
    "$(column "$1" 2 | awk '{ print $1 * 1000 }')" "$(column "$1" 3 | awk '{ print $1 * 1000 }')" \
    "$(column "$1" 1 | awk '{ print $1 * 1000 }')"
}
echo "scan_floor"
describe 0
floor_median=$(processor 0 | median)
for ((i = 1; i <= ${#programs[@]}; i++)); do
  echo "${programs[i - 1]}"
  describe "$i"
  program_median=$(processor "$i" | median)
  round_ratio=$(paste <(processor "$i") <(processor 0) | awk '{ print $1 / $2 }' | median)
  awk -v p="$program_median" -v f="$floor_median" -v r="$round_ratio" \
    'BEGIN { printf "  processor time over the floor'"'"'s: %.3f (median of the rounds'"'"' ratios %.3f)\n", p / f, r }'
done
echo "(medians of $rounds rounds, $individuals individuals, pinned to processor $cpu, TERM=$term_type)"
