#!/usr/bin/env bash
# The soak (tests/soak/): random touches and keys over every place, a warm-up of SOAK_WARMUP
# frames, then on to SOAK_FRAMES frames in the same process (unset: the test's own, 30000 and
# 330000). It fails when display objects or enter-frame listeners (on the stage or off it) are
# more at the end than after the warm-up, or when memory grew by more than 2 MB in between: the
# resident memory that maps no file, read after the heap gave its free pages back (under the
# sanitizers, the bytes allocated). It prints the memory after each part. A second case keeps
# 20 bytes a frame and must fail that check.
#   scripts/soak.sh          in build-soak/ under AddressSanitizer (with its leak checker) and
#                            UndefinedBehaviorSanitizer, so a memory error, a leak or undefined
#                            behaviour fails too; then the whole-game playthrough under them.
#   scripts/soak.sh --long   without sanitizers, in the build of scripts/build.sh (BUILD_DIR),
#                            100000 frames then on to 1000000 unless SOAK_WARMUP/SOAK_FRAMES say.
#   scripts/soak.sh --suite  builds everything and runs the whole test suite under the sanitizers.
#   scripts/soak.sh --threads  the whole test suite under ThreadSanitizer, in build-tsan/: any race
#                            report fails its test.
# Leaks inside the system's libraries (SDL's drivers, D-Bus) are suppressed by scripts/lsan.supp;
# the project's own never are. SOAK_BUILD_DIR overrides build-soak/; SOAK_JOBS sets the build's
# and the suite's jobs (default 3 at most: every file compiles heavy).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=sanitized
case "${1:-}" in
  --suite) mode=suite ;;
  --long) mode=long ;;
  --threads) mode=threads ;;
  "") ;;
  *) echo "usage: scripts/soak.sh [--long | --suite | --threads]" >&2; exit 2 ;;
esac
cores="$(nproc)"
jobs="${SOAK_JOBS:-$((cores < 3 ? cores : 3))}"
if [[ $mode == long ]]; then
  CMAKE_BUILD_PARALLEL_LEVEL="$jobs" scripts/build.sh --target soak_tests
  ZINDREL_SOAK_WARMUP="${SOAK_WARMUP:-100000}" ZINDREL_SOAK_FRAMES="${SOAK_FRAMES:-1000000}" \
    "${BUILD_DIR:-build}/tests/soak_tests" --gtest_filter='Soak.*'
  exit
fi
if [[ $mode == threads ]]; then
  build_dir="${SOAK_BUILD_DIR:-build-tsan}"
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
  cmake --build "$build_dir" -j "$jobs"
  TSAN_OPTIONS="halt_on_error=1:exitcode=66" \
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 900
  exit
fi
build_dir="${SOAK_BUILD_DIR:-build-soak}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [[ $mode == suite ]]; then
  cmake --build "$build_dir" -j "$jobs"
  ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 900
  exit
fi
cmake --build "$build_dir" -j "$jobs" --target soak_tests playthrough_tests
env ${SOAK_WARMUP:+ZINDREL_SOAK_WARMUP="$SOAK_WARMUP"} ${SOAK_FRAMES:+ZINDREL_SOAK_FRAMES="$SOAK_FRAMES"} \
  "$build_dir/tests/soak_tests" --gtest_filter='Soak.*'
"$build_dir/tests/playthrough_tests"
