#!/usr/bin/env bash
# Renders the fixed-size PNG icons from brimel.svg (needs rsvg-convert, from
# librsvg2-bin, which scripts/install.sh installs). The PNGs are committed, so
# a build does not need this; run it after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128; do
  rsvg-convert -w "$size" -h "$size" brimel.svg -o "brimel-$size.png"
done
