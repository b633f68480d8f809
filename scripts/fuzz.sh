#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own folder (FUZZ_BUILD_DIR, default
# build-fuzz/: the targets and the runtime files they link, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each once over its seeds in fuzz/corpus/. Jobs:
# CMAKE_BUILD_PARALLEL_LEVEL, else one per core. Fuzzing itself is by hand, with a folder for the
# new inputs first and the seeds after it (the seed folders stay as they are):
#   mkdir -p build-fuzz/found/movie
#   build-fuzz/fuzz/fuzz_movie -max_total_time=60 build-fuzz/found/movie fuzz/corpus/movie
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${FUZZ_BUILD_DIR:-build-fuzz}"
CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DZINDREL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  ${ZINDREL_WERROR:+-DZINDREL_WERROR="$ZINDREL_WERROR"} >/dev/null
cmake --build "$build_dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
ctest --test-dir "$build_dir" --output-on-failure -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  --timeout 300
