#!/usr/bin/env bash
# Builds the four fuzz targets (clang, core only, in build-fuzz/) and runs
# each once over its seeds: a replay, not fuzzing, so that the targets cannot
# rot and the seeds stay clean under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIMEL_CORE_ONLY=ON -DBRIMEL_BENCH=OFF -DBRIMEL_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_las_reader fuzz_opendtect_reader fuzz_wavelet_reader fuzz_project_reader -j"$(nproc)" >/dev/null

shopt -s nullglob
las=(examples/*.las tests/data/*.las ../shared/data/*.las ../shared/data/las-collection/*.las)
opendtect=(examples/*.dat tests/data/*.dat)
wavelets=(tests/data/wavelets/*.txt)
projects=(examples/*.brimel)
replay() {
  local target=$1
  shift
  [ $# -gt 0 ] || { echo "$target: no seeds"; return 1; }
  "$build/tests/fuzz/$target" -runs=0 "$@" >"$build/$target.log" 2>&1 ||
    { tail -n 40 "$build/$target.log"; echo "$target failed on a seed"; return 1; }
  echo "$target: $# seeds replayed"
}
replay fuzz_las_reader "${las[@]}"
replay fuzz_opendtect_reader "${opendtect[@]}"
replay fuzz_wavelet_reader "${wavelets[@]}"
replay fuzz_project_reader "${projects[@]}"
