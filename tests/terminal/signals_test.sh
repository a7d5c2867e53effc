# Signals and the keyboard in a real terminal: Ctrl-C ends the program by
# SIGINT (status 130, a script around it stops, a double Ctrl-C included) and
# the terminal as it was, during a walk that would run for
# hours, at the printer's "not on" wait (a printer pipe whose reader has
# quit) and while a spooler that never finishes runs (which is stopped with
# it), each time removing the count's lists; SIGHUP, SIGTERM (with a private
# list folder) and a closed window at the report's wait for a key, the lists
# removed as well; SIGTERM in the count without the screen likewise; SIGQUIT
# and the crash signals restore the terminal before their default action;
# Ctrl-Z suspends with the terminal restored and fg brings the screen back
# exactly; bytes that are not UTF-8 are dropped and the next key works;
# Ctrl-Q and Ctrl-S reach the field editor. A fake lp on PATH shows the job's
# title and the spooler's own refusal, said on standard error at the end.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$1
source_dir=$2
builder=$3

# The demo family, for the quick reports.
demo="$TMUX_WORK_DIR/demo"
mkdir -p "$demo/STH/DATA"
cp "$source_dir"/sample/*.DAT "$demo/STH/DATA/"

# RIN 1 to 40, both parents of each the next RIN: generation g holds 2^(g-1)
# entries, a walk of hours.
chain="$TMUX_WORK_DIR/chain"
mkdir -p "$chain/STH/DATA"
chain_description 40 >"$TMUX_WORK_DIR/chain.txt"
"$builder" "$TMUX_WORK_DIR/chain.txt" "$chain/STH/DATA" || fail "the builder refused the chain"

# A stand-in for lp on PATH. What it does is in $spool/mode: "take" stores
# its arguments and then the job, "refuse" says why on standard error and fails,
# "hang" never finishes (its sleep's process id in $spool/sleep.pid).
spool="$TMUX_WORK_DIR/spool"
mkdir -p "$spool/bin"
cat >"$spool/bin/lp" <<EOF
#!/bin/sh
case \$(cat '$spool/mode') in
  take) printf '%s\n' "\$@" >'$spool/arguments'; cat >'$spool/job.part'; mv '$spool/job.part' '$spool/job' ;;
  refuse) echo "lp: Error - no default destination available." >&2; exit 1 ;;
  hang) sleep 600 & echo \$! >'$spool/sleep.pid'; wait ;;
esac
EOF
chmod +x "$spool/bin/lp"

# Waits up to the timeout for a condition (a command).
wait_until() {
  local what=$1 deadline=$((SECONDS + TMUX_TIMEOUT))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || _tmux_fail_with_screen "$what"
    sleep 0.05
  done
}

# The program ended with `status`, the terminal as it was: tty modes, the
# normal screen, a visible cursor, the cursor keys' normal mode.
expect_ended() {
  local how=$1 status=$2 state
  tmux_wait_for "program ended: status $status, terminal modes restored"
  state=$(tmux_format '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag} #{keypad_flag}')
  [[ $state == "0 1 0 0" ]] ||
    fail "after $how the terminal is left with alternate screen, cursor, keypad cursor, keypad: $state"
}

# No list is left in the folder.
expect_no_lists() {
  [[ -z $(find "$1" -iname 'TR0*.LST') ]] || fail "$2 left lists in $1: $(ls "$1")"
}

# The destination menu for RIN 1 of the database on drive C.
to_destination_menu() {
  open_drive_c_database
  choose_rin 1
  confirm_individual
}

# Ctrl-C in the middle of a walk that would take hours.
tmux_start_watched "$tallyroot" --drive "C=$chain"
to_destination_menu
tmux_type 1
tmux_wait_for "Generation # 12 has"
tmux_send C-c
expect_ended "Ctrl-C during the walk" 130
expect_no_lists "$chain/STH/DATA" "Ctrl-C during the walk"

# A script that runs the screen stops on Ctrl-C, as the program dies by it;
# two Ctrl-C pressed quickly (one read) still leave no list behind.
# shellcheck disable=SC2016 # expanded by the script
tmux_start_watched bash -c 'for r in 1 2 3; do "$0" --drive "C=$1"; echo "went on after $r"; done' \
  "$tallyroot" "$chain"
to_destination_menu
tmux_type 1
tmux_wait_for "Generation # 12 has"
tmux_send C-c C-c
expect_ended "a double Ctrl-C in a script" 130
[[ $(tmux_capture) != *"went on after"* ]] || fail "the script went on after Ctrl-C"
expect_no_lists "$chain/STH/DATA" "a double Ctrl-C during the walk"

# A printer pipe whose reader quits in the middle of the report is a printer
# that is not on; Ctrl-C leaves its wait.
printer="$TMUX_WORK_DIR/printer"
mkfifo "$printer"
tmux_start_watched "$tallyroot" --drive "C=$chain" --printer "$printer"
exec 3<>"$printer"
to_destination_menu
tmux_type 2
tmux_wait_for "Generation # 10 has"
exec 3<&-
tmux_wait_for "The printer is not on.  Turn it on and hit any key to continue."
tmux_send C-c
expect_ended "Ctrl-C at the printer's wait" 130
expect_no_lists "$chain/STH/DATA" "Ctrl-C at the printer's wait"
rm "$printer"

# The print job is titled after the report's name line.
echo take >"$spool/mode"
tmux_start_watched env PATH="$spool/bin:$PATH" "$tallyroot" --drive "C=$demo"
to_destination_menu
tmux_type 2
tmux_wait_for "The total number of ancestors is 50"
wait_until "the spooler never took the job" test -e "$spool/job"
[[ $(<"$spool/arguments") == $'-t\nTallyroot: Ashdown, Lukas Peter RIN: 1' ]] ||
  fail "the spooler was called with: $(<"$spool/arguments")"
grep -q "Ashdown, Lukas Peter RIN: 1" "$spool/job" || fail "the job lacks the report"
tmux_send Enter
tmux_wait_for "Identify Starting Individual"
return_to_system

# A spooler that refuses the job: the printer is not on, and its own words
# are said on standard error once the terminal is restored.
echo refuse >"$spool/mode"
tmux_start_watched env PATH="$spool/bin:$PATH" "$tallyroot" --drive "C=$demo"
to_destination_menu
tmux_type 2
tmux_wait_for "The printer is not on.  Turn it on and hit any key to continue."
tmux_send C-c
expect_ended "Ctrl-C after the spooler refused" 130
expect_screen_has "tallyroot: lp refused the job: lp: Error - no default destination available."

# Ctrl-C while a spooler that never finishes runs: the program ends, and the
# spooler with everything it started.
echo hang >"$spool/mode"
rm -f "$spool/sleep.pid"
tmux_start_watched env PATH="$spool/bin:$PATH" "$tallyroot" --drive "C=$demo"
to_destination_menu
tmux_type 2
wait_until "the spooler never started" test -s "$spool/sleep.pid"
tmux_send C-c
expect_ended "Ctrl-C while the spooler runs" 130
sleep_pid=$(<"$spool/sleep.pid")
sleep_gone() { ! kill -0 "$sleep_pid" 2>/dev/null; }
wait_until "the spooler's sleep $sleep_pid outlived the program" sleep_gone
expect_no_lists "$demo/STH/DATA" "Ctrl-C while the spooler runs"

# SIGHUP (the window closed) at the report's wait for a key.
tmux_start_watched "$tallyroot" --drive "C=$demo"
to_destination_menu
tmux_type 1
tmux_wait_for "The total number of ancestors is 50"
kill -s HUP "$(tmux_watched_pid)"
expect_ended "SIGHUP at the report's key" 129
# The watching shell names the signal only when the program died by it.
expect_screen_has "Hangup"
expect_no_lists "$demo/STH/DATA" "SIGHUP at the report's key"

# SIGTERM at the report's wait for a key while another count holds the
# database folder, so that this one keeps its lists in a private folder under
# TMPDIR: that folder goes with the lists.
private_tmp="$TMUX_WORK_DIR/tmp"
mkdir -p "$private_tmp"
tmux_start_watched env TMPDIR="$private_tmp" "$tallyroot" --drive "C=$demo"
exec 4<"$demo/STH/DATA"
flock -n 4 || fail "cannot lock the database folder for the other count"
to_destination_menu
tmux_type 1
tmux_wait_for "The total number of ancestors is 50"
[[ -n $(find "$private_tmp" -iname 'TR0*.LST') ]] || fail "the count did not use a private list folder"
kill -s TERM "$(tmux_watched_pid)"
expect_ended "SIGTERM with a private list folder" 143
expect_screen_has "Terminated"
exec 4<&-
expect_no_lists "$private_tmp" "SIGTERM with a private list folder"
[[ -z $(find "$private_tmp" -name 'tallyroot-lists-*') ]] ||
  fail "SIGTERM left the private list folder: $(find "$private_tmp")"
expect_no_lists "$demo/STH/DATA" "SIGTERM with a private list folder"

# The window closed at the report's wait for a key: the terminal is gone, and
# the program ends all the same.
tmux_start_watched "$tallyroot" --drive "C=$demo"
to_destination_menu
tmux_type 1
tmux_wait_for "The total number of ancestors is 50"
program_pid=$(tmux_watched_pid)
tmux_kill
program_gone() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until "the program outlived its closed window" program_gone
expect_no_lists "$demo/STH/DATA" "the closed window"

# SIGQUIT and the crash signals put the terminal back before their default
# action (a core dump, turned off here).
for signal in QUIT:131 ABRT:134 SEGV:139 BUS:135; do
  # shellcheck disable=SC2016 # expanded by the inner shell
  tmux_start_watched bash -c 'ulimit -c 0; exec "$0" "$@"' "$tallyroot" --drive "C=$demo"
  tmux_wait_for "Where is the STH database located?"
  kill -s "${signal%:*}" "$(tmux_watched_pid)"
  expect_ended "SIG${signal%:*}" "${signal#*:}"
done

# The count without the screen ends the same way on SIGTERM: status 143 and
# its lists gone.
"$tallyroot" --count 1 --database "$chain/STH/DATA" >"$TMUX_WORK_DIR/count.txt" 2>&1 &
count_pid=$!
lists_made() { [[ -n $(find "$chain/STH/DATA" -iname 'TR0*.LST') ]]; }
wait_until "the count without the screen made no list" lists_made
kill -s TERM "$count_pid"
status=0
wait "$count_pid" || status=$?
((status == 143)) || fail "SIGTERM ended the count without the screen with status $status"
expect_no_lists "$chain/STH/DATA" "SIGTERM in the count without the screen"

# Bytes that are not UTF-8 (a Latin-1 terminal's é, FF, a character cut
# short) are dropped and the next key is taken.
tmux_start_watched "$tallyroot" --drive "C=$demo"
tmux_wait_for "Where is the STH database located?"
tmux_send -H e9
tmux_send -H ff
tmux_send -H e2 95
tmux_type 3
tmux_wait_for "Identify Starting Individual"
tmux_type 1
tmux_wait_for "Which RIN? "
tmux_send -H e9
tmux_type 1
tmux_send -H ff
tmux_send Enter
tmux_wait_for "RIN = 1  Is this the individual? (Y/N)"
tmux_type n
tmux_wait_for "Identify Starting Individual"

# Ctrl-Q and Ctrl-S are keys, not flow control: Ctrl-Q y clears from the y
# on, and the screen goes on showing what is typed after Ctrl-S.
tmux_type 2
tmux_wait_for "F1 - Search   F2 - Quit"
tmux_type Smithson
tmux_send Home Right Right C-q
tmux_type y
tmux_wait_for "Surname: Sm "
tmux_send C-s
tmux_type ith
tmux_wait_for "Surname: Smith "
tmux_send F2
tmux_type y
tmux_wait_for "Identify Starting Individual"
return_to_system

# Ctrl-Z in a shell with job control: the shell's screen comes back with the
# terminal as it was, and fg brings the program's screen back exactly, still
# taking keys.
tmux_start env PS1='shell> ' bash --norc --noprofile -i
tmux_wait_for "shell>"
tmux_type "$(printf '%q --drive C=%q' "$tallyroot" "$demo")"
tmux_send Enter
tmux_wait_for "Where is the STH database located?"
tmux_send Down
sleep 0.3
before=$(tmux_capture_colours)
tmux_send C-z
tmux_wait_for "Stopped"
state=$(tmux_format '#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}')
[[ $state == "0 1 0" ]] ||
  fail "while suspended the terminal is left with alternate screen, cursor, keypad cursor: $state"
tmux_type fg
tmux_send Enter
screen_is_back() { [[ $(tmux_capture_colours) == "$before" ]]; }
wait_until "fg did not bring the screen back" screen_is_back
tmux_send Enter
tmux_wait_for "Identify Starting Individual"
tmux_type 0
tmux_wait_for "shell>"

echo "PASS: signals"
