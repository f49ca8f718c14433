#!/usr/bin/env bash
# Soak: whole matches back to back (--demo --matches N), headless, in an
# optimised build with AddressSanitizer and UndefinedBehaviorSanitizer.
# The game runs with --headless: every scene, action, draw list and render
# queue works as on screen, only SDL's rasterising of the pixels is left
# out; and with --fast-demo, at the fastest animation speed the settings
# offer; and with --draw-every 3, building the picture of every third frame:
# the game's clock, actions and saves still run in frames of 1/60 s, and
# every scene is still drawn twenty times a second of its clock, while a
# match takes a third of the time. Samples the game's peak memory (VmHWM)
# as the matches finish, and at the end prints the peak after 10 matches,
# the peak at the end, the growth between them, the pace and every
# sanitizer report.
#
# Usage: scripts/soak.sh [BUILD_DIR] [MATCHES] [WORK_DIR]
#   BUILD_DIR  a sanitized build (default build-soak, RelWithDebInfo with
#              the sanitizers; configured and built here when it has no
#              game yet); a plain build measures memory alone
#   MATCHES    default 200
#   WORK_DIR   default a new temporary folder
# Environment: SOAK_JOBS (build jobs, default 6), SOAK_DRAW=1 to rasterise
# every frame after all (--offscreen), at a far slower pace; SOAK_DRAW_EVERY
# (default 3; 1 builds every frame's picture); SOAK_QUARANTINE_MB, the
# AddressSanitizer's quarantine of freed memory (default its own, 256 MB):
# the quarantine fills over the first matches and its filling shows as
# growth, so a small one (16) measures the game's own growth from an earlier
# match on, at a shorter reach for use-after-free.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-soak}
matches=${2:-200}
work=${3:-$(mktemp -d /tmp/soak-XXXXXX)}
game=$build/bin/backgammon
display=--headless
[[ ${SOAK_DRAW:-0} == 1 ]] && display=--offscreen

if [[ ! -x $game ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DBG_SANITIZE=ON -DBG_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" --parallel "${SOAK_JOBS:-6}" --target backgammon assets bg_sounds
fi
if ! grep -q '^BG_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  # Memory figures without the sanitizers' own overhead, at several times
  # the pace; no sanitizer can report.
  echo "soak: $build is not sanitized: memory only"
fi

mkdir -p "$work/data"
samples=$work/memory.csv
echo "seconds,matches_started,vm_hwm_kb,vm_rss_kb" > "$samples"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=0:log_path=$work/asan"
[[ -n ${SOAK_QUARANTINE_MB:-} ]] && ASAN_OPTIONS+=":quarantine_size_mb=$SOAK_QUARANTINE_MB"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=0:log_path=$work/ubsan"
"$game" "$display" --data-dir "$work/data" --frame 320x180 --ads off \
  --fast-demo --matches "$matches" --frames 16000000 --draw-every "${SOAK_DRAW_EVERY:-3}" > "$work/game.out" 2>&1 &
pid=$!
started=$SECONDS

# A match counts as started at its "THIS IS FRESH GAME" line; the peak after
# 10 matches is the one sampled before the 11th starts.
while kill -0 "$pid" 2>/dev/null; do
  status=/proc/$pid/status
  hwm=$(awk '/^VmHWM/ {print $2}' "$status" 2>/dev/null || true)
  rss=$(awk '/^VmRSS/ {print $2}' "$status" 2>/dev/null || true)
  count=$(grep -c 'THIS IS FRESH GAME' "$work/data/backgammon.log" 2>/dev/null || true)
  [[ -n $hwm ]] && echo "$((SECONDS - started)),${count:-0},$hwm,$rss" >> "$samples"
  sleep 5
done
wait "$pid" && code=0 || code=$?

peak_at() {  # the highest peak sampled while at most $1 matches had started
  awk -F, -v n="$1" 'NR > 1 && $2 <= n && $3 > p {p = $3} END {print p + 0}' "$samples"
}
peak10=$(peak_at 10)
peak_end=$(awk -F, 'NR > 1 && $3 > p {p = $3} END {print p + 0}' "$samples")
reached=$(awk -F, 'END {print $2}' "$samples")
seconds=$((SECONDS - started))
echo "matches started: $reached of $matches; game exit status: $code"
awk -v n="$reached" -v s="$seconds" \
  'BEGIN {printf "wall time: %d s (%.1f matches an hour)\n", s, (s > 0 ? n * 3600 / s : 0)}'
echo "peak memory after 10 matches: ${peak10} kB"
echo "peak memory at the end: ${peak_end} kB"
if [[ $peak10 -gt 0 ]]; then
  awk -v a="$peak10" -v b="$peak_end" 'BEGIN {printf "growth: %.2f %%\n", (b - a) * 100 / a}'
fi
reports=$(cat "$work"/asan.* "$work"/ubsan.* 2>/dev/null || true)
runtime_errors=$(grep -c 'runtime error' "$work/game.out" || true)
if [[ -z $reports && $runtime_errors -eq 0 ]]; then
  echo "sanitizer reports: none"
else
  echo "sanitizer reports:"
  printf '%s\n' "$reports" | head -60
  grep -m 20 'runtime error' "$work/game.out" || true
fi
echo "(samples in $samples)"
[[ $code -eq 0 && -z $reports && $runtime_errors -eq 0 ]]
