#!/usr/bin/env bash
# Lays out the page in SITE (beside the game's backgammon.js and .wasm that
# the build put there): the shell, its manifest, icons and service worker,
# and the assets of a native build tree ASSETS (its res/ and fonts/) as
# packs: one of everything every screen needs, and one per picture set, of
# which a device fetches only the one its screen chooses.
#   web/pack.sh ASSETS SITE
set -euo pipefail
assets=$1
site=$2
web=$(cd "$(dirname "$0")" && pwd)
packager=${EMSCRIPTEN_ROOT:-/usr/share/emscripten}/tools/file_packager.py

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

shared=()
for entry in "$assets"/res/*; do
  case $(basename "$entry") in
    1x | 2x | 3x | 4x) ;;
    *) shared+=("$entry@/res/$(basename "$entry")") ;;
  esac
done
pack core "${shared[@]}" "$assets/fonts@/fonts"
for set in 1x 2x 3x 4x; do
  pack "pictures-$set" "$assets/res/$set@/res/$set"
done

cp "$web/index.html" "$web/loader.js" "$web/manifest.webmanifest" "$site/"
for size in 256 512; do
  icon=$assets/icons/hicolor/${size}x$size/apps/backgammon.png
  [ -f "$icon" ] && cp "$icon" "$site/icon-$size.png"
done

# The service worker's cache is named after this build's files, so a new
# build replaces the cached one on the next visit.
version=$(cd "$site" && cat backgammon.js backgammon.wasm index.html loader.js \
            manifest.webmanifest core.js pictures-*.js | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" "$web/sw.js" >"$site/sw.js"
echo "pack: page in $site (version $version)"
