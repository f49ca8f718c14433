#!/usr/bin/env bash
# Guided walk: pictures of every screen and popup of the game, for looking at
# their layouts. The game first starts on its own, offscreen, on a fresh data
# folder (its first frames: the splash, then the menu); then the walk program
# opens every screen and popup in turn on another fresh data folder. Both run
# in English, Turkish and Arabic on three frames: 1024x768 and 960x720 (4:3,
# two art buckets) and 2340x1080 (19.5:9).
#
# Usage: scripts/guided-walk.sh [OUTPUT_DIR] [BUILD_DIR]
#   OUTPUT_DIR  default build/walk
#   BUILD_DIR   default build (configured and built here when it lacks the
#               programs)
# Pictures: OUTPUT_DIR/<screen>-<language>-<width>x<height>.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/walk}
build=${2:-$root/build}
game=$build/bin/backgammon
walk=$build/bin/shell_screenshots

if [[ ! -x $game || ! -x $walk ]]; then
  [[ -f $build/CMakeCache.txt ]] || cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --parallel "$(nproc)" --target backgammon shell_screenshots assets

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$out"
work=$(mktemp -d /tmp/guided-walk-XXXXXX)
trap 'rm -rf "$work"' EXIT

status=0
for frame in 1024x768 960x720 2340x1080; do
  for language in en tr ar; do
    name=$language-$frame
    # The game's own start: 60 frames show the splash, 240 the menu.
    for frames in 60 240; do
      data=$work/data-$name-$frames
      if ! "$game" --offscreen --data-dir "$data" --frame "$frame" --language "$language" \
          --frames "$frames" --screenshot "$out/start$frames-$name.png" > "$work/log" 2>&1; then
        echo "guided-walk: the game failed at $name ($frames frames):" >&2
        cat "$work/log" >&2
        status=1
      fi
    done
    if ! "$walk" "$out" "$frame" "$language" > "$work/log" 2>&1; then
      echo "guided-walk: the walk failed at $name:" >&2
      status=1
    fi
    grep '^walk:' "$work/log" || true
  done
done
echo "guided-walk: $(find "$out" -name '*.png' | wc -l) pictures in $out"
exit $status
