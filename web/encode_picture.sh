#!/usr/bin/env bash
# Re-encodes one PNG picture of the desktop's asset tree as WebP for the
# page, keeping its name (the game asks for it by that name, and SDL_image
# recognises a picture by its first bytes, not by its name):
#
#   web/encode_picture.sh PICTURE.png OUT.png
#
# Lossy at quality 85 with the colours' edges kept sharp (sharp_yuv) and the
# alpha lossless, so that outlines and shadows stay exactly where they are;
# lossless instead when that is no larger (soft glows, small flat icons).
set -euo pipefail
picture=$1
out=$2
quality=85

mkdir -p "$(dirname "$out")"
lossy=$out.lossy.tmp
lossless=$out.lossless.tmp
trap 'rm -f "$lossy" "$lossless"' EXIT
cwebp -quiet -q "$quality" -sharp_yuv -alpha_q 100 "$picture" -o "$lossy"
cwebp -quiet -lossless "$picture" -o "$lossless"
if [ "$(stat -c %s "$lossless")" -le "$(stat -c %s "$lossy")" ]; then
  mv "$lossless" "$out"
else
  mv "$lossy" "$out"
fi
