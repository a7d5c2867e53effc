#!/usr/bin/env bash
# Builds Tallyroot and starts it on a scratch copy of the demo family, so that
# "3.  C:\STH\DATA" in the first menu opens it. sample/ itself is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
scratch=.scratch/drive-c
rm -rf "$scratch"
mkdir -p "$scratch/STH/DATA"
cp sample/*.DAT "$scratch/STH/DATA/"
exec build/tallyroot --drive "C=$scratch" "$@"
