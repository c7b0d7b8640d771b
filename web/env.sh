# Sourced by the web build's scripts. Debian's emscripten keeps a read-only, frozen cache of
# its system libraries; the build works on a writable copy of it and of its config, kept in
# the web cache folder with the libraries built there.
WEB_CACHE=${WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane-web}
export WEB_CACHE
export EM_CACHE=$WEB_CACHE/emcache
export EM_CONFIG=$WEB_CACHE/emscripten.config
export WEB_SYSROOT=$WEB_CACHE/sysroot
# The optimiser's JavaScript passes need Debian's node modules (acorn, terser).
export NODE_PATH=/usr/share/nodejs
mkdir -p "$WEB_CACHE"
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ]; then
  rm -rf "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
fi
if [ ! -f "$EM_CONFIG" ]; then
  sed -e 's/^FROZEN_CACHE = True/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten > "$EM_CONFIG"
  printf '\nCACHE = %s\n' "'$EM_CACHE'" >> "$EM_CONFIG"
fi
