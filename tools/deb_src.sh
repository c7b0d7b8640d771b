#!/usr/bin/env bash
# Adds a deb-src entry beside each deb entry of the machine's own Debian sources, so that
# `apt-get source` can fetch the libraries the browser build and the fuzz build compile for
# themselves. Idempotent.
set -euo pipefail
list=/etc/apt/sources.list.d/debian.sources
ours=/etc/apt/sources.list.d/quorvane-deb-src.sources
if [ -f "$ours" ]; then exit 0; fi
if [ ! -f "$list" ]; then echo "deb_src.sh: no $list to copy the mirror from" >&2; exit 1; fi
if [ "$(id -u)" = 0 ]; then sudo=; else sudo=sudo; fi
sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee "$ours" > /dev/null
$sudo apt-get update -qq
