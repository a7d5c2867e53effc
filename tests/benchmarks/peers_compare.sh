#!/bin/bash
# Per-generation ancestor counts of every person of GEDCOM files, from
# Tallyroot, Gramps ("Number of Ancestors": the main parents' family) and
# LifeLines (a report of ours: the first parents' family, and every
# parents' family), joined on the individual's identifier. Prints one line
# per person and generation where any figure differs:
#   file id generation tallyroot gramps lifelines_first lifelines_every
#     lines tallyroot_lines gramps_lines
# (distinct individuals of the generation, then the lines of descent its
# percentage is taken from, which LifeLines does not give), then a summary
# per file.
# Measuring only: runs when Gramps, LifeLines and tmux are installed, and
# says so otherwise.
#
#   bash tests/benchmarks/peers_compare.sh build/tallyroot FILE.ged...
set -euo pipefail

tallyroot=$1
shift
for tool in gramps llines llexec tmux; do
  if ! command -v "$tool" >/dev/null; then
    echo "peers_compare: $tool is not installed; nothing compared (apt-get install gramps lifelines tmux)"
    exit 0
  fi
done
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
socket=peers-compare-$$
trap 'tmux -L $socket kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch/home
mkdir -p "$HOME"

# Identifiers compared as letter and number: Gramps renumbers @I1@ as I0001.
normalise() { sed -E 's/^@?([A-Za-z_]*)0*([0-9]+)@?,/\1\2,/'; }

tallyroot_counts() {
  local file=$1 id
  { grep -aoE '^0 @[^@]+@ INDI' "$file" || true; } | cut -d' ' -f2 | while read -r id; do
    "$tallyroot" --count "$id" --database "$file" --format csv 2>/dev/null |
      awk -F, -v id="$id" 'NR > 1 && $5 > 0 { print id "," $1 "," $5 "," $2 }'
  done
}

gramps_counts() {
  local file=$1 tree=t$RANDOM
  gramps -y -C "$tree" -i "$file" >"$scratch/gramps.log" 2>&1 || true
  if grep -q '^Traceback' "$scratch/gramps.log"; then
    echo "# none: $(grep -E '^[A-Za-z]*Error' "$scratch/gramps.log" | tail -1)"
  else
    /usr/bin/python3 "$here/peers/gramps_ancestors.py" "$tree" 2>/dev/null
  fi
}

# LifeLines gives its records new keys; a REFN holding the file's own
# identifier carries it through.
lifelines_counts() {
  local file=$1 db=$scratch/lldb$RANDOM
  awk '{ print } /^0 @[^@]+@ INDI/ { x = $2; gsub(/@/, "", x); print "1 REFN " x }' "$file" \
    >"$scratch/ll.ged"
  tmux -L $socket new-session -d -s ll -x 120 -y 40 "cd '$scratch' && llines '$db'"
  sleep 1
  tmux -L $socket send-keys -t ll y
  sleep 1
  tmux -L $socket send-keys -t ll u
  sleep 0.5
  tmux -L $socket send-keys -t ll r
  sleep 0.5
  tmux -L $socket send-keys -t ll -l ll
  tmux -L $socket send-keys -t ll Enter
  for _ in $(seq 600); do
    tmux -L $socket capture-pane -p -t ll >"$scratch/ll.screen"
    grep -q 'Strike any key' "$scratch/ll.screen" && break
    # A file it cannot open at all ends on the main menu with a message.
    grep -q '^│ \*' "$scratch/ll.screen" && break
    # "Use original keys?": no; the REFN carries the identifier.
    grep -q 'enter y (yes) or n (no)' "$scratch/ll.screen" && tmux -L $socket send-keys -t ll n
    sleep 0.5
  done
  tmux -L $socket capture-pane -p -t ll >"$scratch/ll.screen"
  tmux -L $socket kill-server 2>/dev/null || true
  if grep -q 'No errors' "$scratch/ll.screen"; then
    printf '%s\n' "$db.out" |
      llexec -f -x "$here/peers/ancestor_counts.ll" "$db" >/dev/null 2>&1 || true
    cat "$db.out" 2>/dev/null || true
  else
    { grep -oE '[0-9]+ Errors?|\*[^│]*' "$scratch/ll.screen" || echo "?"; } | head -1 |
      sed 's/ *$//; s/^/refused: /' >&2
  fi
}

for file in "$@"; do
  name=$(basename "$file")
  tallyroot_counts "$file" | normalise | sort >"$scratch/t"
  gramps_counts "$file" | normalise | sort >"$scratch/g"
  individuals=$({ grep -aE '^0 @[^@]+@ INDI' "$file" || true; } | wc -l)
  lifelines_counts "$file" 2>"$scratch/llerr" | normalise | sort >"$scratch/l"
  python_join=$(/usr/bin/python3 - "$scratch/t" "$scratch/g" "$scratch/l" "$name" "$(cat "$scratch/llerr")" "$individuals" <<'PY'
import sys
def load(path, columns):
    table = {}
    for line in open(path):
        fields = line.strip().split(",")
        if len(fields) >= 2 + columns:
            table[(fields[0], int(fields[1]))] = fields[2:2 + columns]
    return table
t, g, l = load(sys.argv[1], 2), load(sys.argv[2], 2), load(sys.argv[3], 2)
name = sys.argv[4]
refused = sys.argv[5]
gramps_people = next((line[2:].strip() for line in open(sys.argv[2]) if line.startswith("#")), "?")
have_l = not refused
differ = set()
for key in sorted(set(t) | set(g) | set(l), key=lambda k: (k[0], k[1])):
    tallyroot, gramps = t.get(key, ["0", "0"]), g.get(key, ["0", "0"])
    row = [tallyroot[0], gramps[0]] + (l.get(key, ["0", "0"]) if have_l else ["-", "-"])
    if len(set(x for x in row if x != "-")) > 1 or tallyroot[1] != gramps[1]:
        differ.add(key[0])
        print(name, key[0], key[1], *row, "lines", *tallyroot[1:], *gramps[1:])
people = {k[0] for k in set(t) | set(g) | set(l)}
print(f"# {name}: {sys.argv[6]} individuals (Gramps imported {gramps_people}), "
      f"{len(people)} with ancestors in any program, {len(differ)} with a generation that differs"
      + ("" if have_l else f" (LifeLines {refused})"))
PY
)
  printf '%s\n' "$python_join"
done
