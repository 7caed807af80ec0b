#!/usr/bin/env bash
# Writes each hostile project into a temporary folder, opens it in its own
# process and prints the refusal, the file's size and the peak memory.
# Usage: bench/project_peak_memory.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build}/bench/project_peak_memory
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for kind in realizations long-unit long-unit-within-bound late-fault full-late-fault well-values; do
  "$program" write "$kind" "$dir/$kind.brimel"
  echo "$kind:"
  "$program" open "$dir/$kind.brimel"
  rm -f "$dir/$kind.brimel"
done
