#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests), and starts it: in a window when
# there is a display, otherwise a short headless run, which ends with a line saying what it
# played. Extra arguments go to zindrel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh --target zindrel
build_dir="${BUILD_DIR:-build}"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/app/zindrel" "$@"
fi
frames=600
echo "no display: running headless"
"$build_dir/app/zindrel" --headless --frames "$frames" "$@"  # a failure says why and ends here
played="the studio logo, then the main menu"
[ $# -eq 0 ] || played="with $*"
echo "played $frames frames headless ($((frames / 60)) s of the game): $played"
