#!/usr/bin/env bash
# A long monkey run: a million random actions (by default) through the whole program in the
# normal build, many seeds side by side. Any failing seed is reported with its shortest list.
#
#   tools/soak.sh [ACTIONS [JOBS [FIRST_SEED]]]
#
# ACTIONS: the total (default 1000000), split into seeds of 5,000 actions each.
# JOBS: children at a time (default: the number of cores). Each child spends most of its time
# waiting for the program's own timers, so a core carries more than one.
# FIRST_SEED: the first of the seeds (default: from the clock, printed).
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
vidoma_install_missing

actions=${1:-1000000}
jobs=${2:-$(nproc)}
first=${3:-$(( $(date +%s) % 1000000000 ))}
per_seed=5000
seeds=$(( (actions + per_seed - 1) / per_seed ))

vidoma_build "$VIDOMA_ROOT/build"
out="$VIDOMA_ROOT/build/soak-$first"
echo "soak: $seeds seeds from $first, $per_seed actions each, $jobs at a time; lists and logs in $out"
export QT_QPA_PLATFORM=offscreen QT_ASSUME_STDERR_HAS_CONSOLE=1
exec "$VIDOMA_ROOT/build/tests/monkey/vidoma_monkey" --seed "$first" --seeds "$seeds" --actions "$per_seed" \
    --jobs "$jobs" --out "$out"
