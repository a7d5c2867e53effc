#!/usr/bin/env bash
# Rebuilds INDIV2.DAT, MARR2.DAT and NAME2.DAT of the demo family from
# family.txt. Usage: sample/build.sh [BUILDER] (default build/tallyroot-builddb).
# The app tests check that the committed files are what this makes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builder="${1:-$here/../build/tallyroot-builddb}"
"$builder" "$here/family.txt" "$here"
