#!/usr/bin/env bash
# Takes the README's screenshot of Brimel with the example well loaded, a
# pick made and a stochastic run of it drawn, as a person sees it, on a
# virtual display. Builds nothing: run scripts/build.sh first.
# Usage: scripts/screenshot.sh [OUT.png] [WIDTHxHEIGHT]
#   defaults: docs/screenshot.png and 1280x800
#   BRIMEL_BUILD_DIR selects the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
size=${2:-1280x800}
brimel=${BRIMEL_BUILD_DIR:-build}/src/app/brimel
[ -x "$brimel" ] || { echo "no $brimel: run scripts/build.sh first" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v import >/dev/null || {
  echo "xvfb-run and ImageMagick's import are needed: run scripts/install.sh" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

# DT and DTS of the example are sonic slowness in us/ft: convert both to m/s.
export BRIMEL_DEMO_CURVES="1:us/ft,2:us/ft,3"
export BRIMEL_DEMO_RUN=2000
xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
  "$1" examples/synthetic-well.las -geometry "$2+0+0" & pid=$!
  sleep 6
  import -window root "$3"
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' screenshot "$brimel" "$size" "$out"
echo "saved $out"
