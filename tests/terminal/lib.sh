# Shared helpers of the terminal tests: a program in a detached 80x25 tmux
# session on a server of its own, keys in, screen text and colours out.
#
#   source "$(dirname "$0")/lib.sh"
#   tmux_start "$program" arguments...   # runs in $TMUX_WORK_DIR (a temp folder)
#   tmux_wait_for "Location of STH database"
#   tmux_send Enter; tmux_type "C:\\STH"
#   tmux_capture; tmux_cell_style 23 1; tmux_kill (also done at exit)
#   open_drive_c_database; choose_rin 1; confirm_individual; return_to_system
#
# Every wait polls the screen until the text shows or the timeout
# (TMUX_TIMEOUT seconds, default 10) runs out; a failure prints what the
# screen showed and ends the script with status 1.

TMUX_TIMEOUT=${TMUX_TIMEOUT:-10}
TMUX_SOCKET="tallyroot-test-$$"
TMUX_SESSION="main"
TMUX_WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-terminal-XXXXXX")

# The character type of the program and of tmux: UTF-8 whatever the caller's
# locale, so that glyphs and typed accents survive.
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

_tmux() {
  tmux -L "$TMUX_SOCKET" -f /dev/null "$@"
}

_tmux_cleanup() {
  _tmux kill-server 2>/dev/null
  rm -rf "$TMUX_WORK_DIR"
}
trap _tmux_cleanup EXIT

# The terminal type inside tmux: the first with a terminfo entry here.
_tmux_terminal_type() {
  local type
  for type in tmux-256color screen-256color screen; do
    if infocmp "$type" >/dev/null 2>&1; then
      echo "$type"
      return
    fi
  done
  fail "no terminfo entry for tmux-256color, screen-256color or screen"
}

_tmux_quote() {
  local word quoted=""
  for word in "$@"; do quoted+=" $(printf '%q' "$word")"; done
  echo "${quoted# }"
}

# Starts a program and its arguments in a fresh 80x25 session; the program's
# working directory is TMUX_WORK_DIR. The pane stays after the program ends,
# so its last screen and exit status can still be read. tmux hands the
# command to a shell; that is bash, whatever the user's own shell, because
# the words are quoted the way bash reads them.
tmux_start() {
  command -v tmux >/dev/null || fail "tmux is not installed"
  _tmux kill-server 2>/dev/null
  _tmux start-server \; \
    set -g default-shell "$BASH" \; \
    set -g default-terminal "$(_tmux_terminal_type)" \; \
    set -g escape-time 0 \; \
    set -g status off \; \
    set -g remain-on-exit on \; \
    new-session -d -s "$TMUX_SESSION" -x 80 -y 25 -c "$TMUX_WORK_DIR" \
      "exec $(_tmux_quote "$@")" ||
    fail "cannot start tmux"
}

# Like tmux_start, but the program runs under a watching shell that stays
# after it: when the program ends, the shell writes "program ended: status N,
# terminal modes restored" (or "changed": the tty modes differ from those
# before the start) on the normal screen, so a test can see what the program
# left behind. N is 128 + the signal number for a program a signal ended.
# The shell has Ctrl-C trapped, so that it outlives a program that Ctrl-C
# ended (a script without the trap stops there); the program itself gets
# Ctrl-C's default action, as from any shell.
tmux_start_watched() {
  # shellcheck disable=SC2016 # expanded by the watching shell
  local watch='trap : INT; before=$(stty -g); "$@"; status=$?; after=$(stty -g)
    [[ $before == "$after" ]] && modes=restored || modes=changed
    printf "\nprogram ended: status %s, terminal modes %s\n" "$status" "$modes"
    exec sleep 3600'
  tmux_start bash -c "$watch" watch "$@"
}

# The process id of the program started by tmux_start_watched.
tmux_watched_pid() {
  pgrep -P "$(tmux_format '#{pane_pid}')" | head -n 1
}

# Sends tmux key names (Enter, Escape, F1, BTab, C-Left, Up, ...).
tmux_send() {
  _tmux send-keys -t "$TMUX_SESSION" "$@"
}

# Sends a text literally, character by character.
tmux_type() {
  _tmux send-keys -t "$TMUX_SESSION" -l "$1"
}

# The screen as 25 lines of text.
tmux_capture() {
  _tmux capture-pane -p -t "$TMUX_SESSION"
}

# The screen with its SGR colour sequences.
tmux_capture_colours() {
  _tmux capture-pane -p -e -t "$TMUX_SESSION"
}

# One row of the screen (from 1).
tmux_row() {
  tmux_capture | sed -n "${1}p"
}

# A tmux format about the pane: '#{cursor_x}', '#{pane_dead}', ...
tmux_format() {
  _tmux display-message -p -t "$TMUX_SESSION" "$1"
}

tmux_resize() {
  _tmux resize-window -t "$TMUX_SESSION" -x "$1" -y "$2"
}

_tmux_fail_with_screen() {
  echo "--- screen ---" >&2
  tmux_capture >&2
  echo "--------------" >&2
  fail "$@"
}

