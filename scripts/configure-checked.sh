#!/usr/bin/env bash
# Configures build-checked/: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer programs. Shared by scripts/sanitize.sh and scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESMARA_SANITIZE=ON -DTESMARA_FUZZ=ON >/dev/null
