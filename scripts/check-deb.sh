#!/usr/bin/env bash
# Checks one Brimel Debian package as it would be installed: the files it must
# hold, the icons' sizes, its library dependencies, its desktop entry, MIME
# types and AppStream metadata, and the version its programs print.
# Names every problem on standard error and exits 1 if there was any.
# Usage: scripts/check-deb.sh DEB VERSION
#        scripts/check-deb.sh --required   prints the paths every package must hold
set -euo pipefail

app_id=io.github.brimel_avo.brimel
required=(
  ./usr/bin/brimel
  ./usr/bin/brimel-cli
  ./usr/share/applications/brimel.desktop
  "./usr/share/metainfo/$app_id.metainfo.xml"
  ./usr/share/mime/packages/brimel.xml
  ./usr/share/icons/hicolor/48x48/apps/brimel.png
  ./usr/share/icons/hicolor/128x128/apps/brimel.png
  ./usr/share/icons/hicolor/scalable/apps/brimel.svg
  ./usr/share/brimel/examples/synthetic-well.las
  ./usr/share/brimel/examples/synthetic-well.dat
  ./usr/share/brimel/examples/synthetic-well.brimel
  ./usr/share/doc/brimel/copyright
)
if [ "${1:-}" = "--required" ]; then
  printf '%s\n' "${required[@]}"
  exit 0
fi
deb=${1:?usage: scripts/check-deb.sh DEB VERSION}
version=${2:?usage: scripts/check-deb.sh DEB VERSION}

failures=0
problem() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "the package's version is not $version"
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in "${required[@]}"; do
  grep -qxF "$path" <<<"$listing" || problem "$path is missing"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqcustomplot libsegyio1; do
  grep -q "$library" <<<"$depends" || problem "no dependency on $library"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
share=$unpacked/usr/share

for size in 48 128; do
  icon=$share/icons/hicolor/${size}x${size}/apps/brimel.png
  [ -f "$icon" ] && ! file -b "$icon" | grep -q "^PNG image data, $size x $size," &&
    problem "${icon#"$unpacked"} is not a $size x $size PNG image"
done
svg=$share/icons/hicolor/scalable/apps/brimel.svg
[ -f "$svg" ] && ! file -b "$svg" | grep -q '^SVG' && problem "${svg#"$unpacked"} is not an SVG image"

# "Clean" means no hint or warning either, not only no error.
desktop=$share/applications/brimel.desktop
if [ -f "$desktop" ]; then
  if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    problem "desktop-file-validate: ${report//"$unpacked"/}"
  fi
  # Every file type the entry offers to open must be one the package declares.
  for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
    grep -qF "type=\"$type\"" "$share/mime/packages/brimel.xml" 2>/dev/null ||
      problem "the desktop entry opens $type, which brimel.xml does not declare"
  done
fi
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml" || problem "appstreamcli validate failed"

for program in brimel brimel-cli; do
  printed=$("$unpacked/usr/bin/$program" --version 2>&1) || true
  [ "$printed" = "$program $version" ] || problem "the packaged $program --version printed \"$printed\""
done

[ "$failures" -eq 0 ] || {
  echo "check-package: $failures problem(s) in $deb" >&2
  exit 1
}
