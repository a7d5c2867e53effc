# Bytes from a database never reach the terminal as control characters. An
# individual whose names, places and sex hold escape sequences (a title
# change, screen clears, colour and cursor changes, a character set switch, a
# full reset), other control bytes and the bytes 128-255 is shown through
# "Know RIN" and in the report; the same run on a twin database with plain
# letters in those texts is the reference. The screen, its colours, the
# cursor and the pane's modes and title must be the reference's, with each
# byte shown as its code page 437 glyph in place of the letters. Accented
# characters and control keys typed into the folder prompt and the field
# editor are shown as glyphs or refused, never passed on.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
builder=$3
drive_c="$TMUX_WORK_DIR/drive-c"
database="$drive_c/STH/DATA"
mkdir -p "$database"

# Markers the raw bytes replace, each as long as its bytes, and the glyphs
# those bytes must show as.
markers=(Surnamemarkerabc Givenonemarkerab Giventwomarkerx Placeonemarkerab Placetwomark)
payloads=(
  # OSC 2 "HACK" BEL (a title change), ESC [2J, ESC [H
  "1B 5D 32 3B 48 41 43 4B 07 1B 5B 32 4A 1B 5B 48"
  # ESC [31m, ESC [5m, ESC [?25l (cursor off), Ctrl-A
  "1B 5B 33 31 6D 1B 5B 35 6D 1B 5B 3F 32 35 6C 01"
  # CR LF Tab BS DEL FF SO and 28-31, 24-26
  "0D 0A 09 08 7F 0C 0E 1C 1D 1E 1F 18 19 1A 0B"
  # 8-bit CSI 31m, OSC 2;X ST, DCS and other bytes 128-255
  "9B 33 31 6D 9D 32 3B 58 9C 90 80 84 FE 8D 85 8F"
  # ESC c (full reset), ESC (0 (line drawing set), SO, ESC 7, ESC 8
  "1B 63 1B 28 30 0E 1B 37 1B 38 0F 07"
)
glyphs=(
  "←]2;HACK•←[2J←[H"
  "←[31m←[5m←[?25l☺"
  "♪◙○◘⌂♀♫∟↔▲▼↑↓→♂"
  "¢31m¥2;X£ÉÇä■ìàÅ"
  "←c←(0♫←7←8☼•"
)
for i in "${!markers[@]}"; do
  read -r -a bytes <<<"${payloads[i]}"
  ((${#bytes[@]} == ${#markers[i]} && ${#glyphs[i]} == ${#markers[i]})) ||
    fail "marker $i, its bytes and its glyphs differ in length"
done

cat >"$TMUX_WORK_DIR/family.txt" <<EOF
individual 1
  surname ${markers[0]}
  given ${markers[1]} | ${markers[2]}
  sex M
  birth 5 MAR 1850 @ ${markers[3]} | ${markers[4]}
  parents 1
individual 2
  surname Plain
  given Tom
  sex M
individual 3
  surname Plain
  given Ann
  sex F
marriage 1 2 3
EOF
"$builder" "$TMUX_WORK_DIR/family.txt" "$database" || fail "the builder refused the description"

# The bytes go over the markers' texts where the builder put them; individual
# 1's sex (byte 10 of record 2) becomes ESC too.
raw="raw INDIV2.DAT 102 1B"$'\n'
for i in "${!markers[@]}"; do
  offset=$(LC_ALL=C grep -obaF "${markers[i]}" "$database/NAME2.DAT" | cut -d: -f1)
  [[ $offset =~ ^[0-9]+$ ]] || fail "marker ${markers[i]} is not once in NAME2.DAT"
  raw+="raw NAME2.DAT $offset ${payloads[i]}"$'\n'
done
mkdir -p "$TMUX_WORK_DIR/reference/STH/DATA"
cp "$database"/*.DAT "$TMUX_WORK_DIR/reference/STH/DATA/"
printf '%s' "$raw" >>"$TMUX_WORK_DIR/family.txt"
"$builder" "$TMUX_WORK_DIR/family.txt" "$database" || fail "the builder refused the raw bytes"
cmp -s "$database/NAME2.DAT" "$TMUX_WORK_DIR/reference/STH/DATA/NAME2.DAT" &&
  fail "the raw bytes did not change NAME2.DAT"
mkdir -p "$TMUX_WORK_DIR/built"
cp "$database"/*.DAT "$TMUX_WORK_DIR/built/"

# The pane's state that a leaked sequence would change.
readonly PANE_STATE='#{pane_title}|#{alternate_on}|#{cursor_flag}|#{cursor_x},#{cursor_y}|#{insert_flag}|#{keypad_cursor_flag}|#{keypad_flag}|#{origin_flag}|#{wrap_flag}|#{mouse_any_flag}|#{scroll_region_upper}-#{scroll_region_lower}'

# Shows RIN 1 of the database on drive C and then its report; leaves the
# form's screen, its colours and the pane's state, then the report's, in
# files named after `name`.
show_rin_one() {
  local drive=$1 name=$2
  tmux_start_watched "$tallyroot" --drive "C=$drive"
  open_drive_c_database
  choose_rin 1
  sleep 0.3
  tmux_capture >"$TMUX_WORK_DIR/$name.form"
  tmux_capture_colours >"$TMUX_WORK_DIR/$name.form-colours"
  tmux_format "$PANE_STATE" >"$TMUX_WORK_DIR/$name.form-state"
  confirm_individual
  tmux_type 1
  tmux_wait_for "The total number of ancestors is 2"
  sleep 0.3
  tmux_capture >"$TMUX_WORK_DIR/$name.report"
  tmux_capture_colours >"$TMUX_WORK_DIR/$name.report-colours"
  tmux_format "$PANE_STATE" >"$TMUX_WORK_DIR/$name.report-state"
  tmux_send Enter
  tmux_wait_for "Identify Starting Individual"
  return_to_system
}

show_rin_one "$TMUX_WORK_DIR/reference" reference
show_rin_one "$drive_c" damaged

# The reference with every marker replaced by its glyphs, the sex M by ←.
expected_from() {
  local text
  text=$(<"$1")
  for i in "${!markers[@]}"; do text=${text//"${markers[i]}"/"${glyphs[i]}"}; done
  printf '%s\n' "$text"
}
for part in form form-colours report report-colours; do
  expected=$(expected_from "$TMUX_WORK_DIR/reference.$part")
  [[ $part == form* ]] && expected=${expected/Sex: M/Sex: ←}
  actual=$(<"$TMUX_WORK_DIR/damaged.$part")
  if [[ $actual != "$expected" ]]; then
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
    fail "the $part screen differs from the reference beyond the glyphs (above: expected, actual)"
  fi
done
grep -qF "Surname: ${glyphs[0]}" "$TMUX_WORK_DIR/damaged.form" ||
  fail "the surname is not shown as its glyphs"
for part in form-state report-state; do
  reference_state=$(<"$TMUX_WORK_DIR/reference.$part")
  damaged_state=$(<"$TMUX_WORK_DIR/damaged.$part")
  [[ $damaged_state == "$reference_state" ]] ||
    fail "the pane's state changed at the $part: '$damaged_state', not '$reference_state'"
done
[[ $(<"$TMUX_WORK_DIR/damaged.form-state") != *HACK* ]] || fail "the title was changed"

# Typed characters: accented letters arrive as their code page 437 bytes and
# are shown as typed; control keys and a glyph from the low codes (which
# would read as a control key) change nothing. (Ctrl-C, Ctrl-Z and Ctrl-\
# are the terminal's signals.)
tmux_start_watched "$tallyroot" --drive "C=$drive_c"
tmux_wait_for "Where is the STH database located?"
tmux_type 4
tmux_wait_for "Location of STH database: "
tmux_type "Dé¢ñ"
tmux_send C-a C-b C-e C-g C-l C-n C-o C-t C-v C-w C-x
tmux_type "←Ü"
tmux_send C-] C-^ C-_
tmux_wait_for "Location of STH database: Dé¢ñÜ"
shade() { printf '▓%.0s' $(seq "$1"); }
[[ $(tmux_row 18) == "$(shade 24)Location of STH database: Dé¢ñÜ$(shade 25)" ]] ||
  fail "row 18 is '$(tmux_row 18)'"
[[ $(tmux_format '#{cursor_x},#{cursor_y}') == "55,17" ]] ||
  fail "the cursor is at $(tmux_format '#{cursor_x},#{cursor_y}'), not behind the typed text"
# Esc erases the typed text; the real folder then opens.
tmux_send Escape
tmux_type 'C:\STH\DATA'
tmux_send Enter
tmux_wait_for "Identify Starting Individual"

tmux_type 2
tmux_wait_for "F1 - Search   F2 - Quit"
tmux_type "é¢"
tmux_send C-a C-b C-e C-l C-n C-o C-t C-x
tmux_type "←ñÜ"
tmux_wait_for "Surname: é¢ñÜ"
[[ $(tmux_format '#{cursor_x},#{cursor_y}') == "13,2" ]] ||
  fail "the cursor is at $(tmux_format '#{cursor_x},#{cursor_y}'), not behind é¢ñÜ"
[[ $(tmux_format '#{pane_title}') == "$(cut -d'|' -f1 "$TMUX_WORK_DIR/reference.form-state")" ]] ||
  fail "the title changed while typing"
tmux_send C-y F2
tmux_wait_for "Are you sure? (Y/N)"
tmux_type Y
tmux_wait_for "Identify Starting Individual"
return_to_system

expect_database_unchanged "$database" "$TMUX_WORK_DIR/built"
echo "PASS: terminal safety"
