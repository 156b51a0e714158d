#!/usr/bin/env bash
# Fails when a source includes a header of a folder it may not use, so that the
# layers stay one-way. Each folder below may include its own headers and those
# of the folders named after it; the most specific folder of a file decides,
# and a source in a folder of no row fails too.
#   scripts/check-includes.sh [ROOT]   (ROOT: the tree to check, by default this one)
# Every include is read as the compiler finds it (the tree's root is the one
# include folder): "…" in the including file's folder first, then from the
# root; <…> from the root; ./ and .. segments and absolute paths resolved. An
# include that reaches no file of the tree and names no folder of the table is
# a system header. An include by a macro cannot be read and fails.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"

# folder: the folders it may include (the same direction as the CMake lists);
# "word" alone is the top of the word layer, which makes the application.
# tests, fuzz and bench sit on top of every layer; the tests and the fuzz
# targets share their helpers both ways (the fuzz targets' packages, the tests'
# comparison of models), and examples/ holds the example standards they use.
read -r -d '' allowed <<'TABLE' || true
word: word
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
tests: tests fuzz examples tesmara host elements standardinfo structure component styles catalogues word
fuzz: fuzz tests examples tesmara host elements standardinfo structure component styles catalogues word
bench: bench tests examples tesmara host elements standardinfo structure component styles catalogues word
TABLE

cd "$root"
root=$(pwd -P)
files=$(mktemp)
trap 'rm -f "$files"' EXIT
# Every file of the tree, for finding what an include reaches; build folders,
# out/ and hidden folders are not the tree.
find . -mindepth 1 \( -path './build*' -o -path ./out -o -path './.*' \) -prune -o -type f -print |
  sed 's|^\./||' | sort >"$files"

awk -v table="$allowed" -v root="$root" '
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
  # An absolute path without empty, . or .. segments.
  function normal(path,   n, seg, i, k, out) {
    n = split(path, seg, "/")
    k = 0
    for (i = 1; i <= n; i++) {
      if (seg[i] == "" || seg[i] == ".") continue
      if (seg[i] == "..") { if (k > 0) k--; continue }
      out[++k] = seg[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path "/" out[i]
    return path == "" ? "/" : path
  }
  # The path of an absolute path inside the tree, or "" outside it.
  function in_tree(path) {
    return index(path, root "/") == 1 ? substr(path, length(root) + 2) : ""
  }
  function complain(file, number, message) {
    printf "%s:%s: %s\n", file, number, message > "/dev/stderr"
    bad = 1
  }
  # The header an include names, as the compiler finds it; "" for a system one.
  function reached(file, quoted, spelled,   here, local, global) {
    here = file; sub(/\/?[^\/]*$/, "", here)
    local = substr(spelled, 1, 1) == "/" ? normal(spelled) : normal(root "/" here "/" spelled)
    global = substr(spelled, 1, 1) == "/" ? local : normal(root "/" spelled)
    if (quoted && in_tree(local) in exists) return in_tree(local)
    if (in_tree(global) in exists) return in_tree(global)
    # Not written yet: a path relative to the file, or one that names a layer.
    if (quoted && spelled ~ /^\.\.?\//) return in_tree(local)
    if (folder_of(in_tree(global)) != "") return in_tree(global)
    return ""
  }
  function check(file, number, line,   from, quoted, spelled, end, header, shown, m, uses, i, ok) {
    sub(/^[[:space:]]*#[[:space:]]*[a-z_]+[[:space:]]*/, "", line)
    quoted = substr(line, 1, 1) == "\""
    spelled = substr(line, 2)
    end = index(spelled, quoted ? "\"" : ">")
    if ((!quoted && substr(line, 1, 1) != "<") || end == 0) {
      complain(file, number, "#include " line " cannot be read (a macro or an unclosed name)")
      return
    }
    spelled = substr(spelled, 1, end - 1)
    header = reached(file, quoted, spelled)
    if (header == "") return
    shown = "\"" spelled "\"" (header == spelled ? "" : " (" header ")")
    if (folder_of(header) == "") { complain(file, number, shown ", which is in no layer"); return }
    from = folder_of(file)
    m = split(folders[from], uses, " ")
    ok = 0
    for (i = 1; i <= m; i++) if (uses[i] != "" && index(header, uses[i] "/") == 1) ok = 1
    if (!ok) complain(file, number, from "/ may not include " shown)
  }
  { exists[$0] = 1; listed[NR] = $0 }
  END {
    for (f = 1; f <= NR; f++) {
      file = listed[f]
      if (file !~ /\.(h|hh|hpp|hxx|inc|ipp|c|cc|cpp|cxx|in)$/) continue
      if (folder_of(file) == "") {
        top = file; sub(/\/.*/, "", top)
        printf "%s: %s is in no folder of the table\n", file, (file == top ? "the root" : top "/") > "/dev/stderr"
        bad = 1
        continue
      }
      number = 0
      while ((status = (getline line < file)) > 0) {
        number++
        if (line ~ /^[[:space:]]*#[[:space:]]*(include|include_next|import)([^_[:alnum:]]|$)/)
          check(file, number, line)
      }
      if (status < 0) complain(file, 0, "cannot be read")
      close(file)
    }
    exit bad
  }' "$files"
