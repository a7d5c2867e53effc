# The count and its report in a real terminal, on a scratch copy of the demo
# family: the output-destination menu over the backdrop, the report on the
# screen with its centred header, the report into a typed file and into the
# default PRINT.DAT (both checked byte for byte), Cancel, the report on a
# printer that is off at first and printed whole once it is on, and each
# time the way back to the starting-individual menu.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
source_dir=$2
drive_c="$TMUX_WORK_DIR/drive-c"
database="$drive_c/STH/DATA"
mkdir -p "$database"
cp "$source_dir"/sample/*.DAT "$database/"

# The printer is a named pipe: it answers only while something reads it, so
# the test switches it on by starting a reader.
printer="$TMUX_WORK_DIR/printer"
printed="$TMUX_WORK_DIR/printed.txt"
mkfifo "$printer"

readonly NORMAL="fg=37 bg=44" MESSAGE="fg=93 bg=41" MENU_EDGE="fg=93 bg=47"
readonly HIGHLIGHT="fg=97 bg=40"

repeat() {
  local text=$1 count=$2 result=""
  for ((i = 0; i < count; i++)); do result+=$text; done
  printf '%s' "$result"
}

# Today's header line, as the report centres it: 40 minus half its length.
months=(January February March April May June July August September October November December)
date_line="$(date +%d) ${months[$(($(date +%-m) - 1))]} $(date +%Y)"
date_column=$((40 - ${#date_line} / 2))
name_line="Ashdown, Lukas Peter RIN: 1"
name_column=$((40 - ${#name_line} / 2))

generation_lines=(
  "   Generation #  2 has      2 for 100.000000 percent out of             2"
  "   Generation #  3 has      4 for 100.000000 percent out of             4"
  "   Generation #  4 has      6 for  75.000000 percent out of             8"
  "   Generation #  5 has     10 for  62.500000 percent out of            16"
  "   Generation #  6 has     12 for  37.500000 percent out of            32"
  "   Generation #  7 has      8 for  12.500000 percent out of            64"
  "   Generation #  8 has      8 for   6.250000 percent out of           128"
)
tab=$(repeat " " 19)

# The report as it is filed: the header behind its centring blanks, the
# lines with CR LF, no "Hit <Enter>".
expected_file="$TMUX_WORK_DIR/expected.txt"
{
  printf '%s%s\r\n' "$(repeat " " "$name_column")" "$name_line"
  printf '%s%s\r\n' "$(repeat " " "$date_column")" "$date_line"
  printf '%s\r\n' "${generation_lines[@]}"
  printf '\r\n'
  printf '%sGeneration # 8 is the last generation.\r\n' "$tab"
  printf '%sThe total number of ancestors is 50 \r\n' "$tab"
  printf '%sThere are no entries in generation # 9 \r\n' "$tab"
} >"$expected_file"

# From the starting-individual menu to the destination menu for RIN 1.
choose_rin_1() {
  tmux_wait_for "Identify Starting Individual"
  choose_rin 1
  confirm_individual
}

back_at_the_menu() {
  tmux_wait_for "Identify Starting Individual"
  [[ -z $(find "$database" -iname 'TR0*.LST') ]] || fail "lists were left in $database"
}

# Columns 20 to 59 of a row.
expect_window_row() {
  local row=$1 expected=$2 text
  text=$(tmux_row "$row")
  [[ ${text:19:40} == "$expected" ]] || fail "row $row is '$text', the window not '$expected'"
}

tmux_start_watched "$tallyroot" --drive "C=$drive_c" --printer "$printer"
open_drive_c_database

# The destination menu: rows 10 to 16, columns 20 to 59, over the
# individual's form.
choose_rin_1
expect_window_row 10 "╔═ What is the location of the output?═╗"
expect_window_row 11 "║ 1.  Screen only                      ║"
expect_window_row 15 "║ 0.  Return to System                 ║"
expect_window_row 16 "╚══ <Character> ↑ ↓ ◄─┘ or use mouse ══╝"
expect_cell_style 10 25 "$MENU_EDGE" "the menu title"
expect_cell_style 11 22 "$HIGHLIGHT" "item 1, highlighted"

# Screen only: the header centred in the message colours, one line per
# generation, the closing lines and "Hit <Enter>".
tmux_type 1
tmux_wait_for "Hit <Enter>"
expect_row 1 "$(repeat " " $((name_column - 1)))$name_line"
expect_row 2 "$(repeat " " $((date_column - 1)))$date_line"
for ((i = 0; i < ${#generation_lines[@]}; i++)); do
  expect_row $((3 + i)) "${generation_lines[i]}"
done
expect_row 10 ""
expect_row 11 "${tab}Generation # 8 is the last generation."
expect_row 12 "${tab}The total number of ancestors is 50"
expect_row 13 "${tab}There are no entries in generation # 9"
expect_row 15 "Hit <Enter>"
expect_cell_style 1 "$name_column" "$MESSAGE" "the name line"
expect_cell_style 2 "$date_column" "$MESSAGE" "the date line"
expect_cell_style 3 4 "$NORMAL" "a generation line"
expect_cell_style 25 80 "$NORMAL" "the cleared screen"
tmux_type q
back_at_the_menu

# File and Screen with a typed name: the file lands in the working folder.
choose_rin_1
tmux_type 3
tmux_wait_for "Location and name of file: "
[[ $(tmux_row 18) == "$(repeat "▓" 14)Location and name of file: "* ]] ||
  fail "the file prompt is not on row 18 from column 15: '$(tmux_row 18)'"
tmux_type REPORT.TXT
tmux_send Enter
tmux_wait_for "Hit <Enter>"
expect_row 11 "${tab}Generation # 8 is the last generation."
tmux_send Enter
back_at_the_menu
cmp "$TMUX_WORK_DIR/REPORT.TXT" "$expected_file" || fail "REPORT.TXT is not the report"

# File and Screen with no name: PRINT.DAT in the database folder.
choose_rin_1
tmux_type 3
tmux_wait_for "Location and name of file: "
tmux_send Enter
tmux_wait_for "Hit <Enter>"
tmux_send Enter
back_at_the_menu
cmp "$database/PRINT.DAT" "$expected_file" || fail "PRINT.DAT is not the report"

# Cancel: back to the menu with nothing written.
before=$(ls -l "$database" "$TMUX_WORK_DIR")
choose_rin_1
tmux_type 4
back_at_the_menu
[[ $(ls -l "$database" "$TMUX_WORK_DIR") == "$before" ]] || fail "Cancel wrote a file"

# Printer and Screen with the printer off: its message at the first printed
# line; after it is switched on and a key pressed the backdrop is drawn and
# the report goes on, printed from that line on, nothing lost or doubled.
choose_rin_1
tmux_type 2
tmux_wait_for "The printer is not on.  Turn it on and hit any key to continue."
# The test holds the pipe open for reading and writing, so that the reader
# below starts at once; the reader sees the end of the printout once the
# program has ended and the test lets go of the pipe (the reader must not
# hold it too).
exec 3<>"$printer"
cat "$printer" >"$printed" 3<&- &
printer_reader=$!
tmux_type x
tmux_wait_for "Hit <Enter>"
expect_screen_has "$(repeat "▓" 80)" "the backdrop drawn after the key"
expect_screen_has "${tab}Generation # 8 is the last generation."
tmux_send Enter
back_at_the_menu

return_to_system
exec 3<&-
wait "$printer_reader"
cmp "$printed" "$expected_file" || fail "the printer did not get the report"
expect_database_unchanged "$database" "$source_dir/sample"
echo "PASS"
