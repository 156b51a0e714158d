#!/usr/bin/env bash
# Builds the tests of the threaded code (the pool, the layout, deflation while
# writing, inflation and the walks over large parts) with ThreadSanitizer
# (clang) into build-tsan/, and runs them: only the word layer and that one
# test program are built, so that CI's budget holds.
#   scripts/tsan.sh [ARGS…]   (ARGS go to the test program, e.g. --gtest_filter=Layout*)
# -O1 with line tables only, as the other checked build; the invariants are
# checked (the default of a RelWithDebInfo build).
set -euo pipefail
cd "$(dirname "$0")/.."
TESMARA_WITH_CHECKS=1 scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DTESMARA_TSAN=ON -DTESMARA_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DTESMARA_LLD=ON >/dev/null
cmake --build build-tsan --target word_threaded_tests
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1}"
export TESMARA_SOURCE_DIR="$PWD"
build-tsan/tests/word/word_threaded_tests "$@"
