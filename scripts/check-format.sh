#!/usr/bin/env bash
# Checks that every C and C++ file of the repository is laid out as the
# project's .clang-format says. Formats nothing: lists each file that differs
# and exits 1 when there is one (clang-format -i FILE lays it out).
# Usage: scripts/check-format.sh [FILE...]   (default: every tracked source)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

format=${CLANG_FORMAT:-clang-format}
command -v "$format" > /dev/null || { echo "$format is not installed" >&2; exit 2; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.c' '*.cc' '*.cpp' '*.h' '*.hpp')
fi

differ=()
for file in "${files[@]}"; do
  if ! "$format" --style=file --dry-run --Werror "$file" > /dev/null 2>&1; then
    differ+=("$file")
  fi
done

if [ ${#differ[@]} -gt 0 ]; then
  printf '%s\n' "${differ[@]}"
  echo "${#differ[@]} of ${#files[@]} files differ from .clang-format" >&2
  exit 1
fi
echo "all ${#files[@]} files follow .clang-format"
