#!/usr/bin/env python3
"""Measures the real `ostrel-widget` on a private X server: CPU, wakeups and resident memory of
the medium and large widget, idle (the next reminder counting down) and with a break running.

usage: widget_bench.py <path to ostrel-widget> [seconds per figure] [runs]
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import arguments, REFERENCE_UNIX_SECONDS, Display, Home, idle, median_line, memory  # noqa: E402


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


def one_run(widget, display, family, running, seconds):
    home = Home(display)
    write_snapshot(home, running)
    process = subprocess.Popen([widget, "--family", family], env=home.environment, stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)
        cpu, wakes = idle(process.pid, seconds)
        return cpu, wakes, memory(process.pid)[0]
    finally:
        process.terminate()
        process.wait()
        home.remove()


def main():
    widget, seconds, runs = arguments()
    display = Display("1280x800x24")
    try:
        for family in ("medium", "large"):
            for running in (False, True):
                results = [one_run(widget, display, family, running, seconds) for _ in range(runs)]
                label = "ostrel-widget %s, %s" % (family, "break running" if running else "idle")
                print(median_line(label + ", CPU", [r[0] for r in results], "%.3f %%"))
                print(median_line(label + ", wakeups", [r[1] for r in results], "%.2f/s"))
                print(median_line(label + ", RSS", [r[2] for r in results], "%.1f MB"))
    finally:
        display.close()


if __name__ == "__main__":
    main()
