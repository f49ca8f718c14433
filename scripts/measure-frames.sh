#!/usr/bin/env bash
# What frames cost, one row of figures per command, measured on this machine:
#   menu      CPU of the menu left alone, the desktop program in a 1280x720
#             window under Xvfb (30 s, from /proc, after the splash)
#   idle      CPU and frames of a match waiting for the player's roll and of
#             the player thinking with the checkers pulsing, 1280x720 window
#             (bg_idle_frames_bench, 10 s each)
#   demo      CPU of a demo match, the desktop program in a 1280x720 window
#             (30 s, after the splash)
#   frames    a match frame while the computer moves (one checker moving),
#             offscreen at 1280x720, 1920x1080, 2560x1440 and 3840x2160: the
#             engine's frame as the game draws it, the same picture drawn
#             whole, and a plain SDL program redrawing it whole
#             (bg_match_frame_bench); the 4K frame over the 1080p frame
#   start     process start to the first frame of the desktop program,
#             offscreen 1280x720 (its own log line)
#   all       every row above
# Each measurement runs RUNS times (default 5), one build after the other in
# every round, so that two builds (before and after a change) see the same
# load on the machine; the load average is printed with every run. At the
# end: the median of every figure for each build, with its lowest and
# highest value.
#
# Usage: scripts/measure-frames.sh ROW [RUNS] [BUILD_DIR...]
# A BUILD_DIR (default build-perf) is a Release build:
#   cmake -S . -B build-perf -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-perf --target assets backgammon bg_match_frame_bench \
#       bg_idle_frames_bench
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
row=${1:?usage: scripts/measure-frames.sh ROW [RUNS] [BUILD_DIR...]}
runs=${2:-5}
shift $(($# < 2 ? $# : 2))
builds=()
for dir in "${@:-$root/build-perf}"; do builds+=("$(cd "$dir" && pwd)"); done
frames=${FRAMES:-300}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
. "$root/scripts/measure-common.sh"
start_work

# The desktop program in a 1280x720 window, CPU over 30 s after 8 s of
# start-up; prints "figure NAME VALUE".
window_cpu() {
    local build=$1 name=$2
    shift 2
    "$build/bin/backgammon" --frame 1280x720 --data-dir "$work/data-$RANDOM$RANDOM" "$@" \
        >/dev/null 2>&1 &
    app_pid=$!
    sleep 8
    local before after
    before=$(cpu_of "$app_pid")
    sleep 30
    after=$(cpu_of "$app_pid")
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null
    app_pid=
    awk -v a="$before" -v b="$after" -v n="$name" \
        'BEGIN { printf "figure %s_cpu_percent %.2f\n", n, (b - a) / 30 * 100 }'
}

measure_menu() { window_cpu "$1" menu; }
measure_demo() { window_cpu "$1" demo --demo; }

measure_idle() {
    "$1/bin/bg_idle_frames_bench" 1280x720
}

measure_frames() {
    local size out
    for size in 1280x720 1920x1080 2560x1440 3840x2160; do
        out=$("$1/bin/bg_match_frame_bench" "$size" "$frames") || { echo "$out"; return 1; }
        echo "$out" | awk -v s="$size" '$1 == "figure" { print "figure " s "_" $2, $3 }'
    done
}

measure_start() {
    local dir=$work/start-$RANDOM$RANDOM
    "$1/bin/backgammon" --offscreen --frame 1280x720 --data-dir "$dir" --frames 60 \
        >/dev/null 2>&1
    sed -n 's/.*first frame after \([0-9.]*\) ms.*/figure first_frame_ms \1/p' \
        "$dir/backgammon.log" | tail -1
}

case $row in
all) rows=(menu idle demo frames start) ;;
menu | idle | demo | frames | start) rows=("$row") ;;
*)
    echo "unknown row $row (menu, idle, demo, frames, start or all)" >&2
    exit 2
    ;;
esac

# One display for every window, started here: the measurements run in
# pipelines, whose subshells could not hand a display they started back for
# the clean-up.
case " ${rows[*]} " in
*" menu "* | *" idle "* | *" demo "*) start_display || exit 1 ;;
esac

for r in "${rows[@]}"; do
    for i in $(seq "$runs"); do
        for b in "${!builds[@]}"; do
            echo "-- $r, run $i, build ${builds[$b]}, load average $(load)"
            "measure_$r" "${builds[$b]}" 2>&1 | tee -a "$work/figures-$b.txt" | grep '^figure'
        done
    done
done

for b in "${!builds[@]}"; do
    echo "== ${builds[$b]}: medians over $runs runs (lowest .. highest), load average now $(load)"
    print_medians <"$work/figures-$b.txt" | tee "$work/medians-$b.txt"
    awk '{ median[$1] = $2 }
        END {
            split("whole_frame_ms frame_ms", kinds)
            for (k = 1; k <= 2; ++k) {
                big = "3840x2160_" kinds[k]; full = "1920x1080_" kinds[k]
                if ((big in median) && median[full] > 0)
                    printf "%-40s %9.3f\n", "4K/1080p " kinds[k], median[big] / median[full]
            }
        }' "$work/medians-$b.txt"
done
