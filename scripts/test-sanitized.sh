#!/usr/bin/env bash
# Builds the core, model and services tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ (or $OSTREL_SANITIZE_BUILD_DIR), only what they need, and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREL_SANITIZE_BUILD_DIR:-$root/build-sanitize}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_SANITIZE=ON \
    -DOSTREL_WERROR="${OSTREL_WERROR:-OFF}" >/dev/null
folders=("$build/tests/core" "$build/tests/model" "$build/tests/services")
# Each test is named after the executable it runs.
targets=()
for folder in "${folders[@]}"; do
    targets+=($(ctest --test-dir "$folder" --show-only=json-v1 |
                python3 -c 'import json, sys; print(" ".join(t["name"] for t in json.load(sys.stdin)["tests"]))'))
done
cmake --build "$build" --parallel --target "${targets[@]}"
for folder in "${folders[@]}"; do
    ctest --test-dir "$folder" --output-on-failure --parallel "$(nproc)" "$@"
done
