#!/usr/bin/env bash
# Measures the built application (build/app/shell/ostrel) on a private X server and session bus:
# launch to the first painted window, memory, and idle CPU and wakeups with the window open and
# closed. A benchmark, not a test: it reports figures and asserts nothing.
#   bench/app-bench.sh [idle seconds, default 60]    OSTREL_BENCH_LANGUAGE (for example en)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREL_BUILD_DIR:-$root/build}
exec dbus-run-session -- python3 "$root/bench/app_bench.py" "$build/app/shell/ostrel" "${1:-60}"
