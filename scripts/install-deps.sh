#!/usr/bin/env bash
# Installs every Debian 12 package the game, its tools and its tests need.
# This is the one list of packages; the other scripts call it. With --web it
# also installs the browser build's toolchain and test browser.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev clang-format
  # libraries of the game
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfann-dev rapidjson-dev libfribidi-dev libharfbuzz-dev
  libtinyobjloader-dev libstb-dev libtinyxml2-dev libcli11-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # asset build: vector art, fonts, sound
  librsvg2-bin fonts-noto-core sox libsox-fmt-all lame vorbis-tools python3
)

# The browser build (scripts/web-deps.sh): Emscripten, its JavaScript
# optimiser's parser, the unpacker of source packages, and the browser of
# its tests.
WEB_PACKAGES=(emscripten node-acorn dpkg-dev xz-utils make chromium webp)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
  # The tests' driver comes from npm; a node that brought its own npm keeps it.
  command -v npm >/dev/null || PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
