#!/bin/sh
# Rebuilds the first exercise's pictures into content/pictures/ex1/ (each at 1x and @2x) and checks every file.
# Usage: tools/ex1pictures/make-pictures.sh [PREVIEW_DIR]
#   PREVIEW_DIR, if given, receives 2x PNG copies and a contact sheet for looking at.
# The build goes to a temporary directory (or $EX1PICTURES_BUILD), never into the tree.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/content/pictures/ex1"

if [ -n "${EX1PICTURES_BUILD:-}" ]; then
    build=$EX1PICTURES_BUILD
else
    build=$(mktemp -d)
    trap 'rm -rf "$build"' EXIT
fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null

# The tools draw off-screen; they need no display.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QT_QPA_PLATFORM

mkdir -p "$out"
"$build/ex1pictures" "$out"

preview=${1:-}
if [ -n "$preview" ]; then
    mkdir -p "$preview"
    "$build/checkgif" --preview "$preview" --sheet "$preview/sheet.png" "$out"/picture[0-9][0-9].gif "$out"/picture[0-9][0-9]@2x.gif
else
    "$build/checkgif" "$out"/picture[0-9][0-9].gif "$out"/picture[0-9][0-9]@2x.gif
fi
