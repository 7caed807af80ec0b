#!/usr/bin/env bash
# Runs one fuzz target on a corpus seeded from the example wells and the
# shared well files. Usage: tests/fuzz/run.sh BUILD_DIR las|opendtect|wavelet|project SECONDS
# (build first: cmake -S . -B BUILD_DIR -DCMAKE_CXX_COMPILER=clang++
#  -DBRIMEL_CORE_ONLY=ON -DBRIMEL_BENCH=OFF -DBRIMEL_FUZZ=ON &&
#  cmake --build BUILD_DIR --target fuzz_las_reader fuzz_opendtect_reader fuzz_wavelet_reader fuzz_project_reader)
set -euo pipefail
reader=$2 seconds=$3
build=$(cd "$1" && pwd)
shift 3
src=$(cd "$(dirname "$0")/../.." && pwd)
corpus=$build/fuzz-corpus-$reader
mkdir -p "$corpus"
for seed in "$src"/examples/*.las "$src"/examples/*.dat "$src"/examples/*.brimel "$src"/tests/data/* "$src"/tests/data/wavelets/* "$src"/../shared/data/*.las \
            "$src"/../shared/data/las-collection/*.las; do
  [ -f "$seed" ] && cp "$seed" "$corpus/" || true
done
# Small workers for a shared machine; inputs over 1 GB of memory or 10 s fail.
# The worker's log (fuzz-0.log) and any crash file land in the build folder.
cd "$build"
exec "$build/tests/fuzz/fuzz_${reader}_reader" "$corpus" -max_total_time="$seconds" \
  -workers=1 -jobs=1 -rss_limit_mb=1024 -timeout=10 -max_len=1048576 -print_final_stats=1 "$@"
