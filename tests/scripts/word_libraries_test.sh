#!/usr/bin/env bash
# The word layer's libraries link one way: every symbol a library leaves
# undefined that one of the others defines is defined in the library itself or
# in one below it, so that none needs the bodies of a layer above it; and the
# members of a class are all defined in one library, so that no layer declares
# what a layer above it defines (classes are named in capitals, namespaces not).
# The library `word` above them, which only makes the application, is not one
# of them: the application's constructor joins the layers.
#   word_libraries_test.sh NAME=LIBRARY…   (NAME: model, threads, layout, system, ooxml, shell)
set -euo pipefail

# name: the libraries below it, all the way down.
declare -A below=(
  [threads]=""
  [model]=""
  [layout]="model threads"
  [system]="model"
  [ooxml]="system model threads"
  [shell]="layout system model threads"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=()
for pair in "$@"; do
  name=${pair%%=*}
  [[ -v below[$name] ]] || { echo "no such layer: $name" >&2; exit 2; }
  names+=("$name")
  nm --defined-only "${pair#*=}" | awk 'NF == 3 { print $3 }' | sort -u >"$work/$name.defined"
  nm --undefined-only "${pair#*=}" | awk '{ print $NF }' | sort -u >"$work/$name.undefined"
  # The classes whose functions the library defines: a function's name less its last part.
  nm -C --defined-only --extern-only "${pair#*=}" | awk '$2 == "T"' | cut -d' ' -f3- |
    sed -E 's/\(.*//; s/\[abi:[[:alnum:]]+\]//g; s/::[^:]+$//' | grep -E '(^|::)[A-Z][^:]*$' |
    sed "s|$| $name|" >>"$work/classes"
done

failed=0
for name in "${names[@]}"; do
  # What the library or those below it define.
  cp "$work/$name.defined" "$work/reach"
  for lower in ${below[$name]}; do
    [[ -f "$work/$lower.defined" ]] && cat "$work/$lower.defined" >>"$work/reach"
  done
  sort -u -o "$work/reach" "$work/reach"
  comm -23 "$work/$name.undefined" "$work/reach" >"$work/missing"
  for other in "${names[@]}"; do
    [[ $other == "$name" ]] && continue
    comm -12 "$work/missing" "$work/$other.defined" | c++filt | sed "s|^|$name needs $other: |" >"$work/up"
    if [[ -s "$work/up" ]]; then
      cat "$work/up" >&2
      failed=1
    fi
  done
done
sort -u "$work/classes" | awk '
  { libraries[$1] = libraries[$1] " " $2; count[$1]++ }
  END {
    for (c in count) if (count[c] > 1) { print c " has members defined in" libraries[c] > "/dev/stderr"; bad = 1 }
    exit bad
  }' || failed=1
exit "$failed"