# Waits until the screen shows the text (fixed string, anywhere).
tmux_wait_for() {
  local text=$1 timeout=${2:-$TMUX_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  while ! tmux_capture | grep -qF -- "$text"; do
    ((SECONDS < deadline)) || _tmux_fail_with_screen "the screen never showed '$text'"
    sleep 0.05
  done
}

# Waits until the screen no longer shows the text.
tmux_wait_gone() {
  local text=$1 timeout=${2:-$TMUX_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  while tmux_capture | grep -qF -- "$text"; do
    ((SECONDS < deadline)) || _tmux_fail_with_screen "the screen kept showing '$text'"
    sleep 0.05
  done
}

# Waits until the program in the pane has ended.
tmux_wait_exit() {
  local timeout=${1:-$TMUX_TIMEOUT}
  local deadline=$((SECONDS + timeout))
  while [[ $(tmux_format '#{pane_dead}') != 1 ]]; do
    ((SECONDS < deadline)) || _tmux_fail_with_screen "the program did not end"
    sleep 0.05
  done
}

# The exit status of the ended program (empty when a signal ended it).
tmux_exit_status() {
  tmux_format '#{pane_dead_status}'
}

tmux_kill() {
  _tmux kill-server 2>/dev/null
}

# The colours of one cell (row, column from 1) as the SGR numbers in force
# there: "fg=93 bg=41" and " blink" / " bold" when set; fg and bg are
# "default" where none was given. tmux writes only the changes from one cell
# to the next, so the state is followed from the top of the screen.
tmux_cell_style() {
  local want_row=$1 want_column=$2
  local fg=default bg=default bold="" blink=""
  local row=0 line i char column params code
  local -a codes
  local esc=$'\e'
  while IFS= read -r line; do
    row=$((row + 1))
    column=0
    i=0
    while ((i < ${#line})); do
      char=${line:i:1}
      if [[ $char == "$esc" && ${line:i+1:1} == "[" ]]; then
        params=${line:i+2}
        params=${params%%m*}
        i=$((i + 3 + ${#params}))
        IFS=';' read -r -a codes <<<"$params"
        ((${#codes[@]} == 0)) && codes=(0)
        local k=0
        while ((k < ${#codes[@]})); do
          code=${codes[k]:-0}
          case $code in
            0) fg=default bg=default bold="" blink="" ;;
            1) bold=" bold" ;;
            5) blink=" blink" ;;
            22) bold="" ;;
            25) blink="" ;;
            3[0-7] | 9[0-7]) fg=$code ;;
            39) fg=default ;;
            4[0-7] | 10[0-7]) bg=$code ;;
            49) bg=default ;;
            38 | 48)
              # 38;5;N or 38;2;R;G;B
              local value
              if [[ ${codes[k + 1]} == 5 ]]; then
                value="5;${codes[k + 2]}"
                k=$((k + 2))
              else
                value="2;${codes[k + 2]};${codes[k + 3]};${codes[k + 4]}"
                k=$((k + 4))
              fi
              if [[ $code == 38 ]]; then fg="38;$value"; else bg="48;$value"; fi
              ;;
          esac
          k=$((k + 1))
        done
        continue
      fi
      column=$((column + 1))
      if ((row == want_row && column == want_column)); then
        echo "fg=$fg bg=$bg$bold$blink"
        return
      fi
      i=$((i + 1))
    done
    # A row ends before the cell: the cell is a blank beyond its text.
    if ((row == want_row)); then
      echo "fg=$fg bg=$bg$bold$blink"
      return
    fi
  done < <(tmux_capture_colours)
}

# Fails unless the cell's colours are as expected ("fg=93 bg=41").
expect_cell_style() {
  local row=$1 column=$2 expected=$3 what=$4
  local actual
  actual=$(tmux_cell_style "$row" "$column")
  [[ $actual == "$expected" ]] ||
    fail "$what at row $row, column $column: expected '$expected', the screen has '$actual'"
}

# Fails unless the screen shows the text.
expect_screen_has() {
  tmux_capture | grep -qF -- "$1" || _tmux_fail_with_screen "${2:-the screen} lacks '$1'"
}

# Fails unless the row (from 1) is exactly the text.
expect_row() {
  local row=$1 expected=$2
  [[ $(tmux_row "$row") == "$expected" ]] || fail "row $row is '$(tmux_row "$row")', not '$expected'"
}

# Fails unless the three database files in the folder hold the bytes of
# those in the reference folder.
expect_database_unchanged() {
  local folder=$1 reference=$2 file
  for file in INDIV2.DAT MARR2.DAT NAME2.DAT; do
    cmp -s "$folder/$file" "$reference/$file" || fail "$file changed"
  done
}

# Prints the description of a chain of `length` individuals in which both
# parents of each RIN are the next RIN, so generation g of RIN 1 holds
# 2^(g-1) list entries.
chain_description() {
  local length=$1 rin
  for ((rin = 1; rin <= length; rin++)); do
    printf 'individual %d\n  surname Chain\n  sex M\n' "$rin"
    ((rin < length)) && printf '  parents %d\n' "$rin"
  done
  for ((rin = 1; rin < length; rin++)); do printf 'marriage %d %d %d\n' "$rin" $((rin + 1)) $((rin + 1)); done
}

# The ways through the program's menus that the flow tests share; each waits
# for the screen it leads to.

# "3.  C:\STH\DATA" in the database menu, to the starting-individual menu.
open_drive_c_database() {
  tmux_wait_for "Where is the STH database located?"
  tmux_type 3
  tmux_wait_for "Identify Starting Individual"
}

# "1.  Know RIN" and the RIN, to the question whether this is the individual.
choose_rin() {
  tmux_type 1
  tmux_wait_for "Which RIN? "
  tmux_type "$1"
  tmux_send Enter
  tmux_wait_for "RIN = $1  Is this the individual? (Y/N)"
}

# Y to that question, to the output-destination menu.
confirm_individual() {
  tmux_type y
  tmux_wait_for "What is the location of the output?"
}

# "0.  Return to System" in a menu of a program that tmux_start_watched
# started: it ends with status 0 and the terminal as it was.
return_to_system() {
  tmux_type 0
  tmux_wait_for "program ended: status 0, terminal modes restored"
}

# From now on appends every byte the pane's program writes to the terminal
# to the file.
tmux_record_output() {
  _tmux pipe-pane -o -t "$TMUX_SESSION" "cat >>$(printf '%q' "$1")"
}
