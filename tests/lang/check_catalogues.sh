#!/usr/bin/env bash
# Every catalogue passes msgfmt's checks (formats, header, line ends), with every message
# translated and none fuzzy: a text left out shows in the original language.
#   tests/lang/check_catalogues.sh PO_FOLDER
set -euo pipefail
status=0
for po in "$1"/*.po; do
  if ! stats=$(LC_ALL=C msgfmt -c --statistics -o /dev/null "$po" 2>&1); then
    echo "$po: $stats"
    status=1
    continue
  fi
  echo "$po: $stats"
  case "$stats" in *untranslated* | *fuzzy*) status=1 ;; esac
done
exit $status
