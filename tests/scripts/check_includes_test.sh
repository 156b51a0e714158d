#!/usr/bin/env bash
# The include check passes on the tree and on a small tree of its own that
# includes by every spelling the compiler takes; each wrong include added to
# that small tree, however written, fails the check, which names that include
# alone with the header it reaches.
set -euo pipefail
src="${1:?the source tree}"
check="$src/scripts/check-includes.sh"

"$check" "$src"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clean="$work/clean"
put() {  # put FILE LINE…: a source of the clean tree
  mkdir -p "$clean/$(dirname "$1")"
  printf '%s\n' "${@:2}" >"$clean/$1"
}
put word/model/text.h '#pragma once' '#include <vector>' '#include "range.h"' '#include "./range.h"'
put word/model/range.h '#pragma once' '#include <string>'
put word/model/text.cpp '#include "word/model/text.h"' '#include "../model/range.h"'
put word/layout/page.h '#pragma once' '#include <word/model/text.h>'
put word/shell/window.h '#pragma once' '#include "../layout/page.h"' '#include "word/model/../model/text.h"'
put word/ooxml/xml.h '#pragma once' '#include <pugixml.hpp>' '#include "xml_chars.h"'
put word/make_application.cpp '#include "shell/window.h"' '#include "word/ooxml/xml.h"'
put structure/end_line.cpp '#include "word/shell/window.h"' '#  include  <structure/end_line.h>'
put structure/end_line.h '#pragma once'
put host/command_bar.h '#pragma once' '#include "../structure/end_line.h"'
put tesmara/main.cpp '#include "host/command_bar.h"'
put examples/bare_standard.cpp '#include "word/model/text.h"'
put tests/word/helper.h '#pragma once'
put tests/word/text_test.cpp '#include "helper.h"' '#include "fuzz/parts.h"' '#include "examples/../tesmara/main.cpp"'
put fuzz/parts.h '#pragma once' '#include "tests/word/helper.h"'
put docs/figures.txt 'a note'
put bench/bench.cpp '#include "tests/word/helper.h"' '#include <host/command_bar.h>'
"$check" "$clean"

# FILE|THE LINE ADDED (@ROOT@: the tree's absolute path)|WHAT THE ERROR NAMES
cases=(
  'word/model/text.h|#include "word/shell/window.h"|"word/shell/window.h"'
  'word/model/text.h|#include <word/shell/window.h>|"word/shell/window.h"'
  'word/model/text.cpp|#include "../shell/window.h"|"../shell/window.h" (word/shell/window.h)'
  'word/model/text.h|#include "./../layout/page.h"|"./../layout/page.h" (word/layout/page.h)'
  'word/model/range.h|#include "word/model/../shell/window.h"|"word/model/../shell/window.h" (word/shell/window.h)'
  'word/model/range.h|#include "word//shell/./window.h"|"word//shell/./window.h" (word/shell/window.h)'
  'word/model/range.h|  #  include<word/layout/page.h>|"word/layout/page.h"'
  'word/model/range.h|#include_next <word/layout/page.h>|"word/layout/page.h"'
  'word/model/range.h|#include "@ROOT@/word/shell/window.h"|(word/shell/window.h)'
  'word/layout/page.h|#include "../ooxml/xml.h"|"../ooxml/xml.h" (word/ooxml/xml.h)'
  'word/layout/page.h|#include "../ooxml/not_written_yet.h"|(word/ooxml/not_written_yet.h)'
  'structure/end_line.cpp|#include "../host/command_bar.h"|"../host/command_bar.h" (host/command_bar.h)'
  'examples/bare_standard.cpp|#include "../tests/word/helper.h"|(tests/word/helper.h)'
  'fuzz/parts.h|#include <bench/bench.cpp>|"bench/bench.cpp"'
  'tests/word/helper.h|#include "../../bench/bench.cpp"|(bench/bench.cpp)'
  'word/model/text.h|#include "../../docs/figures.txt"|(docs/figures.txt), which is in no layer'
  'word/model/text.h|#include SHELL_HEADER|cannot be read'
  'tools/convert.cpp|#include <vector>|in no folder of the table'
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file line names <<<"$entry"
  copy="$work/copy"
  rm -rf "$copy"
  cp -r "$clean" "$copy"
  mkdir -p "$copy/$(dirname "$file")"
  printf '%s\n' "${line//@ROOT@/$copy}" >>"$copy/$file"
  if "$check" "$copy" 2>"$work/errors"; then
    echo "passed: $file: $line" >&2
    failed=1
  elif [[ $(wc -l <"$work/errors") -ne 1 ]] || ! grep -qF "$names" "$work/errors" ||
       ! grep -qE "^$file:([0-9]+:)? " "$work/errors"; then
    echo "wrong report for $file: $line:" >&2
    cat "$work/errors" >&2
    failed=1
  fi
done
exit "$failed"
