#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests), and starts it: in a window when
# there is a display, otherwise a short headless run. A run that ends up headless (no display, or
# one the game cannot open) ends with a line saying what it played. Extra arguments go to zindrel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --play
scripts/build.sh --target zindrel
build_dir="${BUILD_DIR:-build}"

# The frames a headless run plays: 600, or the --frames the arguments give.
frames=600
frames_option=(--frames "$frames")
previous=
for arg in "$@"; do
  if [[ $previous == --frames ]]; then
    frames="$arg" frames_option=()
  elif [[ $arg == --frames=* ]]; then
    frames="${arg#--frames=}" frames_option=()
  fi
  previous="$arg"
done
played() {
  local what="the studio logo, then the main menu"
  [ $# -eq 0 ] || what="with $*"
  echo "played $frames frames headless ($((10#${frames#+} / 60)) s of the game): $what"
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A display the game cannot open makes it play headless, which its first line on stderr says.
  said="$(mktemp)"
  trap 'rm -f "$said"' EXIT
  status=0
  { "$build_dir/app/zindrel" "$@" 2>&1 >&3 3>&- | tee "$said" >&2; } 3>&1 || status=$?
  if [ "$status" -eq 0 ] && grep -q "^\[warning\] cannot open a window: .*; running headless$" "$said"
  then
    played "$@"
  fi
  exit "$status"
fi
echo "no display: running headless"
"$build_dir/app/zindrel" --headless "${frames_option[@]}" "$@"
played "$@"  # a failure says why and ends the script before this
