#!/usr/bin/env bash
# The lines of a simulator run that a golden compares: hashes, records and the world hash,
# without the verdict words a verification adds and without the run's temporary folder.
sed -E -e 's/ (same|differs.*|not reached)$//' \
  | grep -E '^(chapter [0-9]+ (hash|end|replayed)|hash [0-9]+|world |verify )' || true
