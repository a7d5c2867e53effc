# The manual page: groff reads it without a single warning, and it tells of
# every option the program's --help lists.
#
# Arguments: source folder, build folder.

set -u
source_dir=$1
build_dir=$2
page="$source_dir/doc/tallyroot.1"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

warnings=$(groff -t -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"

# Long lines and no hyphenation, so that no option name is broken.
text=$(groff -t -man -Tascii -P-cbou -rLL=300n -rHY=0 "$page" 2>/dev/null)
help=$("$build_dir/tallyroot" --help) || fail "--help failed"
mapfile -t options < <(grep -oE '(^|[][ ,|])--?[A-Za-z][A-Za-z0-9-]*' <<<"$help" |
  sed -E 's/^[][ ,|]//' | sort -u)
((${#options[@]} > 0)) || fail "found no option in the --help text"
for option in "${options[@]}"; do
  grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|$)" <<<"$text" ||
    fail "the manual page does not tell of $option"
done
echo PASS
