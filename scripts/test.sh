#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test: unit, damaged
# data, printer, terminal, browser and install tests (build/), then each
# fuzzer for a short bounded time under the sanitizers (build-fuzz/, with
# clang). Every stage runs even when one before it failed; the last line
# sums up the passed and failed tests of them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests

passed=0
failed=0
stages=()
status=0
# Runs ctest on one build folder and adds its counts to the sum, from the
# summary line ctest ends with ("97% tests passed, 3 tests failed out of 99").
stage() {
  local name=$1 folder=$2
  local log
  log=$(mktemp)
  ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || status=1
  local summary
  summary=$(grep -E '[0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  rm -f "$log"
  if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    local stage_failed=${BASH_REMATCH[1]} stage_all=${BASH_REMATCH[2]}
    passed=$((passed + stage_all - stage_failed))
    failed=$((failed + stage_failed))
    stages+=("$name $((stage_all - stage_failed))/$stage_all")
  else
    status=1
    stages+=("$name did not run")
  fi
}

stage main build

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALLYROOT_FUZZERS=ON -DTALLYROOT_TESTS=OFF -DTALLYROOT_BENCHMARKS=OFF \
  -DTALLYROOT_WERROR=ON >/dev/null
if cmake --build build-fuzz -j "$(nproc)"; then
  stage fuzz build-fuzz
else
  status=1
  stages+=("fuzz did not build")
fi

((failed == 0)) || status=1
summary="test.sh: $passed passed, $failed failed ($(IFS=,; echo "${stages[*]}" | sed 's/,/, /g'))"
echo "$summary"
exit "$status"
