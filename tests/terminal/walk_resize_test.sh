# A resize in the middle of a long walk, which reads no key for seconds: at
# 60x20 the request to enlarge the window shows at once, with nothing of the
# 80-column screen wrapped around it; back at 80x25 the report comes back as
# it stands while the walk goes on, and from then on it is drawn exactly as
# in a walk that was never resized (text, colours and cursor).
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$(realpath "$1")
builder=$3
drive_c="$TMUX_WORK_DIR/drive-c"
database="$drive_c/STH/DATA"
mkdir -p "$database"
# Generation g of RIN 1 holds 2^(g-1) list entries: the last generations
# take seconds each.
chain_description 20 >"$TMUX_WORK_DIR/chain.txt"
"$builder" "$TMUX_WORK_DIR/chain.txt" "$database" || fail "the builder refused the chain"
readonly TOTAL="The total number of ancestors is 1048574"

screen_state() {
  tmux_capture_colours
  tmux_format '#{cursor_flag} #{cursor_x},#{cursor_y}'
}

# The count of RIN 1 to the screen, up to the line of generation 14.
start_walk() {
  tmux_start "$tallyroot" --drive "C=$drive_c"
  open_drive_c_database
  choose_rin 1
  confirm_individual
  tmux_type 1
  tmux_wait_for "Generation # 14 has"
}

# The report of a walk left alone: its first rows (the name and date lines,
# which scroll away later) and the screen it ends with.
start_walk
early=$(tmux_capture)
tmux_wait_for "$TOTAL" 120
expected=$(screen_state)
# The report's lines from its top while the walk goes on: name, date, and a
# line per generation.
report_lines=$({
  sed -n '1,2p' <<<"$early"
  { cat <<<"$early"; tmux_capture; } | grep "Generation # .* has" | awk '!seen[$0]++'
})

start_walk
tmux_resize 60 20
tmux_wait_for "Please enlarge the window to 80x25"
[[ $(tmux_row 10) == "$(printf "%13s" "")Please enlarge the window to 80x25" ]] ||
  _tmux_fail_with_screen "the request is not alone in the middle of the window"
[[ -z $(tmux_capture | grep -v "Please enlarge" | tr -d ' \n') ]] ||
  _tmux_fail_with_screen "the report shows around the request"
tmux_resize 80 25
tmux_wait_gone "Please enlarge"
tmux_wait_for "Generation # 14 has"
back=$(tmux_capture)
! grep -qF "$TOTAL" <<<"$back" ||
  fail "the walk ended before the screen came back: nothing shows it was followed during the walk"
# The screen is the report as far as it has come, and blank below (the
# capture's blank rows at the end are cut).
[[ $back == "$(head -n "$(wc -l <<<"$back")" <<<"$report_lines")" ]] ||
  fail "back at 80x25 the screen is not the report as it stands:"$'\n'"$back"
tmux_wait_for "$TOTAL" 120
[[ $(screen_state) == "$expected" ]] ||
  fail "after the resize the report ends otherwise than without it:"$'\n'"$(diff <(printf '%s\n' "$expected") <(screen_state))"
echo "PASS: resize during a walk"
