#!/usr/bin/env bash
# Checks the formatting, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh

install_packages
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror
build build all
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
