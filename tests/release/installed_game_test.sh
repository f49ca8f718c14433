#!/usr/bin/env bash
# Installs a build into a temporary prefix, moves the installed tree to
# another folder (nothing may point back into the build or the first
# prefix) and runs the game and bgtool from there.
# Usage: installed_game_test.sh CMAKE BUILD_DIR BINDIR DATADIR SHAREDIR
set -euo pipefail
cmake=$1 build=$2 bindir=$3 datadir=$4 sharedir=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$work/first" > "$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install"; }
mv "$work/first" "$work/moved"
prefix=$work/moved

for file in "$bindir/backgammon" "$bindir/bgtool" "$bindir/bgtrain" \
            "$datadir/res/anns/ann-85863061.net" "$datadir/res/rooms.json" \
            "$datadir/res/2x/main_menu.plist" "$datadir/res/sounds/click1.mp3" \
            "$datadir/fonts/NotoSans-Regular.ttf" "$sharedir/applications/backgammon.desktop"; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$sharedir/icons/hicolor/${size}x${size}/apps/backgammon.png
  [ -s "$prefix/$icon" ] || fail "$icon is not installed"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$prefix/$icon" | tr -s ' ')
  [ "$dims" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
    fail "$icon is not ${size}x${size} (bytes:$dims)"
done
grep -qx "Exec=backgammon" "$prefix/$sharedir/applications/backgammon.desktop" ||
  fail "the desktop entry does not start backgammon"

"$prefix/$bindir/backgammon" --help | grep -q -- "--data-dir" || fail "backgammon --help"
"$prefix/$bindir/bgtool" --help | grep -q "^  best " || fail "bgtool --help"
"$prefix/$bindir/bgtool" --version | grep -q "^bgtool " || fail "bgtool --version"
"$prefix/$bindir/bgtrain" --version | grep -q "^bgtrain " || fail "bgtrain --version"

"$prefix/$bindir/backgammon" --offscreen --frame 640x360 --frames 30 --data-dir "$work/data" \
  --screenshot "$work/shot.png" > "$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the game"; }
grep -q "no asset tree" "$work/run.log" && { cat "$work/run.log"; fail "assets not found"; }
grep -qi "could not\|cannot\|failed\|missing\|not found" "$work/run.log" &&
  { cat "$work/run.log"; fail "the installed game reported a problem"; }
[ -s "$work/shot.png" ] || fail "no screenshot"
[ -s "$work/data/backgammon.log" ] || fail "no log in the data folder"

# The computer opponent plays from the installed network.
"$prefix/$bindir/bgtool" best 4HPwATDgc/ABMA 3 1 > "$work/best.log" 2>&1 ||
  { cat "$work/best.log"; fail "bgtool best with the installed network"; }
echo "installed into a prefix, moved, and run from $prefix"
