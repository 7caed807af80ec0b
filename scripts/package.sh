#!/usr/bin/env bash
# Builds the release and makes the Debian package from it, then checks it.
# Prints where the .deb is; install it with `sudo apt install ./brimel_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release -j"$(nproc)" --target brimel brimel-cli
bash scripts/check-package.sh build-release
