# cmake --install: the program without debug information, ready to run, and
# its manual page; a build configured with no type is an optimised one
# without debug information.
#
# Arguments: source folder, build folder.

set -u
source_dir=$1
build_dir=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
program="$work/prefix/bin/tallyroot"
[[ -x $program ]] || fail "no program in bin/"
[[ -f $work/prefix/share/man/man1/tallyroot.1 ]] || fail "no manual page in share/man/man1/"
version=$("$program" --version) || fail "the installed program does not run"
[[ $version == "tallyroot "* ]] || fail "--version of the installed program says '$version'"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
if [[ $build_type != Debug ]]; then
  sections=$(readelf -S -W "$program") || fail "readelf cannot read the installed program"
  ! grep -qE '\.debug_|\.symtab' <<<"$sections" ||
    fail "the installed program carries debug information or symbols"
fi

# Configuring alone shows the compiler options of a build of no named type.
cmake -S "$source_dir" -B "$work/configured" -DTALLYROOT_TESTS=OFF -DTALLYROOT_BENCHMARKS=OFF \
  >/dev/null || fail "cannot configure a build of no type"
command=$(grep -m 1 '"command": .*tallyroot_main\.cc' "$work/configured/compile_commands.json")
[[ -n $command ]] || fail "no compile command for the program"
[[ $command == *" -O"[23s]* ]] || fail "a build of no type is not optimised: $command"
[[ $command != *" -g"* ]] || fail "a build of no type has debug information: $command"
echo PASS
