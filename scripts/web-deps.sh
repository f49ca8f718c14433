#!/usr/bin/env bash
# Installs the browser build's toolchain (Emscripten and the headless browser
# of its tests, from Debian) and builds every library the game links as a
# static WebAssembly library from Debian's source packages, into a prefix
# outside the source tree:
#
#   scripts/web-deps.sh            prefix ${BG_WEB_PREFIX:-~/.cache/backgammon-web}
#
# Each library is built once; a later run finds its stamp and skips it, so a
# run with the prefix in place takes seconds and an interrupted run goes on
# where it stopped. Nothing here lets Emscripten fetch anything ("ports"): the
# libraries are linked by the paths of their archives.
set -euo pipefail

prefix=${BG_WEB_PREFIX:-$HOME/.cache/backgammon-web}
jobs=${BG_WEB_JOBS:-4}
work=$prefix/work
stamps=$prefix/stamps
log_dir=$prefix/logs
# Emscripten's JavaScript optimiser finds Debian's acorn there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

root=$(cd "$(dirname "$0")/.." && pwd)

# --- sources -----------------------------------------------------------------

# The machine's own Debian archives as deb-src lines: the one-line lists and
# the deb822 .sources files of /etc/apt, keeping the entries of Debian's
# archive (signed by its keyring, or served from a .../debian or
# .../debian-security path).
derive_source_list() {
  local out=$1
  : >"$out"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file" |
      grep -E 'debian-archive-keyring|/debian(-security)?/?[[:space:]]' >>"$out" || true
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no" &&
            (signed ~ /debian-archive-keyring/ || uris ~ /\/debian(-security)?\/?( |$)/)) {
          n = split(uris, u, " "); m = split(suites, s, " ")
          opt = signed != "" ? "[signed-by=" signed "] " : ""
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
            print "deb-src " opt u[i] " " s[j] " " components
        }
        types = uris = suites = components = signed = enabled = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key)
        value = $0; sub(/^[^:]*:[[:space:]]*/, "", value)
        if (key == "types") types = value
        else if (key == "uris") uris = value
        else if (key == "suites") suites = value
        else if (key == "components") components = value
        else if (key == "signed-by") signed = value
        else if (key == "enabled") enabled = tolower(value)
      }
      END { flush() }' "$file" >>"$out"
  done
  if [ ! -s "$out" ]; then
    echo "web-deps: no Debian archive found in /etc/apt to take source packages from" >&2
    exit 1
  fi
}

# apt with a private source list and state, so the machine's own apt is
# left as it was.
APT=()
prepare_apt() {
  local apt_dir=$prefix/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  APT=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list"
       -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$apt_dir/lists"
       -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
  derive_source_list "$apt_dir/sources.list"
  if [ ! -f "$apt_dir/updated" ]; then
    "${APT[@]}" update >"$log_dir/apt-update.log" 2>&1 ||
      { cat "$log_dir/apt-update.log" >&2; exit 1; }
    touch "$apt_dir/updated"
  fi
}

# Unpacks Debian's source package $1 (its patches applied) into the work
# folder once; prints the unpacked folder.
source_dir() {
  local package=$1 dir
  dir=$(find "$work" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -n 1)
  if [ -z "$dir" ]; then
    [ ${#APT[@]} -gt 0 ] || prepare_apt
    (cd "$work" && "${APT[@]}" source "$package") >"$log_dir/source-$package.log" 2>&1 ||
      { cat "$log_dir/source-$package.log" >&2; exit 1; }
    dir=$(find "$work" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -n 1)
  fi
  [ -n "$dir" ] || { echo "web-deps: source of $package not unpacked" >&2; exit 1; }
  echo "$dir"
}

# --- building ------------------------------------------------------------------

CFLAGS_WASM="-O2"

cmake_build() {
  local src=$1 build=$2
  shift 2
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$CFLAGS_WASM" -DCMAKE_CXX_FLAGS="$CFLAGS_WASM" "$@"
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build"
}

# A pkg-config file of one archive. The game's CMake links what pkg-config
# names by the archive's full path, so emcc never sees an -l name, some of
# which it would turn into downloads of its own ports (-lSDL2_mixer).
write_pc() {
  local name=$1 version=$2 cflags=$3 archive=$4 requires=${5:-}
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
includedir=\${prefix}/include
libdir=\${prefix}/lib

Name: $name
Description: $name built for WebAssembly
Version: $version
Requires: $requires
Cflags: $cflags
Libs: -L\${libdir} -l$archive
EOF
}

# Compiles the C or C++ files given after the archive's name into one static
# archive in the prefix.
archive() {
  local name=$1 build=$2
  shift 2
  rm -rf "$build"
  mkdir -p "$build"
  local objects=() file object
  for file in "$@"; do
    object=$build/$(basename "${file%.*}").o
    case $file in
      *.c) emcc $CFLAGS_WASM "${INCLUDES[@]}" -c "$file" -o "$object" ;;
      *) em++ $CFLAGS_WASM -std=c++17 "${INCLUDES[@]}" -c "$file" -o "$object" ;;
    esac
    objects+=("$object")
  done
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "${objects[@]}"
}

