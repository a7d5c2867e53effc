#!/usr/bin/env bash
# Sets up and builds Tallyroot, then starts it in a new scratch folder of its
# own under $TMPDIR (or /tmp) that holds a copy of the demo family as
# STH/DATA. Every drive letter stands for that folder, so "3.  C:\STH\DATA"
# in the first menu opens the family, and whatever the program writes (an
# empty INDIV2.DAT for "A:", report files) lands there, never in this
# checkout. Earlier scratch folders are left as they are, reports and all.
# Arguments go to tallyroot; relative paths in them start from the scratch
# folder. TALLYROOT_PROGRAM=PATH runs that binary and skips set-up and build.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
program=${TALLYROOT_PROGRAM:-}
if [ -z "$program" ]; then
  bash "$checkout/scripts/setup.sh"
  program=$checkout/build/tallyroot
fi
program=$(realpath "$program")

folder=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-demo.XXXXXX")
mkdir -p "$folder/STH/DATA"
cp "$checkout"/sample/*.DAT "$folder/STH/DATA/"
echo "Demo folder: $folder (the family is C:\\STH\\DATA there). A report file goes to" \
  "$folder/STH/DATA/PRINT.DAT by default, a typed name such as REPORT.TXT to $folder/REPORT.TXT."
cd "$folder"
exec "$program" "$@"
