#!/usr/bin/env bash
# Lays out the page in SITE (beside the game's backgammon.js and .wasm that
# the build put there): the shell, its manifest, icons and service worker,
# and the assets of a native build tree ASSETS (its res/ and fonts/) as
# packs: one of everything every screen needs, and one per picture set, of
# which a device fetches only the one its screen chooses. The PNG pictures
# travel as WebP (web/encode_picture.sh), encoded into PICTURES once and
# again only when the desktop's picture changes.
#   web/pack.sh ASSETS SITE PICTURES
set -euo pipefail
assets=$1
site=$2
pictures=$3
web=$(cd "$(dirname "$0")" && pwd)
packager=${EMSCRIPTEN_ROOT:-/usr/share/emscripten}/tools/file_packager.py
jobs=${BG_WEB_JOBS:-4}

if [ ! -d "$assets/res/1x" ] || [ ! -d "$assets/fonts" ]; then
  echo "pack: no built asset tree in $assets (build the desktop game there first)" >&2
  exit 1
fi
mkdir -p "$site"

# A pack is made again only when a file of it is newer than the pack.
pack() {
  local name=$1
  shift
  local sources=("$@") source newer=""
  if [ -f "$site/$name.data" ]; then
    for source in "${sources[@]}"; do
      newer=$(find "${source%@*}" -newer "$site/$name.data" -print -quit)
      [ -n "$newer" ] && break
    done
    [ -z "$newer" ] && return 0
  fi
  local preload=()
  for source in "${sources[@]}"; do preload+=(--preload "$source"); done
  python3 "$packager" "$site/$name.data" "${preload[@]}" --js-output="$site/$name.js" \
    --no-node >/dev/null
}

# The files under $1, less the picture sets, that also match the find tests
# after it.
files_of() {
  (cd "$1" && find . \( -path ./1x -o -path ./2x -o -path ./3x -o -path ./4x \) -prune -o \
     -type f ! -name '*.tmp' "${@:2}" -print)
}
# PICTURES mirrors res/ (each picture set, and the rest as core): each PNG
# encoded, every other file (the sheets' frame lists, the JPEG boards, the
# network, the sounds) copied; what the desktop no longer has is dropped.
mirror() {
  local from=$1 to=$2 file
  mkdir -p "$to"
  files_of "$to" | while read -r file; do
    [ -e "$from/$file" ] || rm -f "$to/$file"
  done
  files_of "$from" ! -name '*.png' | while read -r file; do
    [ "$to/$file" -nt "$from/$file" ] || { mkdir -p "$(dirname "$to/$file")"; cp "$from/$file" "$to/$file"; }
  done
  files_of "$from" -name '*.png' | while read -r file; do
    [ "$to/$file" -nt "$from/$file" ] || printf '%s\0%s\0' "$from/$file" "$to/$file"
  done | xargs -0 -r -n 2 -P "$jobs" bash "$web/encode_picture.sh"
}

mirror "$assets/res" "$pictures/core"
pack core "$pictures/core@/res" "$assets/fonts@/fonts"
for set in 1x 2x 3x 4x; do
  mirror "$assets/res/$set" "$pictures/$set"
  pack "pictures-$set" "$pictures/$set@/res/$set"
done

cp "$web/index.html" "$web/manifest.webmanifest" "$site/"
for size in 256 512; do
  icon=$assets/icons/hicolor/${size}x$size/apps/backgammon.png
  [ -f "$icon" ] && cp "$icon" "$site/icon-$size.png"
done

# The service worker's cache is named after this build's files, so a new
# build replaces the cached one on the next visit; the loader fills it too.
version=$( (cd "$site" && cat backgammon.js backgammon.wasm index.html manifest.webmanifest \
              core.js core.data pictures-*.js pictures-*.data; cat "$web/loader.js" "$web/sw.js") |
          sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" "$web/sw.js" >"$site/sw.js"
# The loader counts its bar against the files' own sizes: a server that
# compresses them in transit says only how many bytes it sends.
sizes=""
for file in backgammon.wasm core.data pictures-1x.data pictures-2x.data pictures-3x.data \
            pictures-4x.data; do
  sizes+="\"$file\": $(stat -c %s "$site/$file"), "
done
sed "s/@VERSION@/$version/; s|/\*@SIZES@\*/|${sizes%, }|" "$web/loader.js" >"$site/loader.js"

# Compressed copies for servers that send them as they are (gzip_static and
# the like): the module, the scripts, the shell and the packs (a picture
# set's by a few per cent only, its sheets' frame lists).
for file in "$site"/*.wasm "$site"/*.js "$site"/*.data "$site"/*.html "$site"/*.webmanifest; do
  [ "$file.gz" -nt "$file" ] || gzip -9 -n -k -f "$file"
done
echo "pack: page in $site (version $version)"
