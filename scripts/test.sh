#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, builds the fuzz targets
# with clang and runs each over its seeds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
ZINDREL_WERROR=ON scripts/build.sh
ZINDREL_WERROR=ON scripts/fuzz.sh
build_dir="${BUILD_DIR:-build}"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 300
