#!/usr/bin/env bash
# The layers check on small trees of its own, one fault each: it must fail on an include that
# points upward, on a variable declared below its definer, on a symbol used below its
# definer, and on a seam's variable; and pass when the same code sits in order or goes
# through a seam's function.
#   tests/layers/check.sh [LAYERS_SH]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
layers=${1:-$here/../../tools/layers.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A tree: FILE=TEXT pairs (\n for new lines); every .cpp compiled into obj/ as the build does.
tree() {
  rm -rf "$work/src" "$work/obj"
  for pair in "$@"; do
    mkdir -p "$work/src/$(dirname "${pair%%=*}")"
    printf '%b\n' "${pair#*=}" > "$work/src/${pair%%=*}"
  done
  (cd "$work/src" && find . -name '*.cpp' | sed 's|^\./||') | while read -r cpp; do
    mkdir -p "$work/obj/$(dirname "$cpp")"
    g++ -std=c++20 -c -I"$work/src" "$work/src/$cpp" -o "$work/obj/$cpp.o"
  done
}
# expect pass|fail WHAT [TEXT the output must hold]
expect() {
  local want=$1 what=$2 text=${3:-}
  local out rc=0
  out=$("$layers" "$work/src" "$work/obj" 2>&1) || rc=$?
  local got=pass
  [ "$rc" = 0 ] || got=fail
  if [ "$got" != "$want" ] || { [ -n "$text" ] && ! grep -qF "$text" <<< "$out"; }; then
    echo "FAIL: $what: wanted $want${text:+ with \"$text\"}, got $got"
    echo "$out" | grep -v '^layer ' | sed 's/^/    /'
    failed=1
  else
    echo "ok: $what"
  fi
}

ns() { printf 'namespace qv {\\n%s\\n}  // namespace qv' "$1"; }

tree "world/a.h=#pragma once\n$(ns 'extern int chapterCount;')" \
     "stage/b.cpp=#include \"world/a.h\"\n$(ns 'int chapterCount = 8;')"
expect fail "a variable declared low, defined high" "declared low: chapterCount in src/world/a.h, defined in src/stage/"

tree "stage/b.h=#pragma once\n$(ns 'extern int chapterCount;')" \
     "stage/b.cpp=#include \"stage/b.h\"\n$(ns 'int chapterCount = 8;')"
expect pass "the same variable declared beside its definition"

tree "hud/events.h=#pragma once\n$(ns 'struct Event {};\nextern Event* runningEvent;\nvoid OpenEvent();')" \
     "stage/events.cpp=#include \"hud/events.h\"\n$(ns 'Event* runningEvent = nullptr;\nvoid OpenEvent() { runningEvent = nullptr; }')" \
     "world/fields.cpp=#include \"hud/events.h\"\n$(ns 'bool Running() { OpenEvent(); return runningEvent != nullptr; }')"
expect fail "a seam's variable defined above it and read from below its definer" "used low: runningEvent from src/world/"

tree "hud/events.h=#pragma once\n$(ns 'void OpenEvent();')" \
     "stage/events.cpp=#include \"hud/events.h\"\n$(ns 'void OpenEvent() {}')" \
     "bosses/boss.cpp=#include \"hud/events.h\"\n$(ns 'void Spell() { OpenEvent(); }')"
expect pass "a call through a seam"

tree "shots/bullet.cpp=#include \"enemies/zako.h\"\n$(ns 'int Drift() { return 0; }')" \
     "enemies/zako.h=#pragma once"
expect fail "an include against the kinds' order" "upward: src/shots/bullet.cpp:1:#include \"enemies/zako.h\""

tree "enemies/zako.h=#pragma once\n$(ns 'int Groups();')" \
     "enemies/zako.cpp=#include \"enemies/zako.h\"\n$(ns 'int Groups() { return 1; }')" \
     "shots/bullet.cpp=$(ns 'int Groups();\nint Drift() { return Groups(); }')"
expect fail "a symbol used against the kinds' order without its include" "used low: Groups from src/shots/, defined in src/enemies/"

exit $failed
