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
word/threads: word/threads
word/model: word/model
word/layout: word/layout word/model word/threads
word/system: word/system word/model
word/shell: word/shell word/system word/layout word/model
word/ooxml: word/ooxml word/system word/model word/threads
catalogues: catalogues word
styles: styles word
component: component word
structure: structure component styles word
standardinfo: standardinfo structure component styles catalogues word
elements: elements structure component styles catalogues word
host: host elements standardinfo structure component styles catalogues word
tesmara: tesmara host standardinfo word
examples: examples word
bench: bench host elements standardinfo structure component styles catalogues word
TABLE

cd "$root"
find . -path ./build -prune -o -path ./tests -prune -o -path ./.git -prune -o \
     -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.in' \) -print | sed 's|^\./||' | sort |
  xargs -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' |
  awk -v table="$allowed" '
    BEGIN {
      n = split(table, rows, "\n")
      for (i = 1; i <= n; i++) {
        split(rows[i], parts, ":")
        folders[parts[1]] = parts[2]
      }
    }
    # The table folder holding a path: the longest one.
    function folder_of(path,   f, best) {
      best = ""
      for (f in folders)
        if (index(path, f "/") == 1 && length(f) > length(best)) best = f
      return best
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      number = rest; sub(/:.*/, "", number)
      header = rest; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
      from = folder_of(file)
      if (from == "" || folder_of(header) == "") next
      m = split(folders[from], uses, " ")
      ok = 0
      for (i = 1; i <= m; i++) if (uses[i] != "" && index(header, uses[i] "/") == 1) ok = 1
      if (!ok) {
        printf "%s:%s: %s/ may not include \"%s\"\n", file, number, from, header > "/dev/stderr"
        bad = 1
      }
    }
    END { exit bad }'
