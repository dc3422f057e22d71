#!/usr/bin/env python3
"""Measures what a long history costs the real `ostrel`: launch to the first painted window, CPU
with the window open and idle, and the CPU of ending a break (recording and saving it), once
with an empty history and once with a `sessions.json` of 100,000 records.

usage: history_bench.py <path to ostrel> [idle seconds] [runs]
"""
import os
import sys
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import (arguments, REFERENCE_UNIX_SECONDS, X11, Display, Home, cpu_nanoseconds, first_paint,  # noqa: E402
                     idle, median_line, press)

RECORDS = 100000


def history(count):
    """`count` finished breaks, newest first, every 20 minutes back from now."""
    now = time.time() - REFERENCE_UNIX_SECONDS
    sessions = []
    for i in range(count):
        started = now - 1200 * (i + 1)
        sessions.append({"completed": i % 7 != 0, "elapsedSeconds": 300, "endedAt": started + 300,
                         "id": str(uuid.UUID(int=i + 1)).upper(), "practiceID": "breath", "startedAt": started})
    return sessions


def one_run(ostrel, display, x11, sessions, seconds):
    home = Home(display)
    home.write_json("settings.json", {"language": "en"})
    home.write_json("sessions.json", sessions)
    app, window, launch = first_paint(ostrel, home.environment, x11, timeout=60)
    try:
        time.sleep(3)
        cpu, _ = idle(app.pid, seconds)
        # A break started and ended at once is recorded and saved like a finished one.
        press(window, "ctrl+shift+space")
        time.sleep(2)
        before = cpu_nanoseconds(app.pid)
        press(window, "ctrl+w")
        time.sleep(2)
        ending = (cpu_nanoseconds(app.pid) - before) / 1e6 - cpu / 100 * 2000
        return launch, cpu, ending
    finally:
        app.terminate()
        app.wait()
        home.remove()


def main():
    ostrel, seconds, runs = arguments()
    display = Display()
    x11 = X11(display.name)
    os.environ["DISPLAY"] = display.name
    try:
        for label, sessions in (("empty history", []), ("%d records" % RECORDS, history(RECORDS))):
            results = [one_run(ostrel, display, x11, sessions, seconds) for _ in range(runs)]
            print(median_line("%s, launch to first paint" % label, [r[0] for r in results], "%.0f ms"))
            print(median_line("%s, idle CPU, window open" % label, [r[1] for r in results], "%.3f %%"))
            print(median_line("%s, ending a break" % label, [r[2] for r in results], "%.0f ms of CPU"))
    finally:
        display.close()


if __name__ == "__main__":
    main()
