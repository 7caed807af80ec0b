#!/usr/bin/env bash
# Configures and builds Brimel into build/ (the `dev` preset: release with
# debug info, warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset dev "${launcher[@]}" >/dev/null
cmake --build --preset dev -j"$(nproc)"
