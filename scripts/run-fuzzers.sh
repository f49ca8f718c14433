#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
build=$1
seconds=${2:-20}
list="$build/fuzz-targets.txt"
[ -f "$list" ] || { echo "no fuzz targets"; exit 0; }
# The targets save documents as the game does, each save flushed to disk;
# in a memory-backed folder they run many times faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Nested far deeper than any stack allows: a reader that recurses per level
# crashes on it at once.
deep_nesting=200000
failed=0
while IFS='|' read -r name corpus max_len seed; do
  [ -n "$name" ] || continue
  work=$(mktemp -d)
  [ -n "$corpus" ] && [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  if [ "$seed" = "deep" ]; then
    head -c "$deep_nesting" /dev/zero | tr '\0' '[' > "$work/deep-arrays.json"
    { head -c "$((deep_nesting / 5))" /dev/zero | sed 's/\x0/{"a":/g'; } > "$work/deep-objects.json"
  fi
  echo "-- fuzzing $name for ${seconds}s (inputs up to ${max_len:-65536} bytes)"
  if ! "$build/bin/$name" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -max_len="${max_len:-65536}" "$work" > "$work.log" 2>&1; then
    echo "FAILED: $name"; tail -n 40 "$work.log"; failed=1
  fi
  rm -rf "$work" "$work.log"
done < "$list"
exit $failed
