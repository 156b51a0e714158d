#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer (and
# the fuzz programs, clang) into build-checked/ and runs every test there.
set -euo pipefail
cd "$(dirname "$0")/.."
TESMARA_WITH_CHECKS=1 scripts/install-deps.sh
scripts/configure-checked.sh
cmake --build build-checked
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build-checked --output-on-failure -j "$(nproc)"
