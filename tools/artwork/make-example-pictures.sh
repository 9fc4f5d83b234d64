#!/usr/bin/env bash
# Redraws the example lesson's pictures into examples/pictures/ with the first exercise's
# drawing tools.
# Usage: tools/artwork/make-example-pictures.sh
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

build=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-examples.XXXXXX")
trap 'rm -rf "$build"' EXIT

cmake -S "$repo/tools/ex1pictures" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target example_pictures >/dev/null

mkdir -p "$repo/examples/pictures"
QT_QPA_PLATFORM=offscreen "$build/example_pictures" "$repo/examples/pictures"
