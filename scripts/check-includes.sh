#!/usr/bin/env bash
# Fails when a source includes a header of a folder it may not use, so that the
# layers stay one-way. Each folder below may include its own headers and those
# of the folders named after it; the most specific folder of a file decides.
#   scripts/check-includes.sh [ROOT]   (ROOT: the tree to check, by default this one)
# The test programs under tests/ may use every layer and are not checked.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"

# folder: the folders it may include (the same direction as the CMake lists).
read -r -d '' allowed <<'TABLE' || true
word/model: word/model
word/system: word/system word/model
word/shell: word/shell word/system word/model
word/ooxml: word/ooxml word/system word/model
catalogues: catalogues word
styles: styles word
component: component word
structure: structure component styles word
standardinfo: standardinfo structure component styles catalogues word
elements: elements structure component styles catalogues word
host: host elements standardinfo structure component styles catalogues word
tesmara: tesmara host standardinfo word
examples: examples word
TABLE

# The table's folder for a file: the longest folder that holds it.
folder_of() {
  local file="$1" best="" folder
  while IFS=: read -r folder _; do
    if [[ "$file" == "$folder/"* && ${#folder} -gt ${#best} ]]; then best="$folder"; fi
  done <<<"$allowed"
  printf '%s' "$best"
}

may_include() {
  local folder="$1" header="$2" entry
  local uses
  uses=$(grep -m1 "^$folder:" <<<"$allowed" | cut -d: -f2)
  for entry in $uses; do
    [[ "$header" == "$entry/"* ]] && return 0
  done
  return 1
}

status=0
cd "$root"
while IFS= read -r file; do
  folder=$(folder_of "$file")
  [[ -z "$folder" ]] && continue
  while IFS= read -r line; do
    number="${line%%:*}"
    header=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
    # A header next to the file, or of a folder outside the table, is not a layer's.
    [[ "$header" != */* ]] && continue
    [[ -z "$(folder_of "$header")" ]] && continue
    if ! may_include "$folder" "$header"; then
      echo "$file:$number: $folder/ may not include \"$header\"" >&2
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find . -path ./build -prune -o -path ./tests -prune -o -path ./.git -prune -o \
           -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) -print | sed 's|^\./||' | sort)
exit "$status"
