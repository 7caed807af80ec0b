#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy over the core (src/core), from a core-only
# configure in build-tidy/ that writes compile_commands.json. Exits 1 on any
# finding. Usage: scripts/tidy.sh [FILE...]   (default: every core source)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-tidy >/dev/null || bash scripts/install.sh --tidy
cmake -S . -B build-tidy -DBRIMEL_CORE_ONLY=ON -DBRIMEL_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/core/*.cpp')
fi
printf '%s\n' "${files[@]}" | xargs -P"$(nproc)" -n4 clang-tidy -p build-tidy --quiet