version_of() {
  basename "$1" | sed -E 's/^[^-]*(-[^0-9][^-]*)*-//; s/[+~].*//'
}

build_zlib() {
  local src
  src=$(source_dir zlib)
  # Its CMake build fails on Debian's tarball; its own configure works.
  (cd "$src" && make distclean >/dev/null 2>&1 || true)
  (cd "$src" && CFLAGS="$CFLAGS_WASM" emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j"$jobs" libz.a && emmake make install)
  write_pc zlib "$(version_of "$src")" "-I\${includedir}" z
}

build_sdl2() {
  local src
  src=$(source_dir libsdl2)
  cmake_build "$src" "$work/build-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON
  write_pc sdl2 "$(version_of "$src")" "-I\${includedir}/SDL2" SDL2
}

build_freetype() {
  local src
  src=$(source_dir freetype)
  # Its own copy of zlib would clash with ours at link time.
  cmake_build "$src" "$work/build-freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  write_pc freetype2 "$(version_of "$src")" "-I\${includedir}/freetype2" \
    freetype zlib
}

build_harfbuzz() {
  local src
  src=$(source_dir harfbuzz)
  cmake_build "$src" "$work/build-harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  write_pc harfbuzz "$(version_of "$src")" "-I\${includedir}/harfbuzz" \
    harfbuzz freetype2
}

build_fribidi() {
  local src
  src=$(source_dir fribidi)
  # Its config.sub knows no *-emscripten host; the library alone is built
  # (its table generators would have to run on this machine).
  (cd "$src" && make distclean >/dev/null 2>&1 || true)
  (cd "$src" && CFLAGS="$CFLAGS_WASM" emconfigure ./configure --host=wasm32-unknown-linux \
     --prefix="$prefix" --enable-static --disable-shared --disable-docs &&
     emmake make -C lib -j"$jobs" && emmake make -C lib install)
  write_pc fribidi "$(version_of "$src")" "-I\${includedir}/fribidi" fribidi
}

build_sdl2_ttf() {
  local src
  src=$(source_dir libsdl2-ttf)
  cmake_build "$src" "$work/build-sdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a" \
    -Dharfbuzz_INCLUDE_DIR="$prefix/include/harfbuzz"
  write_pc SDL2_ttf "$(version_of "$src")" "-I\${includedir}/SDL2" SDL2_ttf \
    "sdl2 harfbuzz freetype2"
}

build_libwebp() {
  local src
  src=$(source_dir libwebp)
  # The libraries alone: the page decodes its pictures, the tools that make
  # them run on this machine (Debian's webp package).
  cmake_build "$src" "$work/build-libwebp" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF \
    -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF
  write_pc libwebpdecoder "$(version_of "$src")" "-I\${includedir}" webpdecoder
}

build_sdl2_image() {
  local src
  src=$(source_dir libsdl2-image)
  # Its own stb loaders read the PNG pictures and the JPEG boards; libwebp
  # the page's WebP pictures.
  cmake_build "$src" "$work/build-sdl2-image" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_WEBP=ON -Dwebp_LIBRARY="$prefix/lib/libwebpdecoder.a" \
    -Dwebp_INCLUDE_PATH="$prefix/include" \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
  write_pc SDL2_image "$(version_of "$src")" "-I\${includedir}/SDL2" \
    SDL2_image "sdl2 libwebpdecoder"
}

build_sdl2_mixer() {
  local src
  src=$(source_dir libsdl2-mixer)
  # Its own stb_vorbis and dr_mp3 play the sounds and the music.
  cmake_build "$src" "$work/build-sdl2-mixer" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
  write_pc SDL2_mixer "$(version_of "$src")" "-I\${includedir}/SDL2" \
    SDL2_mixer sdl2
}

