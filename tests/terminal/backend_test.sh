# The ncurses terminal back end in a real terminal: glyphs, colours, cursor,
# decoded keys, a window too small and too large, the terminal put back on
# every way out (a normal end, signals, std::terminate, input that ended),
# and a terminal type with eight colours.
#
# Blanks keep the program's colours also on terminal types that erase in the
# current colours (xterm, linux). Output is paced, yet a long walk shows each
# generation's line whole as soon as it is counted.
#
# Arguments: tallyroot binary, source folder, database builder (ctest passes
# all three); the test screen program terminal_driver is built beside tallyroot.

set -u
source "$(dirname "$0")/lib.sh"

driver="$(dirname "$1")/terminal_driver"
[[ -x $driver ]] || fail "no terminal driver at $driver"

tmux_start_watched "$driver"
tmux_wait_for "keys:"

# Glyphs of the code page 437 codes the screens draw with.
for glyph in ▓ ┌ ┐ └ ┘ │ ─ ╔ ╗ ╚ ╝ ║ ═ ↑ ↓ ◄; do
  expect_screen_has "$glyph" "the glyph row"
done
[[ $(tmux_row 1) == "▓▓▓▓▓▓▓▓▓▓" ]] || fail "row 1 is '$(tmux_row 1)', not ten shade blocks"
[[ $(tmux_row 3) == "┌──┐     ╔══╗" ]] || fail "row 3 is '$(tmux_row 3)'"
[[ $(tmux_row 7) == "↑ ↓ ◄" ]] || fail "row 7 is '$(tmux_row 7)'"
# Control bytes are shown as their glyphs, in place.
[[ $(tmux_row 12) == "☺•◙♪←⌂" ]] || fail "row 12 is '$(tmux_row 12)', control bytes leaked"
# The bottom right corner is written too.
[[ $(tmux_row 25) == "$(printf '%79sZ' '')" ]] || fail "row 25 is '$(tmux_row 25)'"

# Colours by meaning: PC 14 on 4 is bright yellow on red, 7 on 1 white on
# blue, 6 brown the dim yellow, 8 grey the bright black; bit 7 blinks.
expect_cell_style 9 1 "fg=93 bg=41" "yellow on red"
expect_cell_style 9 13 "fg=93 bg=41" "yellow on red"
expect_cell_style 10 1 "fg=37 bg=44" "white on blue"
expect_cell_style 11 1 "fg=37 bg=40 blink" "the blinking cell"
expect_cell_style 11 3 "fg=33 bg=40" "brown"
expect_cell_style 11 9 "fg=90 bg=40" "grey"

# The cursor: visible on row 12, column 20.
[[ $(tmux_format '#{cursor_flag} #{cursor_y} #{cursor_x}') == "1 11 19" ]] ||
  fail "cursor is '$(tmux_format '#{cursor_flag} #{cursor_y} #{cursor_x}')', not visible at 12,20"

# Keys arrive as their KeyCodes, one log line each.
expected_log=()
press() {
  local code=$1
  shift
  tmux_send "$@"
  expected_log+=("key $code")
  tmux_wait_for "key $code"
}
press 15104 F1
press 15360 F2
press 3840 BTab
press 29440 C-Left
press 29696 C-Right
press 27 Escape
press 18432 Up
press 20480 Down
press 18176 Home
press 20224 End
press 21248 DC
press 13 Enter
press 8 BSpace
press 17 C-q
press 25 C-y
press 9 Tab
press 97 a
tmux_type "é"
expected_log+=("key 130")
tmux_wait_for "key 130"
# Nothing else arrived (an escape sequence split into keys would show here).
# The log shows the last eleven keys, on rows 14 to 24.
shown_log=$(tmux_capture | sed -n '14,24p')
expected_shown=$(printf '%s\n' "${expected_log[@]: -11}")
[[ $shown_log == "$expected_shown" ]] ||
  fail "the key log is"$'\n'"$shown_log"$'\n'"expected"$'\n'"$expected_shown"

# Too small: a request to enlarge; large enough again: the screen is back.
tmux_resize 60 20
tmux_wait_for "Please enlarge the window to 80x25"
tmux_wait_gone "keys:"
[[ $(tmux_row 10) == "$(printf "%13s" "")Please enlarge the window to 80x25" ]] ||
  fail "the request is not centred: '$(tmux_row 10)'"
