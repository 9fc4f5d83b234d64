#!/bin/sh
# Regenerates every picture drawn by draw_shell.cpp into res/.
# Usage: tools/artwork/make-shell-artwork.sh [preview.png]
# The optional argument also writes an enlarged contact sheet for checking by eye.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-artwork.XXXXXX")
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

if [ $# -ge 1 ]; then
    QT_QPA_PLATFORM=offscreen "$build/draw_shell" "$repo/res" --preview "$1"
else
    QT_QPA_PLATFORM=offscreen "$build/draw_shell" "$repo/res"
fi
