#!/usr/bin/env bash
# Installs the game from build folder $1 into a scratch prefix, checks the files a desktop
# expects, moves the prefix elsewhere and starts the game from there as a player would (and
# the checkout's build too): the saves land in the folder chosen for each, and nowhere else.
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
for f in bin/quorvane share/quorvane/data2.zolb share/quorvane/img/System/WindowIcon.png \
         share/applications/quorvane.desktop share/metainfo/quorvane.metainfo.xml \
         share/icons/hicolor/64x64/apps/quorvane.png; do
  [ -f "$f" ] || fail "$f is not installed"
done
[ "$(ls bin)" = quorvane ] || fail "bin/ holds more than the game: $(ls bin)"
desktop-file-validate share/applications/quorvane.desktop || fail "desktop entry"
# The game has no domain of its own to name its component by.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  share/metainfo/quorvane.metainfo.xml >/dev/null || fail "metainfo"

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
start_and_quit "$work/moved/bin/quorvane" "$work/cwd" "$work/home/.local/share/quorvane" \
  -u XDG_DATA_HOME -u QUORVANE_SAVE_DIR HOME="$work/home"
start_and_quit "$work/moved/bin/quorvane" "$work/cwd" "$work/xdg/quorvane" \
  -u QUORVANE_SAVE_DIR HOME="$work/home" XDG_DATA_HOME="$work/xdg"
start_and_quit "$work/moved/bin/quorvane" "$work/cwd" "$work/override" \
  HOME="$work/home" XDG_DATA_HOME="$work/xdg" QUORVANE_SAVE_DIR="$work/override"
[ -z "$(ls -A cwd)" ] || fail "the installed game wrote into its working directory: $(ls -A cwd)"
find moved | sort >after.txt
cmp -s before.txt after.txt || fail "the game wrote into its prefix: $(diff before.txt after.txt)"

# The checkout's build keeps today's place: the working directory.
start_and_quit "$build/quorvane" "$work/checkout" "$work/checkout" \
  -u XDG_DATA_HOME -u QUORVANE_SAVE_DIR HOME="$work/home2"
[ ! -e "$work/home2" ] || fail "the checkout's build wrote into the player's data folder"
echo "install: layout, relocation and save folders as expected"
