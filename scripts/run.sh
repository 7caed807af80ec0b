#!/usr/bin/env bash
# Sets everything up and starts Brimel with the example well loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/src/app/brimel examples/synthetic-well.las "$@"
