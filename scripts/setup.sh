#!/usr/bin/env bash
# Installs the Debian packages the project needs. Silent and quick when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev librecast-dev liblz4-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libstb-dev
  fonts-wqy-microhei fonts-noto-ui-core fonts-dejavu-core
  # Readable sanitizer reports: llvm-symbolizer names every frame (inlined ones too), libc6-dbg
  # those in glibc and its loader.
  llvm libc6-dbg
  # The fuzz preset: clang and its libFuzzer runtime.
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Run this as root, or install sudo, to install them." >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
