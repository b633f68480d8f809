#!/usr/bin/env bash
# Configures and builds into build/ (BUILD_DIR overrides). RelWithDebInfo is built with line tables
# only (-g1: backtraces keep files and lines, the build is faster); DEBUG_INFO=-g gives full -g.
# Arguments go to cmake --build (--target zindrel builds the game alone). Jobs:
# CMAKE_BUILD_PARALLEL_LEVEL, else one per core. ZINDREL_WERROR=ON makes warnings errors (kept in
# the build folder's cache until set again).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 ${DEBUG_INFO:--g1} -DNDEBUG" \
  ${ZINDREL_WERROR:+-DZINDREL_WERROR="$ZINDREL_WERROR"} >/dev/null
cmake --build "$build_dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
