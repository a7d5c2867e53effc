# The Individual Search in a real terminal, on a small database the builder
# makes from the description below: a surname search whose first match is
# declined, the search continued and the second match taken; a name that is
# not in the dictionary kept in its field; F2 and Y back to the menu; a
# search that finds nothing.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
builder=$3
database="$TMUX_WORK_DIR/drive-c/STH/DATA"
mkdir -p "$database"

# RIN 3, the second Smith, has no parents: taking it ends in that refusal,
# while RIN 1 would go on to the report.
cat >"$TMUX_WORK_DIR/family.txt" <<'EOF'
individual 1
  surname Smith
  given John
  sex M
  birth 5 MAR 1850 @ Leeds
  parents 1
individual 2
  surname Jones
  given Mary
  sex F
  parents 1
individual 3
  surname Smith
  given Mary
  sex F
  birth ABT 1852 @ York
marriage 1 4 5
individual 4
  surname Smith
individual 5
  surname Brown
EOF
"$builder" "$TMUX_WORK_DIR/family.txt" "$database" || fail "the builder refused the description"

readonly NORMAL="fg=37 bg=44" MESSAGE="fg=93 bg=41"

expect_cursor() {
  local row=$1 column=$2 what=$3
  local at
  at="$(($(tmux_format '#{cursor_y}') + 1)),$(($(tmux_format '#{cursor_x}') + 1))"
  [[ $at == "$row,$column" ]] || fail "$what: the cursor is at $at, not $row,$column"
}

open_search_form() {
  tmux_wait_for "Identify Starting Individual"
  tmux_type 2
  tmux_wait_for "F1 - Search   F2 - Quit"
}

tmux_start_watched "$tallyroot" --drive "C=$TMUX_WORK_DIR/drive-c"
open_drive_c_database

# The empty form, its key line, and the surname's editor.
open_search_form
expect_row 1 "                              Individual Search"
expect_row 3 "Surname:                   Given1:                   Sex:"
expect_row 25 "F1 - Search   F2 - Quit"
expect_cell_style 3 1 "$NORMAL" "the form"
expect_cell_style 25 1 "$MESSAGE" "F1 - Search"
expect_cell_style 25 15 "$MESSAGE" "F2 - Quit"
expect_cursor 3 10 "the surname field"

# Three Smiths: the first declined, the search continued, the second taken.
tmux_type smith
tmux_send F1
tmux_wait_for "RIN = 1  Is this the match? (Y/N)"
expect_row 3 "Surname: Smith             Given1: John              Sex: M"
expect_row 6 "Birth date:  5 Mar 1850"
expect_row 7 "Place1: Leeds                      Place2:"
expect_row 25 ""
expect_cell_style 23 1 "$MESSAGE" "the match question"
expect_cell_style 3 10 "$NORMAL" "the surname shown"
tmux_type N
tmux_wait_for "Continue with the search? (Y/N)"
expect_row 23 "Continue with the search? (Y/N)"
tmux_type y
tmux_wait_for "RIN = 3  Is this the match? (Y/N)"
expect_row 3 "Surname: Smith             Given1: Mary              Sex: F"
expect_row 6 "Birth date: ABT  1852"
tmux_type Y
tmux_wait_for "Individual has no parents.  Hit <Enter>"
tmux_send Enter

# A name that is not in the dictionary keeps the user in its field.
open_search_form
tmux_type Nobody
tmux_send Tab
tmux_wait_for "Name not found in NAME2.DAT.  Hit <Enter>"
expect_cell_style 23 1 "$NORMAL" "the not-found message"
tmux_send Enter
tmux_wait_gone "Name not found in NAME2.DAT."
expect_row 3 "Surname: Nobody            Given1:                   Sex:"
expect_cursor 3 10 "back in the surname field"

# F2, then Y: back to the menu without a scan.
tmux_send F2
tmux_wait_for "Are you sure? (Y/N)"
tmux_type q
sleep 0.2
expect_row 23 "Are you sure? (Y/N)"
tmux_type Y
tmux_wait_for "Identify Starting Individual"

# Jones with the given name John: nobody.
open_search_form
tmux_type Jones
tmux_send Tab
tmux_type John
tmux_send F1
tmux_wait_for "No match found.  Hit <Enter>"
expect_cell_style 23 1 "$MESSAGE" "the no-match message"
tmux_send Enter
tmux_wait_for "Identify Starting Individual"

return_to_system
echo "search terminal test passed"
