#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang lld pkg-config libgtest-dev libgmock-dev libzip-dev zlib1g-dev libdeflate-dev
          libpugixml-dev libssl-dev libgsf-1-dev python3-docx python3-msoffcrypto-tool)
# The layout measures text with the fonts it is set in; the tests pin theirs
# (scripts/render-fonts.conf) to these, those the office suite's renderings use.
packages+=(libfontconfig-dev libfreetype-dev fonts-wqy-zenhei fonts-liberation fonts-dejavu-core fonts-dejavu-extra
           fonts-opensymbol)
# The checked builds (scripts/sanitize.sh, scripts/fuzz.sh): clang's libFuzzer.
if [[ "${TESMARA_WITH_CHECKS:-0}" == 1 ]]; then
  packages+=(libclang-rt-14-dev)
fi
# The benchmarks (scripts/bench.sh).
if [[ "${TESMARA_BENCHMARKS:-0}" == 1 ]]; then
  packages+=(libbenchmark-dev zlib1g-dev)
fi
if [[ "${TESMARA_WITH_OFFICE:-0}" == 1 ]]; then
  # python3-uno: the tests drive the office suite through it to encrypt a package;
  # libreoffice-math-nogui: it draws the formulas of a document (without it they are left out);
  # fonts-noto-cjk: the Chinese font a user's machine draws the standard with, for the tests
  # that lay out and render with the machine's own fonts rather than the pinned set.
  packages+=(libreoffice-writer-nogui libreoffice-math-nogui python3-uno poppler-utils pandoc fonts-noto-cjk)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
