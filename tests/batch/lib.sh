# Shared helpers of the command-line tests: the program run as a script runs
# it, with no terminal, and what it printed compared.
#
#   source "$(dirname "$0")/lib.sh"
#   program=$1; work=$(mktemp -d ...)    # run uses both
#   run --count 1 --database DB --format csv
#   expect 0 "$csv" ""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program without a terminal; sets status, out and err.
run() {
  set +e
  env -u TERM "$program" "$@" </dev/null >"$work/out" 2>"$work/err"
  status=$?
  set -e
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# The last run's exit status, standard output and standard error, exactly.
expect() {
  local want_status=$1 want_out=$2 want_err=$3
  [[ $status == "$want_status" ]] || fail "status $status, not $want_status: $err"
  [[ $out == "$want_out" ]] || fail "standard output: $out"
  [[ $err == "$want_err" ]] || fail "standard error: $err"
}
