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
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
