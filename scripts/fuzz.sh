#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build/fuzz) and runs each in turn for the given seconds.
#
#   scripts/fuzz.sh [seconds=60] [harness ...]    default: every harness under fuzz/
#
# One fuzzer runs at a time, in one process. Each starts from its committed seeds
# (fuzz/corpus/<harness>) and the corpus it grew in earlier runs (build/fuzz/corpus/<harness>,
# not committed). A crash, a leak, a timeout or an input that runs out of memory is written
# to fuzz/corpus/<harness>/regressions/, where the normal build's replay test runs it from
# then on; mend it, give the file a name that says what it holds and commit it
# (docs/fuzzing.md). The script ends with the status of the first harness that failed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
all=(http_fuzz query_fuzz driver_docs_fuzz cron_fuzz settings_fuzz time_fuzz convert_fuzz)
harnesses=("${all[@]}")
[ $# -gt 0 ] && harnesses=("$@")

# The longest input of each harness, in bytes: a few requests, a query option, a document,
# an expression, a settings file, a time text.
declare -A max_len=([http_fuzz]=16384 [query_fuzz]=4096 [driver_docs_fuzz]=8192 [cron_fuzz]=256
                    [settings_fuzz]=8192 [time_fuzz]=128 [convert_fuzz]=4096)

bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
# Debug with -O1: assertions stay on (nlohmann's included) and the fuzzer still runs fast.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DFUZZING=ON -DSANITIZE=address,undefined -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
ninja -C build/fuzz -j2 -k 0 "${harnesses[@]}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16

status=0
for h in "${harnesses[@]}"; do
  seeds=fuzz/corpus/$h
  work=build/fuzz/corpus/$h
  mkdir -p "$work" "$seeds/regressions"
  dict=()
  [ -f "fuzz/dict/$h.dict" ] && dict=(-dict="fuzz/dict/$h.dict")
  echo "== $h: ${seconds}s"
  if ! build/fuzz/fuzz/"$h" "$work" "$seeds" "${dict[@]}" -max_total_time="$seconds" \
      -max_len="${max_len[$h]:-4096}" -rss_limit_mb=2048 -timeout=30 \
      -artifact_prefix="$seeds/regressions/" -print_final_stats=1; then
    echo "== $h found a failure: see $seeds/regressions/"
    [ $status -eq 0 ] && status=1
  fi
done
exit $status
