#!/usr/bin/env bash
# The long soak under AddressSanitizer (with its leak checker) and UndefinedBehaviorSanitizer, in
# its own build folder: random touches and keys over every place for SOAK_FRAMES frames (default
# 100000), failing on growth of display objects or enter-frame listeners, a memory error, a leak or
# undefined behaviour; then the whole-game playthrough under the same sanitizers.
#   scripts/soak.sh --suite   builds everything and runs the whole test suite under them instead.
# Leaks inside the system's libraries (SDL's drivers, D-Bus) are suppressed by
# scripts/lsan.supp; the project's own never are. SOAK_BUILD_DIR overrides build-soak/; SOAK_JOBS
# sets the build's and the suite's jobs (default 3 at most: every file compiles heavy).
set -euo pipefail
cd "$(dirname "$0")/.."
suite=false
case "${1:-}" in
  --suite) suite=true ;;
  "") ;;
  *) echo "usage: scripts/soak.sh [--suite]" >&2; exit 2 ;;
esac
build_dir="${SOAK_BUILD_DIR:-build-soak}"
cores="$(nproc)"
jobs="${SOAK_JOBS:-$((cores < 3 ? cores : 3))}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if $suite; then
  cmake --build "$build_dir" -j "$jobs"
  ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 900
  exit
fi
cmake --build "$build_dir" -j "$jobs" --target soak_tests playthrough_tests
ZINDREL_SOAK_FRAMES="${SOAK_FRAMES:-100000}" "$build_dir/tests/soak_tests" --gtest_filter='Soak.*'
"$build_dir/tests/playthrough_tests"
