#!/usr/bin/env bash
# The browser build's tests: every golden game under the wasm simulator (node), then the
# page in headless chromium against the desktop simulator (web/tests/browser.mjs). Pictures
# and figures go to WEB_BUILD/browser-test.
#   web/tests/run.sh [WEB_BUILD [BUILD]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
native=$(cd "${2:-$root/build}" && pwd)
failed=0
while read -r name _; do
  case "$name" in ''|'#'*) continue ;; esac
  if "$root/web/tests/golden_wasm.sh" "$web/quorvane-sim-node" "$name" > "$web/golden_wasm.log" 2>&1; then
    echo "ok   golden $name under wasm"
  else
    cat "$web/golden_wasm.log"
    echo "FAIL golden $name under wasm"
    failed=1
  fi
done < "$root/tests/golden/cases.txt"
cd "$root/web"
SDL_VIDEODRIVER=offscreen node tests/browser.mjs "$web/page" "$native/quorvane-sim" "$web/browser-test" || failed=1
exit $failed
