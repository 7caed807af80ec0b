#!/usr/bin/env bash
# Installs every Debian package Brimel needs to build, test and run.
# Idempotent: quiet and quick when everything is already present.
# Usage: scripts/install.sh [--format | --tidy]
#   --format also installs clang-format (scripts/format.sh, the test command);
#   --tidy also installs clang-tidy (scripts/tidy.sh).
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqcustomplot-dev libqcustomplot2.1-qt6
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libsegyio-dev
  xvfb xauth imagemagick fonts-dejavu-core
  # the fuzz targets, replayed by the test command
  clang libclang-rt-14-dev
  # packaging: .deb dependencies, desktop entry and AppStream checks, icon sizes
  dpkg-dev file desktop-file-utils appstream librsvg2-bin
)
case "${1:-}" in
  --format) packages+=(clang-format) ;;
  --tidy) packages+=(clang-tidy) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
