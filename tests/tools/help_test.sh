#!/usr/bin/env bash
# Every tool answers --help (and -h) on standard output with what it does
# and what it writes, exit status 0; a wrong command line still gets the
# usage line on standard error and status 2.
# Usage: help_test.sh TOOL...
set -uo pipefail

fail() {
  echo "FAIL: $*"
  exit 1
}

for tool in "$@"; do
  name=$(basename "$tool")
  for option in --help -h; do
    out=$("$tool" "$option" 2>err)
    status=$?
    [[ $status == 0 ]] || fail "$name $option: status $status"
    [[ -z $(cat err) ]] || fail "$name $option wrote to standard error: $(cat err)"
    [[ $out == "usage: $name "* ]] || fail "$name $option does not start with its usage: $out"
    (($(wc -l <<<"$out") >= 3)) || fail "$name $option says too little: $out"
    [[ $out == *[Ww]rites* || $out == *[Bb]uilds* ]] || fail "$name $option does not say what it writes"
  done
  "$tool" one two three four >/dev/null 2>err
  status=$?
  [[ $status == 2 && $(cat err) == "usage: $name "* ]] || fail "$name refuses with $status: $(cat err)"
done
rm -f err
echo PASS
