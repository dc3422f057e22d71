#!/usr/bin/env bash
# Every benchmark figure of the built programs, each the median of three runs, on private X
# servers and a private session bus. Benchmarks report and assert nothing.
#   bench/run-all.sh            OSTREL_BUILD_DIR (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREL_BUILD_DIR:-$root/build}
run() { dbus-run-session -- python3 "$root/bench/$1" "${@:2}" 2> >(grep -v -e "fd limit" -e "Activat" >&2 || true); }
echo "== a running break (Rest page, full-screen rest with each effect)"
run break_bench.py "$build/app/shell/ostrel" 20 3
echo "== launch, memory and idle, English and Chinese"
for language in en zh-Hans; do
    for _ in 1 2 3; do OSTREL_BENCH_LANGUAGE=$language run app_bench.py "$build/app/shell/ostrel" 30; done
done
echo "== a 100,000-record history against an empty one"
run history_bench.py "$build/app/shell/ostrel" 20 3
echo "== the desktop widget"
run widget_bench.py "$build/widget/ostrel-widget" 20 3
echo "== frame cost of the effects and the dial"
"$build/bench/bench_effects"
"$build/bench/bench_dial"
