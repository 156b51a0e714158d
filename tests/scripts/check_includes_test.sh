#!/usr/bin/env bash
# The include check passes on the tree, and on a copy of two of its folders
# with wrong includes added (the model naming the shell and the page layout
# above it) it fails and names those includes alone.
set -euo pipefail
src="${1:?the source tree}"
check="$src/scripts/check-includes.sh"

"$check" "$src"

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/word"
cp -r "$src/structure" "$copy/structure"
cp -r "$src/word/model" "$copy/word/model"
"$check" "$copy"
printf '#include "word/shell/platform.h"\n' >>"$copy/word/model/text.h"
printf '#include "word/layout/page_layout.h"\n' >>"$copy/word/model/toc.cpp"
printf '#include "host/command_bar.h"\n' >>"$copy/structure/end_line.cpp"
if "$check" "$copy" 2>"$copy/errors"; then
  echo "the check passed a model header that includes the shell" >&2
  exit 1
fi
cat "$copy/errors"
[[ $(wc -l <"$copy/errors") -eq 3 ]]
grep -q '^word/model/text.h:[0-9]*: word/model/ may not include "word/shell/platform.h"$' "$copy/errors"
grep -q '^word/model/toc.cpp:[0-9]*: word/model/ may not include "word/layout/page_layout.h"$' "$copy/errors"
grep -q '^structure/end_line.cpp:[0-9]*: structure/ may not include "host/command_bar.h"$' "$copy/errors"
