#!/usr/bin/env bash
# Sets everything up and starts Brimel with the example project open (the
# example well, its gas and brine sands and a stochastic run of the gas sand).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/src/app/brimel examples/synthetic-well.brimel "$@"
