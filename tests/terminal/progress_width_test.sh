# The census's progress line on a real terminal narrower than its full form:
# at 40 columns it is shortened to fit and never wraps; made narrower while
# it shows (tmux then rewraps the line over two rows), it is still wiped
# whole. Either way, when the census ends nothing of the line is left on
# the screen.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$(realpath "$1")
builder=$3
database="$TMUX_WORK_DIR/chain"
mkdir -p "$database"
# RIN 1 to 32,767, both parents of each the next: a census of seconds.
awk 'BEGIN {
  for (rin = 1; rin <= 32767; rin++) {
    printf "individual %d\n", rin
    if (rin < 32767) printf "  parents %d\nmarriage %d %d %d\n", rin, rin, rin + 1, rin + 1
  }
}' >"$TMUX_WORK_DIR/chain.txt"
"$builder" "$TMUX_WORK_DIR/chain.txt" "$database" || fail "the builder refused the chain"

# The census, its rows into a file, its progress line on the terminal; it
# waits a moment first, so that the window can be given its width.
start_census() {
  # shellcheck disable=SC2016 # expanded by the shell that waits
  tmux_start_watched bash -c 'sleep 0.5; exec "$0" "$@"' "$tallyroot" --count all \
    --database "$database" --format csv --output "$TMUX_WORK_DIR/census.csv"
}

# Nothing but the census's closing line (its deepest rows overflow) and the
# watching shell's own line may be on the screen.
expect_nothing_left() {
  tmux_wait_for "program ended: status" 120
  local left
  # Rows the terminal wrapped are read joined (-J).
  left=$(_tmux capture-pane -p -J -t "$TMUX_SESSION" |
    grep -v '^tallyroot: [0-9]* of 32767 rows ended in an error *$' |
    grep -v '^program ended: status 1, terminal modes restored *$' | grep -v '^ *$')
  [[ -z $left ]] || _tmux_fail_with_screen "$1 left on the screen: $left"
}

# At 40 columns from the start: the short form, within 39 columns.
start_census
tmux_resize 40 25
tmux_wait_for " people, "
line=$(tmux_capture | grep " people, ")
((${#line} <= 39)) || _tmux_fail_with_screen "a line of ${#line} characters at 40 columns"
[[ $line != *"["* ]] || _tmux_fail_with_screen "the bar at 40 columns: $line"
expect_nothing_left "at 40 columns"

# Made narrower than the full line while it shows.
tmux_kill
start_census
tmux_wait_for "] "
tmux_resize 40 25
expect_nothing_left "narrowed from 80 to 40 columns"

echo PASS
