#!/usr/bin/env bash
# The architecture test: every include arrow of the program's code points
# down. Each layer includes only the layers below it (app/ on top; screen/
# and batch/ beside each other, never one the other; count/ and search/
# below the screen; pedigree/ below batch/ and count/); within platform/, the
# shared files at its root include only each other, text/ only them, and
# files/, terminal/ and printer/ those two and never one another. Host
# headers (anything but the C++ standard library) only in platform/.
# Usage: scripts/check_arrows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder's files may include, besides their own folder.
declare -A may_include=(
  [app]="screen batch count search pedigree console database gedcom dates platform"
  [screen]="count search pedigree console database dates platform"
  [batch]="count pedigree console database gedcom dates platform"
  [count]="pedigree console database dates platform"
  [search]="console database dates platform"
  [pedigree]="database gedcom dates platform"
  [console]="platform"
  [database]="dates platform"
  [gedcom]="platform"
  [dates]=""
  [tools]="pedigree database dates platform"
  [platform]=""
  [platform/text]="platform"
  [platform/files]="platform platform/text"
  [platform/terminal]="platform platform/text"
  [platform/printer]="platform platform/text"
)

faults=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  allowed=" $folder ${may_include[$folder]-} "
  while IFS= read -r included; do
    target=$(dirname "$included")
    # Above platform/, its rooms count as one layer.
    [[ "$folder" != platform* && "$target" == platform/* ]] && target=platform
    if [[ "$allowed" != *" $target "* ]]; then
      echo "$file includes $included: $folder may not include $target"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  if [[ "$folder" != platform* ]]; then
    while IFS= read -r header; do
      echo "$file includes the host header <$header>: only platform/ may"
      faults=$((faults + 1))
    done < <(sed -n 's/^#include <\([^>]*[./][^>]*\)>.*/\1/p' "$file")
  fi
done < <(git ls-files 'app/*' 'screen/*' 'batch/*' 'count/*' 'search/*' 'pedigree/*' 'console/*' \
  'database/*' 'gedcom/*' 'dates/*' 'platform/*' 'tools/*' | grep -E '\.(cc|h)$')

if ((faults > 0)); then
  echo "$faults include arrows point the wrong way"
  exit 1
fi
