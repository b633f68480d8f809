#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests), and starts it: in a window when
# there is a display, otherwise a short headless run. Extra arguments go to zindrel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh --target zindrel
build_dir="${BUILD_DIR:-build}"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/app/zindrel" "$@"
else
  echo "no display: running headless"
  exec "$build_dir/app/zindrel" --headless --frames 600 "$@"
fi
