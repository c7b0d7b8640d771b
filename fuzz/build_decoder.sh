#!/usr/bin/env bash
# Builds libogg and libvorbis (vorbisfile with them) from Debian's own sources with clang,
# ASan, UBSan and the fuzzer's coverage, as static libraries the fuzz build links in place of
# the system's: a fault inside the decoder is then caught where it happens, not only when it
# reaches our code. Built once into $FUZZ_CACHE (default ~/.cache/quorvane-fuzz) and built
# again only when this script, the compiler or Debian's source versions change.
# Prints the install prefix.
#   fuzz/build_decoder.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${FUZZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane-fuzz}
jobs=${JOBS:-4}
prefix=$cache/decoder
# The undefined-behaviour checks are built recoverable only so that fuzz/ubsan.supp can pass
# over the few reports the libraries make on every good file (see there): any other report
# still stops the run, as in our code (halt_on_error in fuzz/run.sh).
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fsanitize-recover=undefined"
flags+=" -fsanitize=fuzzer-no-link"
mkdir -p "$cache/src" "$cache/build"

# The versions the build would use; apt-cache needs no deb-src entry for them.
version_of() { apt-cache policy "$1" | awk '/Candidate:/ { print $2 }'; }
key="$(sha1sum < "$0" | cut -c1-12) | $(clang --version | head -n 1) | $flags | libogg $(version_of libogg0) | libvorbis $(version_of libvorbis0a)"
# Two runs at once (FUZZ_JOBS, two checkouts) share the cache: one builds, the other waits.
exec 9> "$cache/lock"
flock 9
if [ -f "$prefix/key" ] && [ "$(cat "$prefix/key")" = "$key" ]; then
  echo "$prefix"
  exit 0
fi

fetch() {  # Debian source package; prints its unpacked folder
  local want=$1 version=$2
  local upstream=${version#*:}
  local dir=$cache/src/$want-${upstream%%-*}
  dir=${dir/+dfsg/}
  if [ ! -d "$dir" ]; then
    "$top/tools/deb_src.sh" >&2
    (cd "$cache/src" && apt-get source -qq "$want=$version" >&2)
  fi
  echo "$dir"
}

build() {  # name, source folder, cmake flags...
  local name=$1 dir=$2
  shift 2
  local b=$cache/build/$name
  echo "fuzz decoder: building $name under the sanitizers" >&2
  rm -rf "$b"
  CC=clang cmake -S "$dir" -B "$b" -DCMAKE_BUILD_TYPE= -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_TESTING=OFF "$@" > "$b.log" 2>&1 || { tail -n 30 "$b.log" >&2; exit 1; }
  { cmake --build "$b" -j "$jobs" && cmake --install "$b"; } >> "$b.log" 2>&1 ||
    { tail -n 30 "$b.log" >&2; exit 1; }
}

rm -rf "$prefix"
ogg=$(fetch libogg "$(version_of libogg0)")
vorbis=$(fetch libvorbis "$(version_of libvorbis0a)")
build ogg "$ogg" -DINSTALL_DOCS=OFF
# Our ogg, never the system's: named outright rather than left to the package search.
build vorbis "$vorbis" -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a" \
  -DCMAKE_PREFIX_PATH="$prefix"
echo "$key" > "$prefix/key"
echo "$prefix"
