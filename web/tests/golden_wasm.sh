#!/usr/bin/env bash
# One golden game under the browser build's simulator (node); exit 77 (skipped) when that
# build is absent.
#   web/tests/golden_wasm.sh SIM NAME
set -uo pipefail
if [ ! -x "$1" ] || [ ! -f "$(dirname "$1")/quorvane-sim.js" ]; then
  echo "no browser build at $1 (make web builds it)"
  exit 77
fi
exec "$(dirname "$0")/../../tests/golden/check.sh" "$1" "$2"
