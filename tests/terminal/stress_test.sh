# The program under strain in a real terminal: the window shrunk below 80x25
# and enlarged again in a menu, in the search form and at the report (the
# screen, its colours and the cursor come back exactly); SIGTERM and SIGHUP
# in the middle of a long walk (the terminal is restored, the program ends
# with the signal's status, and the walk's lists are gone); bursts of 500 keys
# in a menu and in the field editor, after which the program still answers
# as it should.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
builder=$3
drive_c="$TMUX_WORK_DIR/drive-c"
database="$drive_c/STH/DATA"
mkdir -p "$database"

# RIN 1 to 20 are a chain in which both parents of each are the next RIN, so
# generation g holds 2^(g-1) entries: 2^20 list entries in all, a walk of
# seconds. RIN 21, Ann Smith, has one parent: a short report.
readonly CHAIN=20
{
  chain_description "$CHAIN"
  cat <<EOF
individual 21
  surname Smith
  given Ann
  sex F
  parents 21
individual 22
  surname Smith
  given Tom
  sex M
marriage 21 22 0
EOF
} >"$TMUX_WORK_DIR/family.txt"
"$builder" "$TMUX_WORK_DIR/family.txt" "$database" || fail "the builder refused the description"

readonly HIGHLIGHT="fg=97 bg=40"

# What a resize must bring back: the text, the colours and the cursor.
screen_state() {
  tmux_capture_colours
  tmux_format '#{cursor_flag} #{cursor_x},#{cursor_y}'
}

# Shrinks the window below 80x25 in one and in both directions, each time
# enlarges it again, and waits for the screen to come back as it was.
expect_screen_survives_resizes() {
  local what=$1 before size deadline
  sleep 0.3
  before=$(screen_state)
  for size in "79 25" "80 24" "30 8"; do
    # shellcheck disable=SC2086 # two numbers
    tmux_resize $size
    tmux_wait_for "enlarge"
    tmux_resize 80 25
    deadline=$((SECONDS + TMUX_TIMEOUT))
    until [[ $(screen_state) == "$before" ]]; do
      if ((SECONDS >= deadline)); then
        diff <(printf '%s\n' "$before") <(screen_state) >&2
        fail "$what: the screen did not come back after $size (above: before, after)"
      fi
      sleep 0.05
    done
  done
}

# Know RIN, the RIN, Y and "Screen only".
count_to_screen() {
  choose_rin "$1"
  confirm_individual
  tmux_type 1
}

# F1 on the search form with "Smith" as the surname: RIN 21 offered and
# declined, and the search not continued.
search_smith_and_stop() {
  tmux_send F1
  tmux_wait_for "RIN = 21  Is this the match? (Y/N)"
  tmux_type n
  tmux_wait_for "Continue with the search? (Y/N)"
  tmux_type n
  tmux_wait_for "Identify Starting Individual"
}

# Resizes in a menu, in the search form with a half-typed name, and at the
# report's wait for a key; each screen then goes on as if nothing happened.
tmux_start_watched "$tallyroot" --drive "C=$drive_c"
tmux_wait_for "Where is the STH database located?"
tmux_send Down Down
expect_screen_survives_resizes "the database menu"
tmux_send Enter
tmux_wait_for "Identify Starting Individual"

tmux_type 2
tmux_wait_for "F1 - Search   F2 - Quit"
tmux_type Smi
tmux_wait_for "Surname: Smi"
expect_screen_survives_resizes "the search form"
tmux_type th
search_smith_and_stop

count_to_screen 21
tmux_wait_for "The total number of ancestors is 1"
expect_screen_survives_resizes "the report"
tmux_send Enter
tmux_wait_for "Identify Starting Individual"
return_to_system

# A signal in the middle of the long walk ends the program by that signal,
# with the terminal as it was, and the lists written so far go with it.
for signal in TERM:143 HUP:129; do
  tmux_start_watched "$tallyroot" --drive "C=$drive_c"
  open_drive_c_database
  count_to_screen 1
  deadline=$((SECONDS + TMUX_TIMEOUT))
  until [[ -e $database/TR05.LST ]]; do
    ((SECONDS < deadline)) || fail "the walk never wrote TR05.LST"
    sleep 0.02
  done
  kill -s "${signal%:*}" "$(tmux_watched_pid)"
  tmux_wait_for "program ended: status ${signal#*:}, terminal modes restored"
  state=$(tmux_format '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag} #{keypad_flag}')
  [[ $state == "0 1 0 0" ]] ||
    fail "after SIG${signal%:*} the terminal is left with alternate screen, cursor, keypad cursor, keypad: $state"
  for path in "$database"/*; do
    case ${path##*/} in
      INDIV2.DAT | MARR2.DAT | NAME2.DAT) ;;
      *) fail "SIG${signal%:*} left ${path##*/} in the database folder" ;;
    esac
  done
  for path in "$TMUX_WORK_DIR"/*; do
    case ${path##*/} in
      drive-c | family.txt) ;;
      *) fail "SIG${signal%:*} left ${path##*/} behind" ;;
    esac
  done
done

# 500 Down in a menu: the highlight stops on the last item and the menu
# still takes Up and Enter.
tmux_start_watched "$tallyroot" --drive "C=$drive_c"
tmux_wait_for "Where is the STH database located?"
# shellcheck disable=SC2046 # 500 key names
tmux_send $(printf 'Down %.0s' {1..500})
deadline=$((SECONDS + TMUX_TIMEOUT))
until [[ $(tmux_cell_style 16 22) == "$HIGHLIGHT" ]]; do
  ((SECONDS < deadline)) || fail "500 Down did not end on the last item"
  sleep 0.05
done
tmux_send Up Up Enter
tmux_wait_for "Identify Starting Individual"

# 500 characters into the 17-character surname: the field keeps the first 17
# and writes nothing beyond itself. The X typed at its start after the burst
# shows that every key of it has been taken.
tmux_type 2
tmux_wait_for "F1 - Search   F2 - Quit"
tmux_type "$(printf 'abcdefghij%.0s' {1..50})"
tmux_send Home
tmux_type X
tmux_wait_for "Surname: Xabcdefghijabcdef "
[[ $(tmux_row 3) == "Surname: Xabcdefghijabcdef Given1:                   Sex:" ]] ||
  fail "row 3 after the burst is '$(tmux_row 3)'"
[[ $(tmux_format '#{cursor_x},#{cursor_y}') == "10,2" ]] ||
  fail "the cursor is at $(tmux_format '#{cursor_x},#{cursor_y}'), not behind the X"
tmux_send C-y
tmux_type Smith
search_smith_and_stop
return_to_system
echo "PASS: stress"
