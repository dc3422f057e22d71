#!/usr/bin/env bash
# Configures and builds Ostrel into build/ (or $OSTREL_BUILD_DIR); OSTREL_WERROR=ON makes any
# compiler warning an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREL_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${OSTREL_BUILD_TYPE:-RelWithDebInfo}" \
    -DOSTREL_WERROR="${OSTREL_WERROR:-OFF}" >/dev/null
cmake --build "$build" --parallel
