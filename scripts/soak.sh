#!/usr/bin/env bash
# The long soak under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder:
# random touches and keys over every place for SOAK_FRAMES frames (default 100000), failing on
# growth of display objects or enter-frame listeners, a memory error, a leak or undefined
# behaviour; then the whole-game playthrough under the same sanitizers. SOAK_BUILD_DIR overrides
# build-soak/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${SOAK_BUILD_DIR:-build-soak}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build_dir" -j "${SOAK_JOBS:-$(nproc)}" --target soak_tests playthrough_tests
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ZINDREL_SOAK_FRAMES="${SOAK_FRAMES:-100000}" "$build_dir/tests/soak_tests" --gtest_filter='Soak.*'
"$build_dir/tests/playthrough_tests"