tmux_resize 100 30
tmux_wait_for "keys:"
tmux_wait_gone "Please enlarge"
[[ $(tmux_row 1) == "▓▓▓▓▓▓▓▓▓▓" ]] || fail "a larger window does not show the screen at the top left"
[[ $(tmux_row 25) == "$(printf '%79sZ' '')" ]] || fail "row 25 in a larger window is '$(tmux_row 25)'"
[[ -z $(tmux_capture | sed -n '26,30p' | tr -d ' \n') ]] || fail "rows below the screen are not blank"
tmux_resize 80 25
tmux_wait_for "keys:"

# The terminal is put back on every way out: its tty modes, the normal
# screen, a visible cursor, the cursor keys' normal mode.
expect_restored() {
  local how=$1 status=$2
  tmux_wait_for "program ended"
  expect_screen_has "program ended: status $status, terminal modes restored" "after $how, the screen"
  local state
  state=$(tmux_format '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag} #{keypad_flag}')
  [[ $state == "0 1 0 0" ]] ||
    fail "after $how the terminal is left with alternate screen, cursor, keypad cursor, keypad: $state"
}

tmux_send q
expect_restored '"q"' 0

# A signal ends the program that way too, and the program dies of it.
for signal in TERM:143 HUP:129 INT:130; do
  tmux_start_watched "$driver"
  tmux_wait_for "keys:"
  kill -s "${signal%:*}" "$(tmux_watched_pid)"
  expect_restored "SIG${signal%:*}" "${signal#*:}"
done

# The terminal is put back after an exception that nobody catches, too
# (std::terminate aborts).
tmux_start_watched "$driver"
tmux_wait_for "keys:"
tmux_send t
expect_restored "std::terminate" 134

# A keyboard whose input has ended raises a numbered error instead of
# waiting for ever; the program's entry reports it after the restore.
# shellcheck disable=SC2016 # expanded by the inner shell
tmux_start_watched bash -c '"$0" </dev/null' "$driver"
expect_restored "the end of input" 1
expect_screen_has "terminal_driver: run-time error 62"

# A terminal type with eight colours and no names for Ctrl with the cursor
# keys: bright colours are bold, and Ctrl-Left still arrives whole.
if infocmp screen >/dev/null 2>&1; then
  tmux_start env TERM=screen "$driver"
  tmux_wait_for "keys:"
  expect_cell_style 9 1 "fg=33 bg=41 bold" "yellow on red with eight colours"
  expect_cell_style 11 9 "fg=30 bg=40 bold" "grey with eight colours"
  tmux_send C-Left C-Right
  tmux_wait_for "key 29696"
  [[ $(tmux_capture | sed -n '14,16p') == $'key 29440\nkey 29696' ]] ||
    fail "with TERM=screen Ctrl-Left and Ctrl-Right arrive as"$'\n'"$(tmux_capture | sed -n '14,16p')"
fi

# Rows 24 and 25 of the first menu are blanks, white on black. Every one is
# written in those colours, whatever the terminal type: a row that was only
# erased holds no cells in tmux (its capture with -N shows them empty) and
# would show the terminal's own background.
for type in xterm-256color linux; do
  infocmp "$type" >/dev/null 2>&1 || continue
  tmux_start env TERM="$type" "$1"
  tmux_wait_for "Where is the STH database located?"
  for row in 24 25; do
    written=$(_tmux capture-pane -p -N -t "$TMUX_SESSION" | sed -n "${row}p")
    [[ $written == "$(printf '%80s' '')" ]] ||
      fail "with TERM=$type row $row holds '$written', not 80 blanks written"
    expect_cell_style "$row" 1 "fg=37 bg=40" "with TERM=$type the blank row"
  done
done

# A walk of 2^20 list entries (RIN 1 to 20 a chain in which both parents of
# each are the next RIN) takes seconds, most of them in its last
# generations. The line of generation 17 is shown whole while generation 18
# is still counted (its list, TR017.LST, written), not only once the next
# line comes out: output is never held back until more output comes.
builder=$3
database="$TMUX_WORK_DIR/drive-c/STH/DATA"
mkdir -p "$database"
chain_description 20 >"$TMUX_WORK_DIR/chain.txt"
"$builder" "$TMUX_WORK_DIR/chain.txt" "$database" || fail "the builder refused the chain"
tmux_start "$1" --drive "C=$TMUX_WORK_DIR/drive-c"
open_drive_c_database
choose_rin 1
confirm_individual
tmux_type 1
tmux_wait_for "   Generation # 17 has  65536 for 100.000000 percent out of         65536" 30
[[ ! -e $database/TR018.LST ]] ||
  fail "generation 17's line was shown only after generation 18 had been counted"
tmux_kill

echo "PASS: terminal back end"
