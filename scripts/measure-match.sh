#!/usr/bin/env bash
# Performance figures of the match, measured on this machine:
#   1. frame time of the match at 1920x1080 offscreen while the computer
#      moves, against the same frames replayed in plain SDL (bg_match_frame_bench);
#   2. frames and CPU of an idle and of a thinking table in a window under
#      Xvfb (bg_idle_frames_bench);
#   3. the desktop program itself: peak memory offscreen and in a window, its
#      logged first frame, and CPU of a resumed match left alone in the window.
# Each measurement runs RUNS times (default 3); the load average is printed
# with them, since other work on the machine skews every figure.
#
# Usage: scripts/measure-match.sh [BUILD_DIR] [RUNS]
# BUILD_DIR (default build-perf) is a Release build:
#   cmake -S . -B build-perf -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-perf --target backgammon bg_match_frame_bench bg_idle_frames_bench
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-perf}" && pwd)
runs=${2:-3}
bin=$build/bin
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
. "$root/scripts/measure-common.sh"
start_work

peak_mb_of() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

echo "== match frames while the computer moves (1920x1080 offscreen)"
for i in $(seq "$runs"); do
    echo "-- run $i, load average $(load)"
    "$bin/bg_match_frame_bench"
done

start_display || exit 1
echo "== idle and thinking table in a window (Xvfb $DISPLAY)"
for i in $(seq "$runs"); do
    echo "-- run $i, load average $(load)"
    "$bin/bg_idle_frames_bench" 1280x720
done

echo "== the desktop program"
for i in $(seq "$runs"); do
    dir=$work/offscreen-$i
    echo "-- offscreen 1920x1080 demo, 3600 frames, run $i, load average $(load)"
    /usr/bin/time -f "peak resident memory %M kB, %e s wall" \
        "$bin/backgammon" --offscreen --frame 1920x1080 --data-dir "$dir" --demo --frames 3600 \
        >/dev/null 2>"$work/time.txt"
    tail -1 "$work/time.txt"
    grep -h "first frame after" "$dir/backgammon.log"
done

for i in $(seq "$runs"); do
    dir=$work/window-$i
    echo "-- window 1280x720 demo for 60 s, run $i, load average $(load)"
    "$bin/backgammon" --frame 1280x720 --data-dir "$dir" --demo >/dev/null 2>&1 &
    app_pid=$!
    sleep 60
    echo "peak resident memory $(peak_mb_of "$app_pid") MB"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=
    grep -h "first frame after" "$dir/backgammon.log"
done

# A match left open by a demo run is resumed by the next start: the splash
# hands over to it and the table waits for the player, in the state the
# match was saved in (printed: 0 the player moving, checkers pulsing; 2 or 3
# the player to roll).
for i in $(seq "$runs"); do
    dir=$work/resume-$i
    "$bin/backgammon" --offscreen --data-dir "$dir" --demo --frames 900 >/dev/null 2>&1
    echo "-- window 1280x720, resumed match left alone, run $i, load average $(load)"
    grep -h '"activeState"' "$dir/sg_dice_states.json"
    "$bin/backgammon" --frame 1280x720 --data-dir "$dir" >/dev/null 2>&1 &
    app_pid=$!
    sleep 15
    before=$(cpu_of "$app_pid")
    sleep 10
    after=$(cpu_of "$app_pid")
    awk -v a="$before" -v b="$after" \
        'BEGIN { printf "CPU over 10 s: %.2f s = %.1f %% of a core\n", b - a, (b - a) * 10 }'
    echo "peak resident memory $(peak_mb_of "$app_pid") MB"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=
    grep -h "first frame after" "$dir/backgammon.log" | tail -1
done
