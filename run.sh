#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Vidoma!.
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
vidoma_install_missing
vidoma_build "$VIDOMA_ROOT/build" -DBUILD_TESTING=OFF
exec "$VIDOMA_ROOT/build/vidoma"
