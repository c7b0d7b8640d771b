#!/usr/bin/env bash
# Builds the C libraries of the browser build once, from Debian's own sources, into
# $WEB_CACHE/sysroot: SDL2, ogg, vorbis, freetype, SDL2_ttf and SDL2_mixer (WAV only: the
# game decodes its music itself). A library already installed there is not built again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
jobs=${JOBS:-4}
src=$WEB_CACHE/src
mkdir -p "$src" "$WEB_SYSROOT" "$WEB_CACHE/build"

fetch() {  # Debian source package name, unpacked folder prefix
  if ! ls -d "$src/$2"-*/ > /dev/null 2>&1; then
    "$here/../tools/deb_src.sh"
    (cd "$src" && apt-get source -qq "$1")
  fi
  ls -d "$src/$2"-*/ | head -n 1
}

build() {  # name, marker file under the sysroot, Debian source, folder prefix, cmake flags...
  local name=$1 marker=$2 deb=$3 prefix=$4
  shift 4
  if [ -e "$WEB_SYSROOT/$marker" ]; then return; fi
  echo "web libraries: building $name"
  local dir
  dir=$(fetch "$deb" "$prefix")
  rm -rf "$WEB_CACHE/build/$name"
  emcmake cmake -S "$dir" -B "$WEB_CACHE/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_SYSROOT" -DCMAKE_PREFIX_PATH="$WEB_SYSROOT" \
    -DCMAKE_FIND_ROOT_PATH="$WEB_SYSROOT" -DBUILD_SHARED_LIBS=OFF "$@" > "$WEB_CACHE/build/$name.log" 2>&1 ||
    { tail -n 30 "$WEB_CACHE/build/$name.log"; exit 1; }
  cmake --build "$WEB_CACHE/build/$name" -j "$jobs" >> "$WEB_CACHE/build/$name.log" 2>&1 &&
    cmake --install "$WEB_CACHE/build/$name" >> "$WEB_CACHE/build/$name.log" 2>&1 ||
    { tail -n 30 "$WEB_CACHE/build/$name.log"; exit 1; }
}

build sdl2 lib/libSDL2.a libsdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
# The type-size probe cannot read a wasm object's sizes, so they are given.
sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done
build ogg lib/libogg.a libogg libogg -DINSTALL_DOCS=OFF "${sizes[@]}"
build vorbis lib/libvorbisfile.a libvorbis libvorbis
build freetype lib/libfreetype.a freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf lib/libSDL2_ttf.a libsdl2-ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$WEB_SYSROOT/lib/cmake/SDL2"
build sdl2_mixer lib/libSDL2_mixer.a libsdl2-mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$WEB_SYSROOT/lib/cmake/SDL2"
# Header-only libraries come from the Debian packages the desktop build uses; only they are
# shown to the compiler, not the whole of the host's include folder.
ln -sfn /usr/include/glm "$WEB_SYSROOT/include/glm"
ln -sfn /usr/include/stb "$WEB_SYSROOT/include/stb"
echo "web libraries: ready in $WEB_SYSROOT"
