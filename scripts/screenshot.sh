#!/usr/bin/env bash
# Takes the README's screenshots of Brimel with the example project open (the
# gas and brine sands, a 1,000-realization run of the gas sand and its P10,
# P50 and P90), as a person sees it, on a virtual display: one with the Rpp
# chart in front, one with the intercept/gradient chart and its AVO classes.
# Builds nothing: run scripts/build.sh first.
# Usage: scripts/screenshot.sh [OUT_FOLDER] [WIDTHxHEIGHT]
#   defaults: docs and 1600x1000 (docs/screenshot.png, docs/screenshot-classes.png)
#   BRIMEL_BUILD_DIR selects the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs}
size=${2:-1600x1000}
brimel=${BRIMEL_BUILD_DIR:-build}/src/app/brimel
[ -x "$brimel" ] || { echo "no $brimel: run scripts/build.sh first" >&2; exit 1; }
command -v xvfb-run >/dev/null && command -v import >/dev/null || {
  echo "xvfb-run and ImageMagick's import are needed: run scripts/install.sh" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The project keeps which result chart is in front: a copy shows the other one.
cp examples/synthetic-well.las "$work/"
sed 's/"resultPage": *0/"resultPage":1/' examples/synthetic-well.brimel >"$work/classes.brimel"
grep -q '"resultPage":1' "$work/classes.brimel" || { echo "the example project names no result page" >&2; exit 1; }

shoot() { # $1: project, $2: picture
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    "$1" "$2" -geometry "$3+0+0" & pid=$!
    sleep 6
    import -window root "$4"
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' screenshot "$brimel" "$1" "$size" "$2"
  echo "saved $2"
}
shoot examples/synthetic-well.brimel "$out/screenshot.png"
shoot "$work/classes.brimel" "$out/screenshot-classes.png"
