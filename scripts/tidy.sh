#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy over the core (src/core), from a core-only
# configure in build-tidy/ that writes compile_commands.json. Exits 1 on any
# finding. Usage: scripts/tidy.sh [FILE...]   (default: every core source)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-tidy >/dev/null || bash scripts/install.sh --tidy
# Configured for clang, so the compile commands carry no GCC-only option that
# clang-tidy would refuse as an unknown argument (rpp_batch.cpp's vectoriser flags).
cmake -S . -B build-tidy -DCMAKE_CXX_COMPILER=clang++ -DBRIMEL_CORE_ONLY=ON -DBRIMEL_BENCH=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  # Sources not yet added to git are checked too.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard 'src/core/*.cpp')
  # A header no core source includes (the commands' umbrella header) is
  # checked on its own, so header filtering cannot skip it.
  while read -r header; do
    grep -rqF --include='*.cpp' --include='*.h' "#include \"${header#src/}\"" src/core || files+=("$header")
  done < <(git ls-files --cached --others --exclude-standard 'src/core/*.h')
fi
printf '%s\n' "${files[@]}" | xargs -P"$(nproc)" -n4 clang-tidy -p build-tidy --quiet
