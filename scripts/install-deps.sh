#!/usr/bin/env bash
# Installs every Debian package Tanks needs to build, test and run.
# Idempotent: installs only what is missing, and refreshes the package lists
# only when something is missing. Works as root or, for a person, through sudo.
set -euo pipefail

packages=(
  # tool chain
  build-essential g++ cmake ninja-build pkg-config git clang-format
  # libraries of the game and its tools
  libsdl2-dev libsdl2-mixer-dev libimgui-dev libpugixml-dev libstb-dev
  libcli11-dev nlohmann-json3-dev
  # the menus' type face (the built-in pixel font is the fallback)
  fonts-dejavu-core
  # tests and benchmarks (Boost Graph and fuzzylite are peers there only)
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev libfuzzylite-dev
  # running the game without a person: a virtual display and screenshots
  xvfb xauth xdotool imagemagick libgl1-mesa-dri
  # installing and packaging: dpkg-shlibdeps, and checks of the desktop entry and metadata
  dpkg-dev desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
