#!/usr/bin/env bash
# The whole program as a user waits for it: from start to exit, one count of
# a made-up 2,000-person family (family_tree.awk, built with the database
# builder) with every key typed ahead, in an 80x25 tmux terminal. Each run
# chooses the C: database, RIN 1, the screen report, then leaves the program.
# Prints the median time from start to exit, the same for a run that leaves
# at the first menu (start-up and exit alone), and the median of the bytes
# the program wrote to the terminal per count (the pacer's timing moves it by
# a few bytes); with a second binary (an older build, say) the two run in
# turns and the ratio of the medians is printed too.
#
#   tests/benchmarks/whole_count.sh BUILDER TALLYROOT [OTHER_TALLYROOT]
#
# Environment: RUNS (default 30), TERM_TYPE, the terminal type inside tmux
# (default xterm-256color).
set -euo pipefail

builder=$1
shift
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
runs=${RUNS:-30}
term_type=${TERM_TYPE:-xterm-256color}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-whole-count-XXXXXX")
socket="tallyroot-bench-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -p "$work/drive-c/STH/DATA"
awk -f "$here/family_tree.awk" >"$work/family.txt"
"$builder" "$work/family.txt" "$work/drive-c/STH/DATA"

# Database menu 3 (C:\STH\DATA), Know RIN, RIN 1, yes, Screen only, the key
# after the report, Return to System; or Return to System at once.
count_keys=(3 1 1 Enter y 1 Enter 0)
leave_keys=(0)

# One run: the pane's shell sets the terminal raw, the keys go in, and only
# then does the shell start the program and time it. The terminal's output
# from the start on is collected through pipe-pane.
run_once() {
  local program=$1 result=$2 output=$3
  shift 3
  rm -f "$work/go" "$result"
  mkfifo "$work/go"
  tmux_ kill-server 2>/dev/null || true
  # shellcheck disable=SC2016 # expanded by the pane's shell
  tmux_ start-server \; set -g default-terminal screen \; set -g status off \; \
    set -g escape-time 0 \; \
    new-session -d -x 80 -y 25 -c "$work" \
    "stty raw -echo; read -r _ <go; TERM=$term_type; export TERM
     start=\$EPOCHREALTIME; $(printf '%q' "$program") --drive C=drive-c; end=\$EPOCHREALTIME
     echo \"\$start \$end\" >$(printf '%q' "$result"); sleep 60"
  # The pane is raw once its shell waits on the fifo; typing then is typing ahead.
  while [[ $(tmux_ display-message -p '#{pane_current_command}') != bash ]]; do sleep 0.01; done
  sleep 0.1
  tmux_ pipe-pane -o "cat >$(printf '%q' "$output")"
  tmux_ send-keys "$@"
  sleep 0.1
  echo go >"$work/go"
  local deadline=$((SECONDS + 20))
  while [[ ! -s $result ]]; do
    ((SECONDS < deadline)) || { echo "$program did not end: keys lost?" >&2; exit 1; }
    sleep 0.02
  done
  tmux_ kill-server 2>/dev/null || true
}

source "$(dirname "${BASH_SOURCE[0]}")/median.sh"

milliseconds() {
  local start end
  read -r start end <"$1"
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

for ((i = 0; i < ${#programs[@]}; i++)); do
  : >"$work/count.$i" && : >"$work/leave.$i" && : >"$work/bytes.$i"
done
for ((run = 0; run < runs; run++)); do
  for ((i = 0; i < ${#programs[@]}; i++)); do
    run_once "${programs[i]}" "$work/result" "$work/output.$i" "${count_keys[@]}"
    milliseconds "$work/result" >>"$work/count.$i"
    grep -q "The total number of ancestors is" "$work/output.$i" ||
      { echo "${programs[i]} did not show the count's report" >&2; exit 1; }
    wc -c <"$work/output.$i" >>"$work/bytes.$i"
    run_once "${programs[i]}" "$work/result" "$work/leave-output.$i" "${leave_keys[@]}"
    milliseconds "$work/result" >>"$work/leave.$i"
  done
done

declare -a medians
for ((i = 0; i < ${#programs[@]}; i++)); do
  medians[i]=$(median <"$work/count.$i")
  printf '%s\n  one count, start to exit: %s ms\n  leaving at the first menu: %s ms\n' \
    "${programs[i]}" "${medians[i]}" "$(median <"$work/leave.$i")"
  printf '  terminal bytes per count: %d\n' "$(median <"$work/bytes.$i")"
done
echo "(medians of $runs runs, TERM=$term_type)"
if ((${#programs[@]} == 2)); then
  awk -v a="${medians[0]}" -v b="${medians[1]}" \
    'BEGIN { printf "count, first / second: %.2f\n", a / b }'
fi
