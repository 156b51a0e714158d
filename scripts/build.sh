#!/usr/bin/env bash
# Configures and builds the project with warnings as errors: into build/ (the
# default configuration), or with --release into build-release/ (Release, built
# by clang++ unless CXX names another compiler).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [[ "${1:-}" == --release ]]; then
  CXX="${CXX:-clang++}" cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESMARA_WERROR=ON >/dev/null
  cmake --build build-release
else
  cmake -S . -B build -G Ninja -DTESMARA_WERROR=ON >/dev/null
  cmake --build build
fi
