#!/usr/bin/env bash
# Start-up and screen change figures, measured on this machine:
#   1. bg_screens_bench, RUNS times: process start to the splash's first
#      frame, the splash's hand-off to the menu, every screen replacement of
#      ROUNDS rounds through the menu to its first frame, and the peak and
#      current resident memory after each round; the median of each figure
#      over the runs, with its lowest and highest;
#   2. the desktop program itself offscreen, RUNS times: its logged first
#      frame and its peak memory over a splash and a menu (--frames 300).
# The load average is printed with every run, since other work on the
# machine skews every figure.
#
# Usage: scripts/measure-screens.sh [BUILD_DIR] [RUNS] [ROUNDS] [WxH]
# WxH is the frame of both programs (default 1280x720, the desktop window).
# BUILD_DIR (default build-perf) is a Release build:
#   cmake -S . -B build-perf -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-perf --target assets backgammon bg_screens_bench
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-perf}" && pwd)
runs=${2:-5}
rounds=${3:-2}
frame=${4:-1280x720}
bin=$build/bin
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$root/scripts/measure-common.sh"

echo "== screens, $runs runs of $rounds rounds ($frame offscreen)"
for i in $(seq "$runs"); do
    echo "-- run $i, load average $(load)"
    if ! "$bin/bg_screens_bench" "$frame" "$rounds" >"$work/run-$i.txt" 2>"$work/err-$i.txt"; then
        echo "run $i failed:"
        cat "$work/err-$i.txt"
        continue
    fi
    awk '$1 == "figure" { printf "%s %s; ", $2, $3 } END { print "" }' "$work/run-$i.txt"
done
echo "-- medians over the runs (lowest .. highest), load average now $(load)"
cat "$work"/run-*.txt 2>/dev/null | print_medians

echo "== the desktop program offscreen $frame, splash and menu (--frames 300)"
for i in $(seq "$runs"); do
    dir=$work/app-$i
    echo "-- run $i, load average $(load)"
    /usr/bin/time -f "peak resident memory %M kB, %e s wall" \
        "$bin/backgammon" --offscreen --frame "$frame" --data-dir "$dir" --frames 300 >/dev/null 2>"$work/time.txt"
    tail -1 "$work/time.txt"
    grep -h "first frame after" "$dir/backgammon.log"
done
