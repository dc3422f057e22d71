#!/usr/bin/env python3
"""Measures the real `ostrel-widget` on a private X server: CPU, wakeups and resident memory of
the medium and large widget, idle (the next reminder counting down) and with a break running.

Besides its countdown's second, the widget draws its whole entry again every minute while a break
runs and every five minutes while it waits. A break's figures are taken over whole minutes, so
each run holds one such redraw; a shorter idle run seldom holds one, so the redraw's own cost is
reported and added to the idle figure over its five minutes.

usage: widget_bench.py <path to ostrel-widget> [seconds per figure] [runs]
"""
import json
import math
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import arguments, REFERENCE_UNIX_SECONDS, Display, Home, median_line, memory, since, threads  # noqa: E402

# Seconds between two entries of the widget's timeline, with a break running and waiting.
RUNNING_ENTRY_SECONDS = 60
WAITING_ENTRY_SECONDS = 300


def write_snapshot(home, running):
    now = time.time() - REFERENCE_UNIX_SECONDS
    snapshot = {"completedCount": 3, "completedMinutes": 15, "desktopWidgetEnabled": True, "intervalMinutes": 60,
                "language": "en", "nextBreakDate": now + 3900, "practiceID": "breath",
                "practiceTitle": "Breathing", "reminderDeferredByQuietHours": False, "remindersEnabled": True,
                "updatedAt": now}
    if running:
        snapshot.update(breakDeadline=now + 300, breakPhase="running", breakRemainingSeconds=300)
    folder = home.environment["XDG_CONFIG_HOME"]
    os.makedirs(folder, exist_ok=True)
    encoded = json.dumps(snapshot, separators=(",", ":"), sort_keys=True).replace('"', '\\"')
    with open(os.path.join(folder, "app.kemb.ostrel.shared.conf"), "w") as out:
        out.write('[General]\nsnapshot="@ByteArray(%s)"\n' % encoded)


def per_second(pid, seconds):
    """CPU nanoseconds of each second of `seconds`, and wakeups a second over them all."""
    started = time.monotonic()
    first = previous = threads(pid)
    costs = []
    for second in range(1, seconds + 1):
        time.sleep(max(0.0, started + second - time.monotonic()))
        counts = threads(pid)
        costs.append(since(previous, counts)[0])
        previous = counts
    return costs, since(first, previous)[1] / (time.monotonic() - started)


def one_run(widget, display, family, running, seconds):
    """CPU (percent of one core), wakeups a second and resident MB over the run, and how many
    milliseconds its costliest second took beyond a usual one: the entry's redraw, if it held one."""
    home = Home(display)
    write_snapshot(home, running)
    process = subprocess.Popen([widget, "--family", family], env=home.environment, stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)
        costs, wakes = per_second(process.pid, seconds)
        redraw = (max(costs) - statistics.median(costs)) / 1e6
        return 100 * sum(costs) / 1e9 / seconds, wakes, memory(process.pid)[0], redraw
    finally:
        process.terminate()
        process.wait()
        home.remove()


def main():
    widget, seconds, runs = arguments()
    break_seconds = math.ceil(seconds / RUNNING_ENTRY_SECONDS) * RUNNING_ENTRY_SECONDS
    display = Display("1280x800x24")
    try:
        for family in ("medium", "large"):
            label = "ostrel-widget %s, " % family
            results = [one_run(widget, display, family, True, break_seconds) for _ in range(runs)]
            print(median_line(label + "break running, CPU", [r[0] for r in results], "%.3f %%"))
            print(median_line(label + "break running, wakeups", [r[1] for r in results], "%.2f/s"))
            print(median_line(label + "break running, RSS", [r[2] for r in results], "%.1f MB"))
            redraw = statistics.median(r[3] for r in results)
            print(median_line(label + "the entry's redraw", [r[3] for r in results], "%.1f ms"))

            results = [one_run(widget, display, family, False, int(seconds)) for _ in range(runs)]
            cpu = statistics.median(r[0] for r in results)
            print(median_line(label + "idle, CPU", [r[0] for r in results], "%.3f %%"))
            print("%sidle, CPU with the redraw every %d s: %.3f %%"
                  % (label, WAITING_ENTRY_SECONDS, cpu + 100 * redraw / 1000 / WAITING_ENTRY_SECONDS))
            print(median_line(label + "idle, wakeups", [r[1] for r in results], "%.2f/s"))
            print(median_line(label + "idle, RSS", [r[2] for r in results], "%.1f MB"))
    finally:
        display.close()


if __name__ == "__main__":
    main()
