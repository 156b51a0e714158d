#!/usr/bin/env bash
# Configures build-checked/: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer programs. Shared by scripts/sanitize.sh and scripts/fuzz.sh.
# -O1 with line tables only: the sanitizers' usual level, a sixth cheaper to
# compile than -O2 -g, and findings still name their lines. Warnings are errors
# (CI's check of clang's warnings is this build); each folder is compiled in a
# few large units, the test programs against precompiled headers, linked with lld.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-checked -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DTESMARA_SANITIZE=ON -DTESMARA_FUZZ=ON -DTESMARA_WERROR=ON \
  -DCMAKE_UNITY_BUILD=ON -DTESMARA_PRECOMPILED_HEADERS=ON -DTESMARA_LLD=ON >/dev/null
