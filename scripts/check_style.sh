#!/usr/bin/env bash
# The style test: every C++ file as .clang-format lays it out, and the
# program's sources free of the warnings .clang-tidy lists.
# Usage: scripts/check_style.sh BUILD_FOLDER (one with compile_commands.json)
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."

mapfile -t all_sources < <(git ls-files '*.cc' '*.h')
clang-format --dry-run --Werror "${all_sources[@]}"

mapfile -t program_sources < <(git ls-files 'app/*.cc' 'screen/*.cc' 'batch/*.cc' 'count/*.cc' \
  'pedigree/*.cc' 'console/*.cc' 'database/*.cc' 'gedcom/*.cc' 'dates/*.cc' 'platform/*.cc' 'search/*.cc' 'tools/*.cc')
printf '%s\n' "${program_sources[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-ignored-optimization-argument 2>/dev/null
