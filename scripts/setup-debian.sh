#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tests and its tools need.
# Idempotent: when every package is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang-14 libclang-rt-14-dev lld-14
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  libgmp-dev rapidjson-dev libssl-dev openssl zlib1g-dev libzip-dev zip unzip python3
  libcurl4-openssl-dev libnotify-dev  # HTTPS requests; desktop notifications over D-Bus
  librecast-dev libfreetype-dev libharfbuzz-dev libstb-dev libglm-dev
  libbullet-dev libtinygltf-dev libtweeny-dev libegl-mesa0 ccache
  xvfb xauth
  fonts-quicksand fonts-noto-core fonts-noto-cjk  # UI texts: a rounded face, Noto for every script
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
