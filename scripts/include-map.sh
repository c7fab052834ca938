#!/usr/bin/env bash
# Prints which folders of the source tree include files from which, one line a folder
# ("ui -> core info look"), and fails when folders include each other in a circle: each
# folder is meant to build on the ones below it only.
#   scripts/include-map.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders=(core look info ui vantor tindra cli bench fuzz tests)
edges=()
for folder in "${folders[@]}"; do
  [[ -d $folder ]] || continue
  mapfile -t used < <(grep -rhoE '^#include "[a-z_]+/' "$folder" --include='*.cpp' --include='*.h' |
                        sed -E 's/^#include "//; s#/$##' | sort -u | grep -vx "$folder" || true)
  echo "$folder -> ${used[*]}"
  for target in "${used[@]}"; do
    [[ -d $target ]] && edges+=("$folder $target")
  done
done

# tsort names a circle on standard error and fails when it finds one.
if ! loops=$(printf '%s\n' "${edges[@]}" | tsort 2>&1 >/dev/null); then
  echo "folders include each other in a circle:" >&2
  grep -v 'input contains a loop:' <<<"$loops" | sed 's/^tsort: /  /' >&2
  exit 1
fi
