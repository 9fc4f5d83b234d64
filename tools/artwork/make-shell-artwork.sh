#!/usr/bin/env bash
# Regenerates every picture drawn by draw_shell.cpp: content/pictures/shell/, content/pictures/ex2/ (each at 1x and
# @2x) and the desktop icons in packaging/icons/.
# Usage: tools/artwork/make-shell-artwork.sh [preview.png]
# The optional argument also writes an enlarged contact sheet for checking by eye.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
VIDOMA_ROOT=$repo
. "$repo/tools/setup.sh"
# The SVG writer is needed by this tool only.
VIDOMA_PACKAGES+=(qt6-svg-dev)
vidoma_install_missing

build=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-artwork.XXXXXX")
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

mkdir -p "$repo/packaging/icons"
QT_QPA_PLATFORM=offscreen "$build/draw_shell" "$repo/content/pictures" "$repo/packaging/icons" ${1:+--preview "$1"}
