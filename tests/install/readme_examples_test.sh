#!/usr/bin/env bash
# The README's examples of counts without the screen run as written, the
# way the README says to run them: from the clone (build/ on PATH, in the
# clone's folder, which holds sample/) and from the installed program (in a
# folder of one's own with a copy of the demo family it installs).
#
# Arguments: source folder, build folder.

set -u
source_dir=$1
build_dir=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-readme-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Each example is a line of a code block that starts with "tallyroot ",
# after "$ " where its output follows.
mapfile -t examples < <(sed -n 's/^    \(\$ \)\{0,1\}\(tallyroot .*\)$/\2/p' "$source_dir/README.md")
((${#examples[@]} >= 8)) || fail "only ${#examples[@]} examples found in the README"

# Runs every example with `bin` first on PATH in `folder`, and checks that
# each succeeds and writes what it says it writes.
run_examples() {
  local how=$1 bin=$2 folder=$3
  for example in "${examples[@]}"; do
    (cd "$folder" && PATH="$bin:$PATH" bash -c "$example" >"$work/out" 2>"$work/err")
    local status=$?
    [[ $status == 0 ]] || fail "$how: '$example' ended with $status: $(cat "$work/err")"
    if [[ $example =~ --output\ ([^ ]+) ]]; then
      local made="$folder/${BASH_REMATCH[1]}"
      [[ -s $made ]] || fail "$how: '$example' made no ${BASH_REMATCH[1]}"
      rm -f "$made"
    else
      [[ -s $work/out ]] || fail "$how: '$example' wrote nothing"
    fi
  done
}

# From the clone: a copy of it stands in, so that nothing is written into
# the checkout.
clone=$work/clone
mkdir -p "$clone"
cp -r "$source_dir/sample" "$clone/sample"
run_examples "from the clone" "$build_dir" "$clone"
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source_dir" diff --quiet -- sample &&
    [[ -z $(git -C "$source_dir" ls-files --others -- sample) ]] ||
    fail "the examples changed sample/"
fi

# From the installed program, as the README says.
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
installed=$work/prefix/share/tallyroot/sample
for file in INDIV2.DAT MARR2.DAT NAME2.DAT family.txt family.ged; do
  cmp -s "$installed/$file" "$source_dir/sample/$file" || fail "the installed demo family lacks $file"
done
demo=$work/demo
mkdir -p "$demo"
(cd "$demo" && cp -r "$installed" .) || fail "cannot copy the installed demo family"
run_examples "from the package" "$work/prefix/bin" "$demo"
echo PASS
