# The start screen in a terminal model that implements no repeat sequence
# (REP), as many terminals that call themselves xterm do not: pyte, fed the
# exact bytes the program writes under TERM=xterm-256color (whose terminfo
# offers REP), must show the same screen as tmux, character by character and
# in the same colours.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$(realpath "$1")
source_dir=$2
model="/usr/bin/python3 $(dirname "$0")/terminal_model.py"
/usr/bin/python3 -c 'import pyte' 2>/dev/null || fail "Debian's python3-pyte is not installed"
mkdir -p "$TMUX_WORK_DIR/drive-c/STH/DATA"
cp "$source_dir"/sample/*.DAT "$TMUX_WORK_DIR/drive-c/STH/DATA/"

# The pane waits for the file "go" until its output is being recorded.
runner='until [[ -e go ]]; do sleep 0.02; done; TERM=$1; export TERM; exec "$2" --drive C=drive-c'
bytes="$TMUX_WORK_DIR/terminal-bytes"
: >"$bytes"
tmux_start bash -c "$runner" runner xterm-256color "$tallyroot"
tmux_record_output "$bytes"
touch "$TMUX_WORK_DIR/go"
tmux_wait_for "Where is the STH database located?"
# The last show of the start screen comes within the pacer's interval, and
# the recorded bytes may lag behind tmux's screen on a loaded machine: the
# two must agree once the output has settled.
deadline=$((SECONDS + TMUX_TIMEOUT))
until model_text=$($model "$bytes") && [[ $model_text == "$(tmux_capture)" ]]; do
  ((SECONDS < deadline)) ||
    fail "the terminal model shows another start screen than tmux:"$'\n'"$(diff <(tmux_capture) <(printf '%s\n' "$model_text"))"
  sleep 0.1
done

# tmux's own picture of the screen with its colours, shown by the model in
# turn, is the reference for the colours of every cell.
_tmux capture-pane -p -e -N -t "$TMUX_SESSION" >"$TMUX_WORK_DIR/tmux-screen"
differences=$(diff <($model --cells --capture "$TMUX_WORK_DIR/tmux-screen") <($model --cells "$bytes"))
[[ -z $differences ]] ||
  fail "cells whose colours differ (< tmux, > the terminal model):"$'\n'"$(head -n 20 <<<"$differences")"
echo "PASS: terminal model"
