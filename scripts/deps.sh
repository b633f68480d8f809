#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, when any is missing.
# With --play also those the game uses only when played in a window (the tests bring stand-ins).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config lld
  clang libclang-rt-dev  # the fuzz targets: clang and its libFuzzer runtime
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev zlib1g-dev
  libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev libcli11-dev
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  xvfb xauth xdotool
  acl  # setfacl and getfacl: the tests of what a replaced file keeps
)
case "${1:-}" in
  "") ;;
  --play) packages+=(xdg-utils) ;;  # xdg-open, which opens the game's links in the browser
  *) echo "usage: scripts/deps.sh [--play]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
