# Names typed with accents in a real terminal: the folder "DéB" typed at
# "Location of STH database: " opens the database in the folder DéB, and
# "rép.txt" typed at "Location and name of file: " creates rép.txt, both
# spelt in UTF-8 on the host. "dÉb" then finds the same folder, É and é
# being one letter in two cases.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
source_dir=$2
database="$TMUX_WORK_DIR/DéB"
mkdir -p "$database"
cp "$source_dir"/sample/*.DAT "$database/"

open_typed_folder() {
  tmux_wait_for "Where is the STH database located?"
  tmux_type 4
  tmux_wait_for "Location of STH database: "
  tmux_type "$1"
  tmux_send Enter
  tmux_wait_for "Identify Starting Individual"
}

tmux_start_watched "$tallyroot"
open_typed_folder "DéB"
choose_rin 1
confirm_individual
tmux_type 3
tmux_wait_for "Location and name of file: "
tmux_type "rép.txt"
tmux_send Enter
tmux_wait_for "Hit <Enter>"
tmux_send Enter
tmux_wait_for "Identify Starting Individual"
[[ -s "$TMUX_WORK_DIR/rép.txt" ]] || fail "rép.txt was not written: $(ls "$TMUX_WORK_DIR")"
grep -q "Generation # 8 is the last generation." "$TMUX_WORK_DIR/rép.txt" ||
  fail "rép.txt does not hold the report"
[[ -z $(find "$TMUX_WORK_DIR" -maxdepth 1 -name 'r*p.txt' ! -name 'rép.txt') ]] ||
  fail "a report file of another spelling was written"
tmux_kill

tmux_start_watched "$tallyroot"
open_typed_folder "dÉb"
choose_rin 1
tmux_kill
