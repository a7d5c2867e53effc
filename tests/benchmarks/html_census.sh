#!/usr/bin/env bash
# The census page of the largest family the format holds (32,767 people):
# how long chromium takes to load it, filter it and sort it.
# Usage: tests/benchmarks/html_census.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-census-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/tallyroot-makefamily" 32767 >"$work/family.txt"
"$build/tallyroot-builddb" "$work/family.txt" "$work/family"
"$build/tallyroot" --count all --database "$work/family" --format html --output "$work/census.html"
echo "census page: $(stat -c %s "$work/census.html") bytes"
node "$here/../browser/census_speed.mjs" "$work/census.html"
