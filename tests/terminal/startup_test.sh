# The refusals at start-up: a standard input or output that is not a
# terminal, and a TERM that is unset, unknown or cannot move the cursor. Each
# case runs in a real terminal (tmux) and must end with status 1 and its one
# line on standard error, without sending a single byte to the terminal.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$(realpath "$1")

# The pane waits for the file "go" until its output is being recorded, then
# runs the case's command line with $program the binary.
runner='until [[ -e go ]]; do sleep 0.02; done
  program=$2; eval "$1" 2>stderr; echo $? >status; exec sleep 3600'

# Runs one command line in a fresh pane; leaves the status, the standard
# error and the bytes sent to the terminal in the work folder.
run_case() {
  cd "$TMUX_WORK_DIR" || fail "no work folder"
  rm -f go status stderr terminal-bytes
  : >terminal-bytes
  tmux_start bash -c "$runner" runner "$1" "$tallyroot"
  tmux_record_output "$TMUX_WORK_DIR/terminal-bytes"
  touch go
  local deadline=$((SECONDS + TMUX_TIMEOUT))
  until [[ -s status ]]; do
    ((SECONDS < deadline)) || _tmux_fail_with_screen "'$1' did not end"
    sleep 0.05
  done
  tmux_kill
}

cases=(
  '"$program" </dev/null' 'standard input is not a terminal'
  '"$program" >stdout' 'standard output is not a terminal'
  'env -u TERM "$program"' 'TERM is not set'
  'TERM= "$program"' 'TERM is not set'
  'TERM=no-such-terminal "$program"' "unknown terminal type 'no-such-terminal'"
  'TERM=dumb "$program"' "terminal type 'dumb' cannot move the cursor"
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  command=${cases[i]} expected="tallyroot: ${cases[i + 1]}"
  run_case "$command"
  [[ $(<"$TMUX_WORK_DIR/status") == 1 ]] ||
    fail "'$command' ended with status $(<"$TMUX_WORK_DIR/status"), not 1"
  [[ $(<"$TMUX_WORK_DIR/stderr") == "$expected" ]] ||
    fail "'$command' said '$(<"$TMUX_WORK_DIR/stderr")' on standard error, not '$expected'"
  [[ ! -s $TMUX_WORK_DIR/terminal-bytes ]] ||
    fail "'$command' wrote to the terminal: $(od -c "$TMUX_WORK_DIR/terminal-bytes" | head -n 3)"
  [[ ! -s $TMUX_WORK_DIR/stdout ]] || fail "'$command' wrote to standard output"
done

# Without any terminal, as in CI: the first thing missing is named.
message=$("$tallyroot" </dev/null 2>&1 >/dev/null)
status=$?
[[ $status == 1 && $message == "tallyroot: standard input is not a terminal" ]] ||
  fail "with no terminal: status $status, '$message'"
echo "start-up refusals: ok"
