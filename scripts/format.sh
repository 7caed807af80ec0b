#!/usr/bin/env bash
# Formats Brimel's C++ sources with .clang-format.
# Usage: scripts/format.sh          rewrite every tracked source file
#        scripts/format.sh --check  change nothing; list the files that differ, exit 1 if any
#        scripts/format.sh FILE...  rewrite only these files
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/install.sh --format

check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
[ ${#files[@]} -gt 0 ] || exit 0

if ! $check; then
  clang-format -i "${files[@]}"
  exit 0
fi
differ=0
for file in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
    echo "$file"
    differ=1
  fi
done
exit "$differ"
