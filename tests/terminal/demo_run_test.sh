# scripts/run.sh on a fresh checkout: it says where its scratch folder is and
# where a report file will go, and after every item of the database menu and
# a report to the default and to a typed file name the checkout is exactly
# as it was (git status clean), with all the program wrote in that folder.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$(realpath "$1")
source_dir=$2

# The fresh checkout: the script and the demo family, committed.
checkout="$TMUX_WORK_DIR/checkout"
mkdir -p "$checkout/scripts" "$checkout/sample" "$TMUX_WORK_DIR/tmp"
cp "$source_dir/scripts/run.sh" "$checkout/scripts/"
cp "$source_dir"/sample/*.DAT "$checkout/sample/"
git -C "$checkout" init -q
git -C "$checkout" add .
git -C "$checkout" -c user.name=test -c user.email=test@example.invalid commit -q -m checkout ||
  fail "cannot commit the checkout"

# The pane waits until its output is recorded, so that the notice written
# before the screen opens is in the record.
runner='until [[ -e go ]]; do sleep 0.02; done
  TMPDIR=$1 TALLYROOT_PROGRAM=$2 bash "$3"
  echo "run ended: status $?"; exec sleep 3600'
tmux_start bash -c "$runner" runner "$TMUX_WORK_DIR/tmp" "$tallyroot" "$checkout/scripts/run.sh"
tmux_record_output "$TMUX_WORK_DIR/terminal-bytes"
touch "$TMUX_WORK_DIR/go"

# A folder in the database menu (after "Change directory" but the first
# time), then a RIN in it: the demo family has 40 individuals, the scratch
# folder itself none.
open_folder() {
  tmux_wait_for "Where is the STH database located?"
  tmux_type "$1"
  if [[ $1 == 4 ]]; then
    tmux_wait_for "Location of STH database: "
    tmux_type "$2"
    tmux_send Enter
  fi
  tmux_wait_for "Identify Starting Individual"
}
expect_empty_folder() {
  tmux_type 1
  tmux_wait_for "Which RIN? "
  tmux_type 1
  tmux_send Enter
  tmux_wait_for "RINs must be between 1 and 0 .  Hit <Enter>"
  tmux_send Enter
  tmux_wait_for "Identify Starting Individual"
  tmux_type 4
}
report_to_file() {
  choose_rin 1
  confirm_individual
  tmux_type 3
  tmux_wait_for "Location and name of file: "
  [[ -n $1 ]] && tmux_type "$1"
  tmux_send Enter
  tmux_wait_for "Hit <Enter>"
  tmux_send Enter
  tmux_wait_for "Identify Starting Individual"
}

open_folder 1
expect_empty_folder
open_folder 2
expect_empty_folder
open_folder 4 ""
expect_empty_folder
open_folder 4 'C:\STH\DATA'
tmux_type 4
open_folder 3
report_to_file ""
report_to_file REPORT.TXT
tmux_type 0
tmux_wait_for "run ended: status 0"

folders=("$TMUX_WORK_DIR"/tmp/tallyroot-demo.*)
((${#folders[@]} == 1)) && [[ -d ${folders[0]} ]] || fail "no one scratch folder: ${folders[*]}"
folder=${folders[0]}

notice=$(head -n 1 "$TMUX_WORK_DIR/terminal-bytes" | tr -d '\r')
for place in "Demo folder: $folder " "$folder/STH/DATA/PRINT.DAT" "$folder/REPORT.TXT"; do
  [[ $notice == *"$place"* ]] || fail "the notice '$notice' does not name $place"
done

changes=$(git -C "$checkout" status --porcelain --ignored)
[[ -z $changes ]] || fail "the checkout changed: $changes"
[[ -f $folder/INDIV2.DAT && ! -s $folder/INDIV2.DAT ]] || fail "A: did not stand for $folder"
for report in "$folder/STH/DATA/PRINT.DAT" "$folder/REPORT.TXT"; do
  grep -q "is the last generation" "$report" || fail "$report does not hold the report"
done
expect_database_unchanged "$folder/STH/DATA" "$source_dir/sample"
echo PASS
