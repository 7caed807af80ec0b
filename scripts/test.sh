#!/usr/bin/env bash
# Sets everything up, checks the format and the core's include directions,
# builds, and runs every test: core, batch program and
# windows (offscreen) in the `dev` build, checks the Debian package made from
# it, replays the fuzz targets' seeds (clang, build-fuzz), then runs them all
# once more under ASan and UBSan (the `asan` build).
# Warnings are errors in both builds. Ends with a line naming what was skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh --format
bash scripts/format.sh --check || { echo "These files differ from .clang-format: run bash scripts/format.sh"; exit 1; }
bash scripts/check-areas.sh
bash scripts/build.sh
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
ctest --preset dev -j"$(nproc)" | tee "$logs/dev.txt"

bash scripts/check-package.sh build >"$logs/package.txt" || { cat "$logs/package.txt"; exit 1; }
tail -n 1 "$logs/package.txt"

bash tests/fuzz/replay.sh

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)" | tee "$logs/asan.txt"

echo "All tests passed."
bash scripts/skipped-summary.sh "$logs/dev.txt" build "$logs/asan.txt" build-asan
