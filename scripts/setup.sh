#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libjpeg-dev libpng-dev zlib1g-dev libogg-dev libvorbis-dev
  libgl-dev libgl1-mesa-dri libegl1 libegl-mesa0 libx11-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-bebas-neue
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils xfonts-base python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# PUGNARA_WERROR=ON (as CI sets it) makes every warning an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUGNARA_WERROR="${PUGNARA_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
