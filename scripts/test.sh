#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: core, batch program and
# windows (offscreen), then the core tests once more under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBRIMEL_CORE_ONLY=ON \
      -DBRIMEL_BENCH=OFF -DBRIMEL_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target core_tests brimel-cli
(cd build-sanitize && ctest --output-on-failure -j"$(nproc)")
echo "All tests passed."
