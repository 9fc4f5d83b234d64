#!/usr/bin/env bash
# Checks what a Linux desktop gets from an already built tree: the installed desktop entry and
# AppStream metadata pass their validators, and the Debian package builds and passes lintian
# without errors.
# Usage: tools/ci/linux-package.sh [BUILD_DIR]   (default: build/)
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
VIDOMA_PACKAGES+=("${VIDOMA_PACKAGE_CHECK_PACKAGES[@]}")
vidoma_install_missing

build=$(cd "${1:-$VIDOMA_ROOT/build}" && pwd)
stage=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-package.XXXXXX")
trap 'rm -rf "$stage"' EXIT

echo "== install into a staging prefix"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
id=$(basename "$stage"/usr/share/applications/*.desktop .desktop)
for f in "bin/vidoma" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$stage/usr/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
    [ -f "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] ||
        { echo "missing after install: the ${size}x${size} icon" >&2; exit 1; }
done

echo "== desktop-file-validate"
desktop-file-validate "$stage/usr/share/applications/$id.desktop"

echo "== shared-mime-info: *.vidoma.toml is a lesson"
[ -f "$stage/usr/share/mime/packages/$id.xml" ] || { echo "missing after install: the lesson MIME type" >&2; exit 1; }
grep -qx 'MimeType=application/x-vidoma-lesson;' "$stage/usr/share/applications/$id.desktop" ||
    { echo "the desktop entry must open lesson files" >&2; exit 1; }
mime=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-mime.XXXXXX")
mkdir -p "$mime/packages"
cp "$stage/usr/share/mime/packages/$id.xml" "$mime/packages/"
update-mime-database "$mime"
grep -q '^[0-9]*:application/x-vidoma-lesson:\*\.vidoma\.toml$' "$mime/globs2" ||
    { echo "the MIME database did not take in *.vidoma.toml" >&2; cat "$mime/globs2" >&2; rm -rf "$mime"; exit 1; }
rm -rf "$mime"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$stage/deb" >/dev/null)
deb=$(ls "$stage"/deb/*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends
# On Wayland desktops the program runs on XWayland.
dpkg-deb --field "$deb" Recommends | grep -qw xwayland || { echo "the package must recommend xwayland" >&2; exit 1; }
# The program loads libzip for .h5p packages instead of linking it, so no linked library names it.
dpkg-deb --field "$deb" Depends | grep -q 'libzip[0-9]' || { echo "the package must depend on libzip" >&2; exit 1; }

echo "== lintian"
# Warnings are shown and kept (see docs/linux.md); an error fails the check.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "package checks passed: $(basename "$deb")"
