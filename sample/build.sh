#!/usr/bin/env bash
# Rebuilds INDIV2.DAT, MARR2.DAT and NAME2.DAT of the demo family from
# family.txt, and family.ged, the same family as GEDCOM, from them.
# Usage: sample/build.sh [BUILD_FOLDER] (default build).
# The tests check that the committed files are what this makes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
"$build/tallyroot-builddb" "$here/family.txt" "$here"
"$build/tallyroot-exportged" "$here" >"$here/family.ged"