build_fann() {
  local src
  src=$(source_dir libfann)
  # Its CMake makes shared libraries only; the floating-point build is one file.
  INCLUDES=(-I"$src/src/include")
  archive fann "$work/build-fann" "$src/src/floatfann.c"
  mkdir -p "$prefix/include/fann"
  cp "$src"/src/include/*.h "$prefix/include/fann/"
  write_pc fann "$(version_of "$src")" "-I\${includedir}/fann" fann
}

build_tinyxml2() {
  local src
  src=$(source_dir tinyxml2)
  INCLUDES=()
  archive tinyxml2 "$work/build-tinyxml2" "$src/tinyxml2.cpp"
  cp "$src/tinyxml2.h" "$prefix/include/"
  write_pc tinyxml2 "$(version_of "$src")" "-I\${includedir}" tinyxml2
}

build_tinyobjloader() {
  local src
  src=$(source_dir tinyobjloader)
  INCLUDES=()
  archive tinyobjloader "$work/build-tinyobjloader" "$src/tiny_obj_loader.cc"
  cp "$src/tiny_obj_loader.h" "$prefix/include/"
  write_pc tinyobjloader "$(version_of "$src")" "-I\${includedir}" \
    tinyobjloader
}

build_stb() {
  local src
  src=$(source_dir libstb)
  mkdir -p "$prefix/include/stb"
  cp "$src"/stb_*.h "$prefix/include/stb/"
  # The pictures' decoder and writer and the rectangle packer, as Debian's
  # library has them.
  cat >"$work/stb-impl.c" <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
#define STB_RECT_PACK_IMPLEMENTATION
#include "stb_rect_pack.h"
EOF
  INCLUDES=(-I"$prefix/include/stb")
  archive stb "$work/build-stb" "$work/stb-impl.c"
  write_pc stb "$(version_of "$src")" "-I\${includedir}/stb" stb
}

build_rapidjson() {
  local src
  src=$(source_dir rapidjson)
  rm -rf "$prefix/include/rapidjson"
  cp -r "$src/include/rapidjson" "$prefix/include/"
}

build_cli11() {
  local src
  src=$(source_dir cli11)
  # Headers and the CMake package the game finds it by.
  cmake_build "$src" "$work/build-cli11" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
    -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF
}

build_googletest() {
  local src
  src=$(source_dir googletest)
  cmake_build "$src" "$work/build-googletest" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON \
    -DINSTALL_GTEST=ON
}

# In the order they are built. A library whose recipe changes gets a new
# revision after its name (name:N, 1 when none): a prefix built with an
# older one builds that library again and keeps the rest.
LIBRARIES=(zlib sdl2 freetype harfbuzz fribidi sdl2_ttf libwebp sdl2_image:2 sdl2_mixer fann
           tinyxml2 tinyobjloader stb rapidjson cli11 googletest)

main() {
  "$root/scripts/install-deps.sh" --web
  mkdir -p "$work" "$stamps" "$log_dir" "$prefix/lib/pkgconfig" "$prefix/include"
  # Libraries built by another Emscripten are built again.
  local toolchain
  toolchain=$(emcc --version | head -n 1)
  if [ "$(cat "$stamps/toolchain" 2>/dev/null)" != "$toolchain" ]; then
    rm -f "$stamps"/*.done
    echo "$toolchain" >"$stamps/toolchain"
  fi
  export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
  local entry lib revision built started
  for entry in "${LIBRARIES[@]}"; do
    lib=${entry%%:*}
    revision=1
    [ "$lib" = "$entry" ] || revision=${entry#*:}
    # A stamp holds the revision it was built at (an empty one is from
    # before revisions: the first).
    if [ -f "$stamps/$lib.done" ]; then
      built=$(cat "$stamps/$lib.done")
      [ "${built:-1}" = "$revision" ] && continue
    fi
    started=$SECONDS
    echo "web-deps: building $lib"
    # In a subshell of its own, so that the first failing command stops it
    # (a function called as a condition would run on past it).
    set +e
    (set -e; "build_$lib") >"$log_dir/$lib.log" 2>&1
    local status=$?
    set -e
    if [ $status -ne 0 ]; then
      tail -n 40 "$log_dir/$lib.log" >&2
      echo "web-deps: $lib failed (whole log: $log_dir/$lib.log)" >&2
      exit 1
    fi
    echo "web-deps: $lib built in $((SECONDS - started)) s"
    echo "$revision" >"$stamps/$lib.done"
  done
  echo "web-deps: libraries ready in $prefix"
}

main "$@"
