#!/usr/bin/env bash
# Checks the formatting, builds everything and runs every test: plainly, under the sanitizers, and the fuzz targets.
#   --quick  only the formatting and the plain tests
#   --long   the long runs of the monkey, the kills and the fuzz targets; they take hours
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh

mode=${1:-}
fuzz_limit=-runs=20000
# The time that any one test may take. A long monkey run under the sanitizers takes about ten minutes.
test_limit=900
case $mode in
  "" | --quick) ;;
  --long) fuzz_limit=-max_total_time=600 test_limit=3600 && export TINSEL_LONG_RUN=1 ;;
  *) echo "usage: ./test.sh [--quick | --long]" >&2 && exit 2 ;;
esac

run_tests() { ctest --test-dir "$1" --parallel "$(nproc)" --timeout $test_limit --output-on-failure --no-tests=error; }

install_packages
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror

build . build all
run_tests build
[ "$mode" != --quick ] || exit 0

build . build tinsel-writer-tests
# ThreadSanitizer cannot cope with the address randomisation of newer kernels.
(cd tests && setarch --addr-no-randomize ../build/bin/tinsel-writer-tests --gtest_brief=1)

build tests/fuzz build/fuzz all -DCMAKE_CXX_COMPILER=clang++-16 -DTINSEL_FUZZ_LIMIT=$fuzz_limit
run_tests build/fuzz

build . build/sanitized tinsel-tests -DTINSEL_SANITIZE=address,undefined -DTINSEL_ARTWORK_FROM="$PWD/build/resources"
run_tests build/sanitized
