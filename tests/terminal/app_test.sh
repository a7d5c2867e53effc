# The whole program in a real terminal on a scratch copy of the demo family:
# the backdrop and menus as a user sees them, hot characters and arrows, the
# folder prompt, a RIN shown and declined, a deleted individual refused, the
# help page, "Change directory", a count, and the two ways out: "Return to
# System" and an error that cannot be retried. The exit status and the
# terminal modes are read from the watching shell after each run. Last, a
# start whose working folder has gone.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
source_dir=$2
drive_c="$TMUX_WORK_DIR/drive-c"
mkdir -p "$drive_c/STH/DATA"
cp "$source_dir"/sample/*.DAT "$drive_c/STH/DATA/"

# PC colours as the terminal shows them.
readonly BACKDROP="fg=37 bg=40" TITLE_LINES="fg=93 bg=40" MENU_EDGE="fg=93 bg=47"
readonly MENU_ITEM="fg=30 bg=47" HIGHLIGHT="fg=97 bg=40" NORMAL="fg=37 bg=44"
readonly MESSAGE="fg=93 bg=41"

shade_row=$(printf '▓%.0s' {1..80})

tmux_start_watched "$tallyroot" --drive "C=$drive_c"
tmux_wait_for "Where is the STH database located?"

# The backdrop and the database menu.
expect_row 1 "$shade_row"
expect_row 6 "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓ * Tallyroot * ▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"
expect_row 11 "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓╔═ Where is the STH database located? ═╗▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"
expect_row 14 "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓║ 3.  C:\\STH\\DATA                      ║▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"
expect_row 17 "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓╚══ <Character> ↑ ↓ ◄─┘ or use mouse ══╝▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"
expect_screen_has "Stemhold and STH are registered trademarks of their owner."
expect_row 24 ""
expect_row 25 ""
expect_cell_style 1 1 "$BACKDROP" "the shading"
expect_cell_style 6 30 "$TITLE_LINES" "the program's title"
expect_cell_style 20 12 "$TITLE_LINES" "the trademark notice"
expect_cell_style 11 25 "$MENU_EDGE" "the menu title"
expect_cell_style 12 22 "$HIGHLIGHT" "item 1, highlighted"
expect_cell_style 13 22 "$MENU_ITEM" "item 2"

# Arrows move the highlight.
tmux_send Down
sleep 0.2
expect_cell_style 13 22 "$HIGHLIGHT" "item 2 after Down"
expect_cell_style 12 22 "$MENU_ITEM" "item 1 after Down"
tmux_send Up

# Esc opens the folder prompt on row 18; a DOS path through drive C.
tmux_send Escape
tmux_wait_for "Location of STH database: "
[[ $(tmux_row 18) == "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓Location of STH database: "* ]] ||
  fail "the folder prompt is not at row 18, column 25: '$(tmux_row 18)'"
expect_cell_style 18 25 "$HIGHLIGHT" "the folder prompt"
tmux_type 'C:\STH\DATA'
tmux_send Enter
tmux_wait_for "Identify Starting Individual"
expect_row 10 "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓╔════Identify Starting Individual═════╗▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓"

# A RIN shown in the form, accents and all, then declined.
choose_rin 3
expect_screen_has "Surname: Müller"
expect_cell_style 23 1 "$MESSAGE" "the question"
expect_cell_style 3 1 "$NORMAL" "the form"
tmux_type x
tmux_send F1
sleep 0.2
expect_screen_has "Is this the individual? (Y/N)" "a key other than Y or N"
tmux_type n
tmux_wait_for "Identify Starting Individual"

# A deleted individual is shown, then refused after "Y".
choose_rin 38
tmux_type Y
tmux_wait_for "Individual record is deleted.  Hit <Enter>"
tmux_type q
tmux_wait_for "Identify Starting Individual"

# The help page on blue, its prompt on red.
tmux_type 3
tmux_wait_for "Help Screen"
expect_row 1 "                                 Help Screen"
expect_row 24 "                                Hit <Enter>"
expect_cell_style 1 1 "$NORMAL" "the help page"
expect_cell_style 25 80 "$NORMAL" "row 25 of the help page"
expect_cell_style 24 33 "$MESSAGE" "the help prompt"
tmux_send Space
tmux_wait_for "Identify Starting Individual"

# Change directory, then "3.  C:\STH\DATA" and a count for RIN 1.
tmux_type 4
open_drive_c_database
choose_rin 1
confirm_individual
tmux_type 1
tmux_wait_for "The total number of ancestors is 50"
tmux_send Enter
tmux_wait_for "Identify Starting Individual"

# "0.  Return to System" ends the program with status 0, the terminal as it was.
return_to_system

# A folder that does not exist: error 76, then the end after a key, with
# status 1 and the error and its folder named on standard error.
tmux_start_watched "$tallyroot" --drive "C=$drive_c"
tmux_wait_for "Where is the STH database located?"
tmux_type 4
tmux_wait_for "Location of STH database: "
tmux_type "$TMUX_WORK_DIR/missing"
tmux_send Enter
tmux_wait_for "Error number  76  has occurred."
expect_cell_style 23 1 "$MESSAGE" "the error message"
tmux_send Enter
tmux_wait_for "program ended: status 1, terminal modes restored"
expect_screen_has "tallyroot: error 76 (path not found): $TMUX_WORK_DIR/missing"

[[ -z $(ls "$TMUX_WORK_DIR" | grep -v -e '^drive-c$') ]] ||
  fail "the runs left files behind: $(ls "$TMUX_WORK_DIR")"
expect_database_unchanged "$drive_c/STH/DATA" "$source_dir/sample"

# A drive mapped to a relative folder when the working folder has gone: the
# failure is told on standard error, not an abort.
gone="$TMUX_WORK_DIR/gone"
mkdir "$gone"
refusal=$(cd "$gone" && rmdir "$gone" && "$tallyroot" --drive C=data </dev/null 2>&1)
status=$?
[[ $status == 1 && $refusal == "tallyroot: run-time error "* ]] ||
  fail "in a working folder that has gone: status $status, '$refusal'"

echo "PASS"
