#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: a normal build
# in build/ (with the screen-reader test through the accessibility bus) and one with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/;
# then a short fuzz run.
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
VIDOMA_PACKAGES+=("${VIDOMA_TEST_PACKAGES[@]}")
vidoma_install_missing
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
# The benchmark is built here so that it keeps compiling; it is run by tools/bench.sh alone.
vidoma_build "$VIDOMA_ROOT/build" -DVIDOMA_BUILD_BENCH=ON
ctest --test-dir "$VIDOMA_ROOT/build" --output-on-failure --parallel "$(nproc)"
"$VIDOMA_ROOT/tools/ci/linux-package.sh" "$VIDOMA_ROOT/build"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
vidoma_build "$VIDOMA_ROOT/build-asan" -DVIDOMA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$VIDOMA_ROOT/tests/lsan.supp" \
    ctest --test-dir "$VIDOMA_ROOT/build-asan" --output-on-failure --parallel "$(nproc)"
"$VIDOMA_ROOT/tools/fuzz.sh"
