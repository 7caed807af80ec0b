#!/usr/bin/env bash
# Makes the Debian package from an existing build folder and checks it with
# scripts/check-deb.sh. Then checks the check: copies of the package that lack
# one required file, or carry a broken desktop entry, metadata or dependency
# list, must each be refused.
# Usage: scripts/check-package.sh BUILD_DIR   (the .deb is left in BUILD_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/check-package.sh BUILD_DIR}

rm -f "$build"/brimel_*.deb # so that an old package is never the one checked
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(Brimel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/brimel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || {
  echo "check-package: $deb was not made" >&2
  exit 1
}
dpkg-deb -c "$deb"
bash scripts/check-deb.sh "$deb" "$version"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -R "$deb" "$work/tree"
tree=$work/tree
refused() { # $1: how the package in $tree was broken
  dpkg-deb --root-owner-group -Znone -b "$tree" "$work/variant.deb" >/dev/null
  if bash scripts/check-deb.sh "$work/variant.deb" "$version" >/dev/null 2>&1; then
    echo "check-package: the check passed a package $1" >&2
    exit 1
  fi
}
# Repacked unchanged, the package must still pass, or the refusals below prove nothing.
dpkg-deb --root-owner-group -Znone -b "$tree" "$work/variant.deb" >/dev/null
bash scripts/check-deb.sh "$work/variant.deb" "$version" >/dev/null ||
  { echo "check-package: the repacked package fails the check" >&2; exit 1; }

while read -r path; do
  mv "$tree/$path" "$work/held"
  refused "without $path"
  mv "$work/held" "$tree/$path"
done < <(bash scripts/check-deb.sh --required)

broken() { # $1: file in $tree, $2: sed command that breaks it, $3: what that does
  cp "$tree/$1" "$work/held"
  sed -i "$2" "$tree/$1"
  refused "$3"
  mv "$work/held" "$tree/$1"
}
broken usr/share/applications/brimel.desktop '/^Type=/d' "whose desktop entry has no Type"
broken usr/share/applications/brimel.desktop 's/^MimeType=/&text\/x-unknown;/' "whose desktop entry opens an undeclared type"
broken usr/share/metainfo/io.github.brimel_avo.brimel.metainfo.xml '/<summary>/d' "whose metadata has no summary"
broken DEBIAN/control '/^Depends:/d' "without library dependencies"
echo "Package checked: $deb (and the check refused each broken copy)"
