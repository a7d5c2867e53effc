#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs every test: unit, damaged
# data, printer and terminal tests (build/), then each fuzzer for a short
# bounded time under the sanitizers (build-fuzz/, with clang).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
ctest --test-dir build --output-on-failure -j "$(nproc)"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALLYROOT_FUZZERS=ON -DTALLYROOT_TESTS=OFF -DTALLYROOT_BENCHMARKS=OFF \
  -DTALLYROOT_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)"
