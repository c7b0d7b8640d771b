#!/usr/bin/env bash
# Installs the game from build folder $1 into a scratch prefix, checks the files a desktop
# expects, moves the prefix elsewhere and starts the game from there as a player would (and
# the checkout's build too): the saves land in the folder chosen for each, and nowhere else.
# Then builds the Debian package and has the distribution's checks pass it with neither an
# error nor a warning.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/qv-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The sanitizer build's game must not fail on Mesa's leaks; the plain build ignores this.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --component game --prefix "$work/usr" >/dev/null
cd "$work/usr"
id=invalid.quorvane.quorvane
for f in games/quorvane share/quorvane/data2.zolb share/quorvane/img/System/WindowIcon.png \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/64x64/apps/quorvane.png share/man/man6/quorvane.6.gz \
         share/doc/quorvane/copyright share/doc/quorvane/changelog.gz; do
  [ -f "$f" ] || fail "$f is not installed"
done
[ "$(ls games)" = quorvane ] || fail "games/ holds more than the game: $(ls games)"
[ ! -e bin ] || fail "bin/ is installed: $(ls bin)"
desktop-file-validate share/applications/$id.desktop || fail "desktop entry"
# Only infos pass: errors and warnings fail, and the output says why.
clean_of_errors_and_warnings() {
  local what=$1 out=$2
  ! grep -E '^(E|W): ' "$out" >/dev/null || fail "$what: $(cat "$out")"
}
appstreamcli validate --no-net --explain share/metainfo/$id.metainfo.xml >"$work/appstream.txt" 2>&1 ||
  fail "metainfo: $(cat "$work/appstream.txt")"
clean_of_errors_and_warnings "metainfo" "$work/appstream.txt"

# Starts $1 from folder $2 with the environment that follows; waits until the game has made
# its Save/ folder in $3, then asks it to quit as a window manager would (SIGTERM ends SDL's
# loop) and checks it ended well without a complaint, found all its data and wrote its files
# there.
start_and_quit() {
  local exe=$1 cwd=$2 saves=$3
  shift 3
  mkdir -p "$cwd"
  (cd "$cwd" && exec env "$@" "$exe") 2>"$work/stderr" &
  local pid=$! i
  for i in $(seq 600); do
    [ -d "$saves/Save" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM $pid 2>/dev/null || true
  wait $pid || fail "$exe exited with $? ($(cat "$work/stderr"))"
  [ ! -s "$work/stderr" ] || fail "$exe complained: $(cat "$work/stderr")"
  [ "$(stat -c %s "$saves/Save/System.zolb")" = 6617 ] || fail "no settings in $saves"
  [ -d "$saves/Replay" ] || fail "no replay folder in $saves"
  # The default bindings need no file: one appears only once the player changes a binding.
  [ ! -e "$saves/Save/Key.zolb" ] || fail "a first start wrote the unchanged key bindings in $saves"
}

# Moved after installing, the game still finds its data beside its bin/.
cd "$work"
mv usr moved
find moved | sort >before.txt
start_and_quit "$work/moved/games/quorvane" "$work/cwd" "$work/home/.local/share/quorvane" \
  -u XDG_DATA_HOME -u QUORVANE_SAVE_DIR HOME="$work/home"
start_and_quit "$work/moved/games/quorvane" "$work/cwd" "$work/xdg/quorvane" \
  -u QUORVANE_SAVE_DIR HOME="$work/home" XDG_DATA_HOME="$work/xdg"
start_and_quit "$work/moved/games/quorvane" "$work/cwd" "$work/override" \
  HOME="$work/home" XDG_DATA_HOME="$work/xdg" QUORVANE_SAVE_DIR="$work/override"
[ -z "$(ls -A cwd)" ] || fail "the installed game wrote into its working directory: $(ls -A cwd)"
find moved | sort >after.txt
cmp -s before.txt after.txt || fail "the game wrote into its prefix: $(diff before.txt after.txt)"

# The checkout's build keeps today's place: the working directory.
start_and_quit "$build/quorvane" "$work/checkout" "$work/checkout" \
  -u XDG_DATA_HOME -u QUORVANE_SAVE_DIR HOME="$work/home2"
[ ! -e "$work/home2" ] || fail "the checkout's build wrote into the player's data folder"

# The package as `make package` makes it, and lintian on it (root is what CI runs as).
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.txt" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.txt")"
deb=$(ls "$work"/package/quorvane_*.deb)
lintian "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"
clean_of_errors_and_warnings "lintian" "$work/lintian.txt"
echo "install: layout, relocation, save folders and the package's checks as expected"
