#!/usr/bin/env bash
# Renders the windows shown in the README into docs/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TMPDIR:-/tmp}/vidoma-screenshots-build
cmake -S "$root" -B "$build" -G Ninja -DVIDOMA_BUILD_TOOLS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target vidoma_screenshots --parallel
QT_QPA_PLATFORM=offscreen "$build/vidoma_screenshots" "$root/docs/screenshots"
# Each kind's window with the example lesson, as a teacher's lesson opens.
QT_QPA_PLATFORM=offscreen "$build/vidoma_screenshots" --lesson "$root/examples/example.vidoma.toml" "$root/docs/screenshots"
# The same windows under a dark desktop scheme, which must not change them, and on a screen of
# device-pixel ratio 2, where the pictures come from their twice-as-fine drawings.
QT_QPA_PLATFORM=offscreen "$build/vidoma_screenshots" --dark-desktop "$root/docs/screenshots/dark-desktop"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build/vidoma_screenshots" "$root/docs/screenshots/scale-2"
