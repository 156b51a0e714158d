#!/usr/bin/env bash
# `ctest -R Ooxml` runs the tests of the .docx files (README): every suite of
# tests/word/ooxml_*_test.cpp has "Ooxml" in its name.
#   ooxml_suite_names_test.sh SOURCE_DIR
set -euo pipefail
cd "$1/tests/word"
missed=$(grep -ho '^\(TEST\|TEST_F\|TEST_P\)([A-Za-z0-9_]*' ooxml_*_test.cpp | sed 's/.*(//' | sort -u | grep -v Ooxml || true)
if [[ -n $missed ]]; then
  echo "suites of the .docx files that 'ctest -R Ooxml' misses:" $missed >&2
  exit 1
fi
