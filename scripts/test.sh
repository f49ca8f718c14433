#!/usr/bin/env bash
# Sets everything up and runs the whole test suite (unit, e2e and slow tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" ${BG_CMAKE_OPTIONS:-}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
