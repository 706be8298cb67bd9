#!/usr/bin/env bash
# Builds everything and runs the whole test suite (the command CI runs).
#
#   scripts/test.sh              RelWithDebInfo build in build/ci, all tests
#   scripts/test.sh --sanitize   the same under AddressSanitizer + UBSan in build/asan
#
# Tests start their own Redis, etcd, PostgreSQL and MariaDB servers on free loopback ports.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build/ci
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build/asan
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DSANITIZE=address,undefined)
  # LeakSanitizer is on: a leak fails the test (or the program a test started) that has it.
  # Leaks of libraries that are not ours are named in scripts/lsan.supp, each with its reason.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

bash scripts/install-deps.sh
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja "${cmake_args[@]}"
ninja -C "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j"$jobs"
