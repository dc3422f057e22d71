#!/usr/bin/env bash
# Starts the real widget with a running break stored, on a virtual X server (or the offscreen
# platform where Xvfb is missing), and prints its resident memory after a few seconds.
#   bench/widget-memory.sh [small|medium|large]     OSTREL_BENCH_SECONDS (5), OSTREL_BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OSTREL_BUILD_DIR:-$root/build}
widget=$build/widget/ostrel-widget
family=${1:-small}
seconds=${OSTREL_BENCH_SECONDS:-5}
[ -x "$widget" ] || { echo "Build first: $widget is missing" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A private configuration holding a break that runs for the next five minutes.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
now=$(( $(date +%s) - 978307200 ))
json="{\\\"breakDeadline\\\":$((now + 300)),\\\"breakPhase\\\":\\\"running\\\",\\\"breakRemainingSeconds\\\":300,"
json+="\\\"completedCount\\\":3,\\\"completedMinutes\\\":15,\\\"desktopWidgetEnabled\\\":true,"
json+="\\\"intervalMinutes\\\":60,\\\"language\\\":\\\"en\\\",\\\"nextBreakDate\\\":$((now + 3900)),"
json+="\\\"practiceID\\\":\\\"breath\\\",\\\"practiceTitle\\\":\\\"Breathing\\\","
json+="\\\"reminderDeferredByQuietHours\\\":false,\\\"remindersEnabled\\\":true,\\\"updatedAt\\\":$now}"
printf '[General]\nsnapshot="@ByteArray(%s)"\n' "$json" >"$XDG_CONFIG_HOME/app.kemb.ostrel.shared.conf"

if command -v Xvfb >/dev/null; then
    exec 3<> "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$scratch/display")" QT_QPA_PLATFORM=xcb
    platform="Xvfb $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
    platform=offscreen
fi

report=$(dbus-run-session -- bash -c '
    "$1" --family "$2" &
    pid=$!
    sleep "$3"
    if ! kill -0 "$pid" 2>/dev/null; then echo "the widget exited early"; exit 1; fi
    rss=$(awk "/^VmRSS:/ {print \$2}" "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$rss"
' bench "$widget" "$family" "$seconds" 2> >(grep -v "Failed to set fd limit" >&2))
case $report in
    *[!0-9]*) echo "$report" >&2; exit 1 ;;
esac
awk -v kb="$report" -v family="$family" -v platform="$platform" -v seconds="$seconds" 'BEGIN {
    printf "ostrel-widget --family %s on %s after %ss: resident memory %.1f MB (goal < 40 MB)\n", family, platform, seconds, kb / 1024
}'
