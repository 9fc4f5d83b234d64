#!/usr/bin/env bash
# Installs what is missing, builds the benchmark in Release mode into build-bench/ and runs
# it; arguments go to the benchmark (--runs N, --only start|windows|memory|keys, --exercise 1|2a|2b|3|4).
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
vidoma_install_missing
vidoma_build "$VIDOMA_ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVIDOMA_BUILD_BENCH=ON
QT_QPA_PLATFORM=offscreen exec "$VIDOMA_ROOT/build-bench/bench/vidoma_bench" "$@"
