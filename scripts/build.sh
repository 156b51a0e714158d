#!/usr/bin/env bash
# Configures and builds the project with warnings as errors: into build/ (the
# default configuration), with --release into build-release/ (Release, built
# by clang++ unless CXX names another compiler), or with --ci into build-ci/
# (CI's g++ build: -Og without debug information compiles in about half the
# time and keeps the warnings that need the optimiser's flow analysis; each
# folder compiled in a few large units, the test programs against precompiled
# headers, linked with lld).
#   scripts/build.sh [--release|--ci] [TARGET…]   (no target: everything)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mode="${1:-}"
case "$mode" in
  --release|--ci) shift ;;
esac
targets=()
(($#)) && targets=(--target "$@")
case "$mode" in
  --release)
    CXX="${CXX:-clang++}" cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESMARA_WERROR=ON >/dev/null
    cmake --build build-release "${targets[@]}"
    ;;
  --ci)
    cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-Og -DTESMARA_WERROR=ON \
      -DCMAKE_UNITY_BUILD=ON -DTESMARA_PRECOMPILED_HEADERS=ON -DTESMARA_LLD=ON >/dev/null
    cmake --build build-ci "${targets[@]}"
    ;;
  *)
    cmake -S . -B build -G Ninja -DTESMARA_WERROR=ON >/dev/null
    cmake --build build "${targets[@]}"
    ;;
esac
