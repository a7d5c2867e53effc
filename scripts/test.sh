#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test: unit, damaged
# data, printer, fuzzers' short runs and the terminal tests in tmux.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cd build
ctest --output-on-failure -j "$(nproc)"
