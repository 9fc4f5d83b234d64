#!/usr/bin/env bash
# Installs what is missing, builds the benchmark in Release mode into build-bench/ and runs
# it on the offscreen platform, then under X (Xvfb with a window manager) at 1280x1024 and at
# 1920x1080. Its own options come first:
#   --cpu N         every process of the benchmark (X server and window manager included) on
#                   core N alone, so that the load of other work drifts less into the figures
#   --screens LIST  which of offscreen,1280x1024,1920x1080 to run (all three by default)
#   --built DIR     runs the benchmark already built in DIR instead of building it (to set two
#                   builds side by side)
# the rest goes to the benchmark (--runs N, --only start|windows|memory|keys, --exercise 1|2a|2b|3|4).
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
VIDOMA_PACKAGES+=("${VIDOMA_BENCH_PACKAGES[@]}")
vidoma_install_missing

cpu=
screens=offscreen,1280x1024,1920x1080
built=
while [ $# -gt 0 ]; do
    case $1 in
        --cpu) cpu=$2; shift 2 ;;
        --screens) screens=$2; shift 2 ;;
        --built) built=$(cd "$2" && pwd); shift 2 ;;
        *) break ;;
    esac
done

if [ -z "$built" ]; then
    built=$VIDOMA_ROOT/build-bench
    vidoma_build "$built" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVIDOMA_BUILD_BENCH=ON
fi
bench=$built/bench/vidoma_bench
VIDOMA_PIN=()
[ -n "$cpu" ] && VIDOMA_PIN=(taskset -c "$cpu")

IFS=, read -ra chosen <<<"$screens"
for screen in "${chosen[@]}"; do
    case $screen in
        offscreen) QT_QPA_PLATFORM=offscreen "${VIDOMA_PIN[@]}" "$bench" "$@" ;;
        *x*) vidoma_under_x "$screen" "$bench" "$@" ;;
        *) echo "unknown screen: $screen" >&2; exit 2 ;;
    esac
    echo
done
