#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs, only those missing.
# Sourced by scripts/play and scripts/test.
set -euo pipefail

TOUCHLINE_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libbullet-dev libpugixml-dev zlib1g-dev libpng-dev libcurl4-openssl-dev libstb-dev
  libssl-dev nlohmann-json3-dev
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  fonts-dejavu-core fonts-droid-fallback
  python3
)
# The local cloud test servers (scripts/cloud-servers) run on Node.js: Debian's, unless one is
# already on the machine.
if ! command -v node >/dev/null 2>&1; then
  TOUCHLINE_PACKAGES+=(nodejs npm)
fi

touchline_install_deps() {
  local missing=()
  for p in "${TOUCHLINE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
