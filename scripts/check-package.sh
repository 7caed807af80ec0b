#!/usr/bin/env bash
# Makes the Debian package from an existing build folder and checks it: the
# files it holds, its dependencies, and its desktop entry and AppStream
# metadata as shipped.
# Usage: scripts/check-package.sh BUILD_DIR   (the .deb is left in BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-package.sh BUILD_DIR}

(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(Brimel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/brimel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "check-package: $deb was not made" >&2; exit 1; }

dpkg-deb -c "$deb"
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
failures=0
for path in ./usr/bin/brimel ./usr/bin/brimel-cli \
            ./usr/share/applications/brimel.desktop \
            ./usr/share/metainfo/io.github.brimel_avo.brimel.metainfo.xml \
            ./usr/share/mime/packages/brimel.xml \
            ./usr/share/icons/hicolor/48x48/apps/brimel.png \
            ./usr/share/icons/hicolor/128x128/apps/brimel.png \
            ./usr/share/icons/hicolor/scalable/apps/brimel.svg \
            ./usr/share/brimel/examples/synthetic-well.las \
            ./usr/share/brimel/examples/synthetic-well.brimel \
            ./usr/share/doc/brimel/copyright; do
  grep -qxF "$path" <<<"$listing" || { echo "check-package: $path is missing" >&2; failures=$((failures + 1)); }
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqcustomplot; do
  grep -q "$library" <<<"$depends" || { echo "check-package: no dependency on $library" >&2; failures=$((failures + 1)); }
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/brimel.desktop" || failures=$((failures + 1))
appstreamcli validate --no-net --pedantic \
  "$unpacked/usr/share/metainfo/io.github.brimel_avo.brimel.metainfo.xml" || failures=$((failures + 1))
[ "$("$unpacked/usr/bin/brimel-cli" --version)" = "brimel-cli $version" ] || {
  echo "check-package: the packaged brimel-cli does not print version $version" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "check-package: $failures problem(s) in $deb" >&2; exit 1; }
echo "Package checked: $deb"
