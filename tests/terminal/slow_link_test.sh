# Keys over a slow link: a cursor key whose bytes a remote link splits (ESC O,
# then B 60 ms later) is still the cursor key, not Esc followed by letters;
# Esc alone still answers; and ESCDELAY sets how long the rest of a key may
# take.
#
# Arguments: tallyroot binary, source folder, database builder.

set -u
source "$(dirname "$0")/lib.sh"

tallyroot=$(realpath "$1")
source_dir=$2
drive_c="$TMUX_WORK_DIR/drive-c"
mkdir -p "$drive_c/STH/DATA"
cp "$source_dir"/sample/*.DAT "$drive_c/STH/DATA/"
readonly HIGHLIGHT="fg=97 bg=40"

# Sends Down as the keypad sends it (ESC O B) with B `gap` seconds after the
# rest. The tmux server keeps the time itself, so a busy machine's slow start
# of a client does not lengthen the gap.
send_split_down() {
  _tmux send-keys -t "$TMUX_SESSION" Escape O \; run-shell -d "$1" \; \
    send-keys -t "$TMUX_SESSION" -l B
}

# Waits until the highlight stands on the row of the starting-individual
# menu (11 is its first item).
expect_highlight_on() {
  local row=$1 deadline=$((SECONDS + TMUX_TIMEOUT))
  until [[ $(tmux_cell_style "$row" 30) == "$HIGHLIGHT" ]]; do
    ((SECONDS < deadline)) || _tmux_fail_with_screen "the highlight never reached row $row"
    sleep 0.05
  done
}

# In the starting-individual menu, where Esc ends the program.
tmux_start_watched "$tallyroot" --drive "C=$drive_c"
open_drive_c_database
expect_highlight_on 11
send_split_down 0.06
expect_highlight_on 12
send_split_down 0.06
expect_highlight_on 13
expect_screen_has "Identify Starting Individual" "after two split cursor keys, the screen"
# Esc alone still ends the program.
tmux_send Escape
tmux_wait_for "program ended: status 0, terminal modes restored"

# A shorter ESCDELAY than the gap: the bytes before the gap are Esc, which
# ends the program.
tmux_start_watched env ESCDELAY=10 "$tallyroot" --drive "C=$drive_c"
open_drive_c_database
send_split_down 0.3
tmux_wait_for "program ended: status 0, terminal modes restored"
echo "PASS: slow link"
