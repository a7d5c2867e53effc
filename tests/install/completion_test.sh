# The bash completion: every option the program's --help lists, the values
# of --format and --count, folders or files where an option takes a path,
# and the folder of X=DIR after --drive.
#
# Arguments: source folder, build folder.

set -u
source_dir=$1
build_dir=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

help=$("$build_dir/tallyroot" --help) || fail "--help failed"
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-completion-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/Family"
: >"$work/notes.txt"
cd "$work" || fail "cannot enter $work"

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion || fail "bash-completion is not installed"
# shellcheck source=/dev/null
source "$source_dir/packaging/bash-completion/tallyroot"
# Only a completion that readline started may change its options.
compopt() { :; }

# The replies, sorted and on one line, for a command line typed up to the
# cursor, split into words as readline splits them: at blanks, with each
# "=" a word of its own.
replies() {
  COMP_LINE="tallyroot $1"
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
  [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tallyroot tallyroot "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

# A command line typed up to the cursor | what the completion offers there.
cases=(
  "--format |csv html json svg text"
  "--chart |bars fan"
  "--generations 1|10 11 12"
  "--format=j|json"
  "--count a|all"
  "--database |Family"
  "--output |Family notes.txt"
  "--printer n|notes.txt"
  "--drive c|C="
  "--drive C=F|Family"
  "--drive=c=F|Family"
  "--list -- -|"
)
for case in "${cases[@]}"; do
  line=${case%%|*}
  expected=${case#*|}
  got=$(replies "$line")
  [[ $got == "$expected" ]] || fail "tallyroot $line<Tab> offers '$got', not '$expected'"
done

options=" $(replies -) "
mapfile -t listed < <(grep -oE '(^|[][ ,|])--?[A-Za-z][A-Za-z0-9-]*' <<<"$help" |
  sed -E 's/^[][ ,|]//' | sort -u)
((${#listed[@]} > 0)) || fail "found no option in the --help text"
for option in "${listed[@]}" --brick-walls; do
  [[ $options == *" $option "* ]] || fail "tallyroot -<Tab> does not offer $option:$options"
done
echo PASS
