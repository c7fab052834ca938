#!/usr/bin/env bash
# Installs what the build needs (Debian packages, only those missing), then configures
# and builds the given preset (default: dev; also release, asan, tsan, fuzz).
set -euo pipefail

preset="${1:-dev}"
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libhwy-dev
  fonts-dejavu-core fonts-liberation2 fonts-dancingscript
  dbus-daemon
  appstream desktop-file-utils
)
case "$preset" in
  # GCC's sanitizer runtimes; g++ pulls them in already, named here to say what asan uses.
  asan) packages+=(libasan8 libubsan1 liblsan0) ;;
  # GCC's ThreadSanitizer runtime, for the players engine's threaded tests.
  tsan) packages+=(libtsan2) ;;
  # The fuzz targets build with clang and link libFuzzer and its sanitizer runtimes.
  fuzz) packages=(clang libclang-rt-14-dev cmake ninja-build libhwy-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

cmake --preset "$preset"
cmake --build --preset "$preset"
